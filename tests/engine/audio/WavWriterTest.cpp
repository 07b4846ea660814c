/*
 * Writes clips to temporary WAV files and checks the bytes read back: a 44-byte header followed by
 * 16-bit mono samples. A failed write must show in both the return value and the log.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"

namespace ff {
namespace {

std::vector<unsigned char> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Puts together a little-endian value independently of the host's byte order. The top byte is cast
// first, because 128 or more shifted by 24 does not fit a signed int.
uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST(WavWriter, WritesAPlayableMono16BitFile) {
    auto path = std::filesystem::temp_directory_path() / "fortfall_wav_writer_test.wav";
    AudioClip clip("c", 22050, {0, 1000, -1000, 32767});
    ASSERT_TRUE(WriteWav(clip, path.string()));
    auto bytes = ReadAll(path);
    // Stops the test if the file is short, before the fixed offsets below are read. Four samples
    // take 8 bytes, and the RIFF size leaves out its own first 8: 52 - 8 = 44.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(U32(bytes, 4), 36u + 8u);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(U32(bytes, 24), 22050u);
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(U32(bytes, 40), 8u);
    // Samples start at byte 44, so the second lies at 46 and the third at 48.
    EXPECT_EQ(static_cast<int16_t>(bytes[46] | (bytes[47] << 8)), 1000);
    EXPECT_EQ(static_cast<int16_t>(bytes[48] | (bytes[49] << 8)), -1000);
    std::filesystem::remove(path);
}

TEST(WavWriter, JoinsClipsWithSilenceBetween) {
    auto path = std::filesystem::temp_directory_path() / "fortfall_wav_writer_join.wav";
    auto a = std::make_shared<AudioClip>("a", 1000, std::vector<int16_t>(10, 5));
    auto b = std::make_shared<AudioClip>("b", 1000, std::vector<int16_t>(20, 5));
    ASSERT_TRUE(WriteWav({a, b}, 0.1f, path.string()));
    // 0.1 s of silence at 1000 samples per second is 100 samples, placed between the clips and not
    // after the last: 130 samples, 260 bytes.
    EXPECT_EQ(U32(ReadAll(path), 40), (10u + 100u + 20u) * 2u);
    std::filesystem::remove(path);
}

TEST(WavWriter, AnUnwritablePathFailsWithALogLineInsteadOfReportingSuccess) {
    Log::Capture log;
    AudioClip clip("c", 1000, {1, 2, 3});
    EXPECT_FALSE(WriteWav(clip, "/nonexistent-folder/x/out.wav"));
    EXPECT_TRUE(log.Contains("/nonexistent-folder/x/out.wav"));
}

}  // namespace
}  // namespace ff
