/*
 * Runs the example host as a separate process on sound files made by each test, and compares the
 * document it prints with fingerprint() of the same samples. A test writes its inputs into the
 * fixture's folder, then run() starts the host there through the shell and collects exit status,
 * output and errors. Raw 8-bit or 16-bit audio is the reference, and samplesOf turns it into the
 * doubles that libsndfile encodes. The tests of one process share a folder path, so the fixture
 * has to remove the folder after each of them.
 */
#include "host.h"

#include <gmock/gmock.h>
#include <sndfile.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "documents.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class ExampleHost : public testing::Test {
 protected:
  struct Run {
    bool succeeded;
    std::string output, errors;
  };

  ExampleHost() { fs::create_directory(folder); }
  ~ExampleHost() override { fs::remove_all(folder); }

  std::string read(const char* name) const {
    return (std::ostringstream() << std::ifstream(folder / name).rdbuf()).str();
  }

  void write(const char* name, const std::string& bytes) const { std::ofstream(folder / name) << bytes; }

  // Full scale is 1.
  void writeAudio(const char* name, int encoding, Format format, const std::vector<double>& samples) const {
    SF_INFO info{0, static_cast<int>(format.sampleRate), static_cast<int>(format.channels), encoding, 0, 0};
    SNDFILE* file = sf_open((folder / name).c_str(), SFM_WRITE, &info);
    // On failure this leaves only the helper; the test itself goes on without the file.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);  // which also makes it scale by powers of two
    sf_write_double(file, samples.data(), std::ssize(samples));
    sf_close(file);
  }

  Run run(const std::string& arguments, const std::string& library = ZUL_PLUGIN_PATH) const {
    // The host starts inside the folder, so file names in the arguments and a relative library
    // path are looked up there. The arguments reach the shell unquoted, so a value with a space,
    // such as 'job 7', brings its own quotes.
    const std::string command = "cd '" + folder.string() + "' && '" ZUL_HOST_PATH "' '" + library + "' " +
                                arguments + " >output 2>errors";
    // Braces evaluate from left to right, so both files are read after the command has ended. The
    // next run overwrites them.
    return {std::system(command.c_str()) == 0, read("output"), read("errors")};
  }

  const fs::path folder = fs::temp_directory_path() / ("zul-host-test-" + std::to_string(getpid()));
};

// Puts unsigned 8-bit and little-endian 16-bit samples on one scale of 16-bit steps: byte 192
// gives (192 - 128) * 256 = 16384, or 0.5 of full scale. The offset is added to the first of every
// three samples and taken from the other two; below half a step, rounding brings back the original
// value.
std::vector<double> samplesOf(const Audio& audio, double offsetInSteps = 0) {
  std::vector<double> samples;
  for (size_t at = 0; at < audio.bytes.size(); at += audio.format.bitsPerSample / 8) {
    const int value = audio.format.bitsPerSample == 8
                          ? (audio.bytes[at] - 128) * 256
                          : static_cast<int16_t>(audio.bytes[at] | audio.bytes[at + 1] << 8);
    samples.push_back((value + (samples.size() % 3 == 0 ? offsetInSteps : -offsetInSteps)) / 32768);
  }
  return samples;
}

TEST_F(ExampleHost, HandsOverLosslessSamplesUnchangedOrRounded) {
  const struct {
    int encoding;
    Format format;
    double offsetInSteps;
  } cases[] = {
      {SF_FORMAT_WAV | SF_FORMAT_PCM_16, {2, 44100, 16}, 0},
      {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, {1, 22050, 8}, 0},
      {SF_FORMAT_FLAC | SF_FORMAT_PCM_S8, {2, 8000, 8}, 0},
      {SF_FORMAT_FLAC | SF_FORMAT_PCM_24, {1, 48000, 16}, 0.4},
      {SF_FORMAT_WAV | SF_FORMAT_FLOAT, {2, 44100, 16}, 0.4},
  };
  for (const auto& c : cases) {
    const Audio audio = secondsOfMusic(c.format, 1);
    writeAudio("clip", c.encoding, c.format, samplesOf(audio, c.offsetInSteps));
    const std::string document = run("clip").output;
    EXPECT_EQ(containerOf(document), fingerprint(audio)) << "case " << &c - cases;
    EXPECT_EQ(elementOf(document, "SAMPLE_SIZE"), std::to_string(c.format.bitsPerSample));
  }
}

TEST_F(ExampleHost, ClipsWhatIsTooLoud) {
  std::vector<double> loud;
  Audio clipped{{1, 44100, 16}, {}};
  for (int i = 0; i < 1000; ++i) {
    loud.insert(loud.end(), {1.5, -1.25});
    // Little-endian 32767 and -32768, the ends of the 16-bit range, to which 1.5 and -1.25 must be
    // held.
    clipped.bytes.insert(clipped.bytes.end(), {0xff, 0x7f, 0x00, 0x80});
  }
  writeAudio("loud", SF_FORMAT_WAV | SF_FORMAT_FLOAT, clipped.format, loud);
  EXPECT_EQ(containerOf(run("loud").output), fingerprint(clipped));
}

TEST_F(ExampleHost, DecodesLossyFilesAndTakesItsOptions) {
  write("config", "WINDOWSIZE=4410\nFFTLENGTH=8192\nFEATURE=sfm_mp7,uf=9000nb=2");
  for (const int encoding : {SF_FORMAT_OGG | SF_FORMAT_VORBIS, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III}) {
    writeAudio("clip", encoding, {}, samplesOf(secondsOfMusic({}, 1)));
    const std::string document = run("--config config --workorder 'job 7' clip").output;
    // One second at 44100 Hz holds ten windows of 4410 samples, and nb=2 gives two codes for each:
    // 10 * 2 = 20.
    EXPECT_EQ(codesOf(containerOf(document)).at("sfm_mp7").size(), 20u);
    EXPECT_EQ(elementOf(document, "WORKORDER_ID"), "job 7");
  }
}

TEST_F(ExampleHost, AFailureGivesOneLineAndNoDocument) {
  const auto samples = samplesOf(secondsOfMusic({}, 3));
  writeAudio("good", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, {}, samples);
  writeAudio("surround", SF_FORMAT_WAV | SF_FORMAT_PCM_16, {6, 44100, 16}, samples);
  writeAudio("mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, {}, samples);
  writeAudio("ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, {}, samples);
  write("cut", read("good").substr(0, 100000));
  // The length and the start of the file stay as they were, so the host can open it and fails only
  // while decoding.
  write("damaged", read("good").replace(100000, 2000, 2000, 'x'));
  write("damaged-mp3", read("mp3").replace(10000, 5000, 5000, 'x'));
  write("damaged-ogg", read("ogg").replace(10000, 5000, 5000, 'x'));
  // Used below as a sound file, as a configuration and as a plug-in.
  write("text", "WINDOWSIZE=2");
  write("too-high", "WINDOWSIZE=2048\nFFTLENGTH=2048\nFEATURE=sfm_mp7,lf=9000ln=1");

  const std::pair<Run, const char*> failures[] = {
      {run("missing"), "cannot read missing"},
      {run("text"), "cannot read text"},
      {run("cut"), "cannot decode cut"},
      {run("damaged"), "cannot decode damaged"},
      {run("damaged-mp3"), "cannot decode damaged-mp3"},
      {run("damaged-ogg"), "cannot decode damaged-ogg"},
      {run("surround"), "1 or 2 channels"},
      {run("good --config text"), "configuration cannot be used"},
      {run("good --config too-high"), "refused the audio"},
      {run("good --config ."), "cannot read ."},
      {run("good --config"), "usage"},
      {run("good", "text"), "cannot load the plug-in"},
  };
  for (const auto& [failed, complaint] : failures) {
    EXPECT_FALSE(failed.succeeded) << complaint;
    EXPECT_TRUE(failed.output.empty()) << complaint;
    EXPECT_THAT(failed.errors, testing::HasSubstr(complaint));
    // The first line break must be the last character. With no text at all both sides would be
    // npos, which the HasSubstr check above rules out.
    EXPECT_EQ(failed.errors.find('\n'), failed.errors.size() - 1) << failed.errors;
  }
}

}  // namespace
}  // namespace test
