/* The host's interface to ZULPlugin, an audio-fingerprinting library. C99 and C++.
 *
 * Load the library, look up its one export, QORAModuleQueryInterface, and ask that for the "siggen" table.
 * Then, for each stream: create, write the audio, end the stream, getResultSize, getResult, destroy.
 *
 * All work happens on the calling thread. Different instances may be used on different threads at once; one
 * instance, together with its work-order record, takes one call at a time. No call raises an exception, and
 * none depends on the locale or on the floating-point mode, or returns with either changed.
 *
 * Every member of a table is as wide as a pointer. Tables and fixed texts are constant, and last until the
 * library is unloaded. Release all instances and records before that. */
#ifndef QORA_MODULE_H
#define QORA_MODULE_H

/* NOLINTBEGIN(modernize-*): this is C */
#include <stdint.h>

#ifdef _WIN32
#define QORA_CALL __stdcall
#define QORA_ENTRY_CALL __cdecl
#else
#define QORA_CALL
#define QORA_ENTRY_CALL
#endif

#if !defined(QORA_BUILDING_PLUGIN)
#define QORA_EXPORT
#elif defined(_WIN32)
#define QORA_EXPORT __declspec(dllexport)
#else
#define QORA_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Returns the table of that name, whatever the case of its letters, and NULL for any other name or for NULL:
 *   "QORAModuleInterface"  const QORAModuleInterface*
 *   "siggen"               const SigGenInterface*
 *   "siggen3"              const SigGen3Interface*
 *   "workorder"            const WorkorderInterface* */
QORA_EXPORT const void* QORA_ENTRY_CALL QORAModuleQueryInterface(const char* name);
typedef const void*(QORA_ENTRY_CALL* QORAModuleQueryFunction)(const char* name);

/* What the "siggen" callbacks return. */
enum {
  kSigGenOk = 0,
  kSigGenFinished = 1,     /* the stream was ended: this is success */
  kSigGenNoResult = 2,     /* the features could not be collected */
  kSigGenEngineError = 4,  /* audio was refused; the status's detail says why */
  kSigGenCreateFailed = 5, /* the status's detail says why */
  kSigGenBadArgument = 7,  /* a NULL pointer, too small a buffer, or an instance whose creation failed */
  kSigGenNoMemory = 10     /* nothing is lost, and the call can be repeated */
};

/* The detail of kSigGenCreateFailed and kSigGenEngineError. With any other code it is kEngineOk. */
enum {
  kEngineOk = 0,
  kEngineError = 1,       /* a block with part of a frame, or an analysis that failed */
  kEngineConfigError = 2, /* the window sizes or a feature's parameters cannot be used */
  kEngineInitFailed = 3,
  kEngineOutOfMemory = 5,
  kEngineUnsupportedFormat = 6,
  kEngineUnknownFeature = 7
};

/* Optional wherever it is an argument. A call fills its first nine bytes, unless it is refused because the
 * instance, or the place for one, is NULL. */
typedef struct SigGenStatus {
  int32_t code; /* the same as the call returns */
  int32_t detail;
  uint8_t flag; /* always 0 */
} SigGenStatus;

/* The analysis of one stream. */
typedef struct SigGenInstance SigGenInstance;

/* Four texts of the host's. The third, the work-order id, goes into the document. */
typedef struct WorkorderRecord WorkorderRecord;

/* Every table starts with this. A host needs none of the fixed words. */
typedef struct QORAModuleInterface {
  uintptr_t word0;      /* 0 */
  const char* moduleId; /* "baseModuleID"; "Murvo3" in the two siggen tables; "workorderModuleID" */
  uintptr_t word2;      /* 1 */
  uintptr_t word3;      /* 128 */
  uintptr_t word4;      /* 0 */
  int32_t(QORA_CALL* alwaysOneWithPointer)(void* ignored);
  int32_t(QORA_CALL* alwaysOne)(void);
} QORAModuleInterface;

typedef struct SigGenInterface {
  QORAModuleInterface header;
  uintptr_t word7; /* 1 */
  uintptr_t size;  /* 80 on every platform: the size with 32-bit pointers */
  uintptr_t word9; /* 2 */

  /* Starts a stream of 1 or 2 channels at 1 to 5644800 Hz, with 8-bit unsigned or 16-bit signed little-endian
   * samples. config is a configuration text, or NULL or "" for the built-in one; no pointer to it is kept.
   * The host owns the instance. kSigGenCreateFailed may come with an instance that is only good for destroying,
   * or leave *instance as it was: set it to NULL first, and call destroy in any case. */
  int32_t(QORA_CALL* create)(uint32_t channels, uint32_t sampleRate, uint32_t bitsPerSample, const char* config,
                             SigGenInstance** instance, SigGenStatus* status);

  /* Releases *instance, in any state, and sets it to NULL. Gives kSigGenBadArgument if it is NULL already. */
  int32_t(QORA_CALL* destroy)(SigGenInstance** instance, SigGenStatus* status);

  const char*(QORA_CALL* getModuleName)(void);    /* "Murvo3" */
  const char*(QORA_CALL* getAlgorithmName)(void); /* "ZULModule" */
  const char*(QORA_CALL* getVersion)(void);       /* "1.1.0" */

  /* Ends the stream when pcm is NULL and byteCount is 0, and returns kSigGenFinished. Otherwise pcm holds whole
   * interleaved frames, at any alignment; the plug-in keeps no pointer to it. How the stream is cut into writes
   * does not change the features. Audio is accepted after an end too.
   * A block with part of a frame gives kSigGenEngineError and is not analysed, but its whole frames count
   * towards the duration and the stream can go on. After any other kSigGenEngineError the instance refuses all
   * further audio with the same status; it can still be ended, and gives the features up to the fault. */
  int32_t(QORA_CALL* write)(SigGenInstance* instance, const void* pcm, uint32_t byteCount,
                            SigGenStatus* status);

  /* The first of these two calls builds the fingerprint document from what has been analysed so far, and it
   * never changes afterwards. Its DURATION is that at the last end of stream or getDurationMs, and else 0.
   * The size includes the terminating NUL, and the buffer must have at least that size. */
  int32_t(QORA_CALL* getResultSize)(SigGenInstance* instance, uint32_t* size, SigGenStatus* status);
  int32_t(QORA_CALL* getResult)(SigGenInstance* instance, char* buffer, uint32_t bufferSize,
                                SigGenStatus* status);

  uintptr_t word18; /* 0 */
  uintptr_t word19; /* 0 */
} SigGenInterface;

/* The times are in milliseconds, and 0 for a NULL instance. They may be asked for at any moment. */
typedef struct SigGen3Interface {
  QORAModuleInterface header;

  const char*(QORA_CALL* getBuild)(void); /* "1.1.6" */

  /* The length of the audio written so far, up to 2^31 - 1. */
  int32_t(QORA_CALL* getDurationMs)(SigGenInstance* instance);

  /* The time spent in create and write. */
  int32_t(QORA_CALL* getComputeTimeMs)(SigGenInstance* instance);

  /* The time since create. It replaces the TOTAL_TIME of a document that is still to be built. */
  int32_t(QORA_CALL* getTotalTimeMs)(SigGenInstance* instance);
} SigGen3Interface;

/* create, free and set return 0, or -1 for a NULL pointer or when memory runs out. */
typedef struct WorkorderInterface {
  QORAModuleInterface header;
  uintptr_t word7; /* 2 */
  uintptr_t size;  /* 84 on every platform: the size with 32-bit pointers */
  uintptr_t word9; /* 0 */
  int32_t(QORA_CALL* alwaysTwoHundred)(void);
  int32_t(QORA_CALL* alwaysOne)(void);

  /* Makes an empty record and attaches it to the instance, in place of any earlier one. The host owns the
   * record. Without memory, *record becomes NULL. */
  int32_t(QORA_CALL* create)(WorkorderRecord** record, SigGenInstance* instance);

  /* Detaches and releases the record. It and its instance may be released in either order. */
  int32_t(QORA_CALL* free)(WorkorderRecord* record);

  /* Copies the texts, which may be the record's own. NULL or "" leaves that text as it was, and a failure
   * leaves all four. The document has the id that is attached at the moment when it is built. */
  int32_t(QORA_CALL* set)(WorkorderRecord* record, const char* stringOne, const char* stringTwo,
                          const char* workorderId, const char* stringFour);

  int32_t(QORA_CALL* alwaysZeroWithTwoArgs[2])(uintptr_t ignored, uintptr_t alsoIgnored);

  /* The record's own copy, valid until it is replaced or the record freed. NULL if unset, or for NULL. */
  const char*(QORA_CALL* getId)(WorkorderRecord* record);
  const char*(QORA_CALL* getStringOne)(WorkorderRecord* record);
  const char*(QORA_CALL* getStringTwo)(WorkorderRecord* record);
  const char*(QORA_CALL* getStringFour)(WorkorderRecord* record);
} WorkorderInterface;

#ifdef __cplusplus
}
#endif
/* NOLINTEND(modernize-*) */

#endif
