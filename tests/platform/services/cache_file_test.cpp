/*
 * Covers the cache file and the byte packing helpers. A cache file is written under a number, its
 * key, and read back only under the same one; another key, a missing file and a damaged file all
 * read as nothing, but are logged differently, the first two as information and the last as a
 * warning. The packing tests write values in sequence and read them back in the same order, then
 * check that a failed read leaves the reader failed.
 */
#include "platform/services/cache_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/services/byte_pack.h"
#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

std::vector<uint8_t> Sample(size_t size) {
  std::vector<uint8_t> bytes(size);
  // The cast keeps the value modulo 256: 7, 138, then 269 - 256 = 13. As 131 is odd, 256 bytes in
  // a row all differ, so shifted or swapped content does not compare equal.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 131 + 7);
  return bytes;
}

TEST(CacheFileTest, WhatIsWrittenIsReadBackUnderItsKeyOnly) {
  testing::TempFolder temp;
  const auto file = temp / "made" / "thing.cache";  // the folder is made when missing
  // Size 0 must come back as a present but empty vector, which is different from no file. Each
  // larger size also overwrites the file before it.
  for (size_t size : {size_t{0}, size_t{1}, size_t{100000}}) {
    ASSERT_TRUE(WriteCacheFile(file, 42, Sample(size)));
    std::optional<std::vector<uint8_t>> back = ReadCacheFile(file, 42);
    ASSERT_TRUE(back) << size;
    EXPECT_EQ(*back, Sample(size));
  }
  LogCapture log;
  // The file is intact at this point and only its key differs, hence a line at Info level and no
  // damage warning.
  EXPECT_FALSE(ReadCacheFile(file, 43));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "thing.cache: made by other code"));
  // Replaced whole, with no temporary file left beside it.
  ASSERT_TRUE(WriteCacheFile(file, 43, Sample(10)));
  EXPECT_EQ(*ReadCacheFile(file, 43), Sample(10));
  // Counts everything in the folder, so a leftover under any name would make it 2.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(temp / "made")) {
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

// Whatever happened to the file, it reads as nothing with a warning that names it, and a new
// write puts it right.
TEST(CacheFileTest, ADamagedFileReadsAsNothingAndIsReplaced) {
  testing::TempFolder temp;
  const auto file = temp / "thing.cache";
  struct Case {
    const char* what;
    // Edits the file's raw bytes in place and may change their number.
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"one bit of the content", [](auto& b) { b[500] ^= 0x10; }},
      {"one bit of the checksum", [](auto& b) { b[b.size() - 1] ^= 0x01; }},
      {"cut short", [](auto& b) { b.resize(b.size() / 2); }},
      {"cut to a few bytes", [](auto& b) { b.resize(5); }},
      {"empty, as a power cut may leave it", [](auto& b) { b.clear(); }},
      {"bytes added", [](auto& b) { b.push_back(0); }},
      {"another file's bytes", [](auto& b) { b.assign(b.size(), 'x'); }},
  };
  for (const Case& c : cases) {
    // Starts each case from a sound file, so that damage from one case does not carry over into
    // the next.
    ASSERT_TRUE(WriteCacheFile(file, 7, Sample(4000)));
    std::vector<uint8_t> bytes = testing::ReadAll(file);
    c.damage(bytes);
    testing::WriteAll(file, bytes);
    // Begins after the first write, so the warning looked for comes from this case alone.
    LogCapture log;
    EXPECT_FALSE(ReadCacheFile(file, 7)) << c.what;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string() + " is damaged")) << c.what;
    ASSERT_TRUE(WriteCacheFile(file, 7, Sample(4000)));
    EXPECT_TRUE(ReadCacheFile(file, 7)) << c.what;
  }
}

TEST(CacheFileTest, NoFileOrNoPlaceForOneIsNothingAndNoCrash) {
  testing::TempFolder temp;
  LogCapture log;
  EXPECT_FALSE(ReadCacheFile(temp / "none.cache", 1));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "none.cache: none yet"));
  // A folder under the cache file's own name: it exists, but cannot be read as a file.
  std::filesystem::create_directories(temp / "folder.cache");
  EXPECT_FALSE(ReadCacheFile(temp / "folder.cache", 1));
  // A file where the cache folder should be: nothing kept, said as an error.
  testing::WriteAll(temp / "blocked", std::string("x"));
  EXPECT_FALSE(WriteCacheFile(temp / "blocked" / "thing.cache", 1, Sample(10)));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "thing.cache not kept"));
}

TEST(BytePackTest, ReadsBackWhatWasPutAndStopsAtTheEnd) {
  BytePacker out;
  out.Put<int32_t>(-5);
  out.PutText("name");
  out.Put<uint64_t>(1ull << 40);
  const std::vector<uint8_t> bytes = out.Take();
  ByteUnpacker in(bytes);
  EXPECT_EQ(in.Get<int32_t>(), -5);
  EXPECT_EQ(in.GetText(100), "name");
  EXPECT_EQ(in.Get<uint64_t>(), 1ull << 40);
  EXPECT_TRUE(in.done());
  // Past the end, and a text longer than allowed or than what is left, fail and stay failed.
  EXPECT_EQ(in.Get<uint8_t>(), 0);
  EXPECT_FALSE(in.ok());
  ByteUnpacker tooLong(bytes);
  tooLong.Get<int32_t>();
  // The limit of 3 is below the four letters of "name", so the text is refused although all its
  // bytes are there.
  EXPECT_EQ(tooLong.GetText(3), "");
  EXPECT_FALSE(tooLong.ok());
  // Seven bytes leave three after the int32_t, too few for the four letters of "name", whatever
  // the limit of 100 allows.
  ByteUnpacker cut(std::span<const uint8_t>(bytes.data(), 7));
  cut.Get<int32_t>();
  EXPECT_EQ(cut.GetText(100), "");
  EXPECT_FALSE(cut.ok());
}

}  // namespace
}  // namespace hexfit
