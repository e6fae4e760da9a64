#pragma once

#include <cstdint>

namespace zul {

// A steady clock that wraps around, so only differences have a meaning.
uint32_t tickCount();

// The length of that many frames, up to 2^31 - 1. It has only a float's precision, as stored documents do.
int32_t millisecondsOf(uint64_t frames, uint32_t sampleRate);

}  // namespace zul
