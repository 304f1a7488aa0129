// WAV files: the header names the format and the sizes of what was written.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/WavWriter.h"
#include "harness/SoundMeasure.h"

namespace {

// Checks the WAV writer by reading its file back with a separate reader, and checks that a path
// that cannot be opened is reported.
TEST(WavWriterTest, WritesBlocksAndFillsInTheSizes) {
  const std::string path = (std::filesystem::temp_directory_path() / "salvo-wav-test.wav").string();
  engine::WavWriter wav;
  std::string error;
  ASSERT_TRUE(wav.Open(path, 48000, 2, error)) << error;
  const std::int16_t block[] = {0, 0, 32767, -32768, -1, 1};
  ASSERT_TRUE(wav.Append(block, 3));
  // The count is in stereo frames, so 2 takes the first four values of the block and the file ends
  // up with 6 + 4 = 10 samples.
  ASSERT_TRUE(wav.Append(block, 2));
  ASSERT_TRUE(wav.Close(error)) << error;
  testing_support::Wav read;
  ASSERT_TRUE(testing_support::ReadWav(path, read, error)) << error;
  EXPECT_EQ(read.sampleRate, 48000);
  EXPECT_EQ(read.channels, 2);
  EXPECT_EQ(read.raw, (std::vector<std::int16_t>{0, 0, 32767, -32768, -1, 1, 0, 0, 32767, -32768}));
  std::filesystem::remove(path);
}

TEST(WavWriterTest, AFileThatCannotBeMadeIsReportedByName) {
  engine::WavWriter wav;
  std::string error;
  EXPECT_FALSE(wav.Open("/nonexistent-folder/run.wav", 48000, 2, error));
  EXPECT_NE(error.find("/nonexistent-folder/run.wav"), std::string::npos) << error;
  // Without an open file, even an empty append reports failure.
  EXPECT_FALSE(wav.Append(nullptr, 0));
}

}  // namespace
