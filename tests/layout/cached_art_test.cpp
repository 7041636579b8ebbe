// The pictures and sounds a data folder keeps so that a later start only reads them: what is read
// back is what was made, and a damaged file is noticed, said in the log and made again.
#include <gtest/gtest.h>

#include "layout/art/art_pack.h"
#include "layout/image_set.h"
#include "layout/sound_library.h"
#include "layout/sounds/clip_pack.h"
#include "platform/services/log.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

bool SameImages(const std::vector<ArtImage>& a, const std::vector<ArtImage>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].width != b[i].width || a[i].height != b[i].height ||
        a[i].sliceLeft != b[i].sliceLeft || a[i].sliceTop != b[i].sliceTop ||
        a[i].sliceRight != b[i].sliceRight || a[i].sliceBottom != b[i].sliceBottom ||
        a[i].rgba != b[i].rgba) {
      return false;
    }
  }
  return true;
}

bool SameClips(const std::vector<SoundClip>& a, const std::vector<SoundClip>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].name != b[i].name || a[i].sampleRate != b[i].sampleRate ||
        a[i].channels != b[i].channels || a[i].loop != b[i].loop || a[i].samples != b[i].samples) {
      return false;
    }
  }
  return true;
}

// Flips one byte in the middle of the file: inside the pixels or samples, where only the
// checksum can tell.
void Damage(const std::filesystem::path& file) {
  std::vector<uint8_t> bytes = testing::ReadAll(file);
  ASSERT_GT(bytes.size(), 1000u);
  bytes[bytes.size() / 2] ^= 0x40;
  testing::WriteAll(file, bytes);
}

TEST(CachedArt, TheImageSetIsDrawnOnceThenReadBackAsDrawn) {
  testing::TempFolder temp;
  const std::vector<ArtImage> drawn = ReadOrDrawUiImages({});
  const auto file = temp / kUiImageCacheFile;
  {
    LogCapture log;
    EXPECT_TRUE(SameImages(ReadOrDrawUiImages(temp.Path()), drawn));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "none yet"));
    ASSERT_TRUE(std::filesystem::exists(file));
  }
  {
    LogCapture log;
    EXPECT_TRUE(SameImages(ReadOrDrawUiImages(temp.Path()), drawn));
    EXPECT_TRUE(log.Entries().empty()) << "a good file is read without a word";
  }
  Damage(file);
  {
    LogCapture log;
    EXPECT_TRUE(SameImages(ReadOrDrawUiImages(temp.Path()), drawn));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged (checksum)"));
  }
  LogCapture log;
  EXPECT_TRUE(SameImages(ReadOrDrawUiImages(temp.Path()), drawn)) << "the file was made again";
  EXPECT_TRUE(log.Entries().empty());
}

TEST(CachedArt, TheSoundsAreSynthesizedOnceThenReadBackAsMade) {
  testing::TempFolder temp;
  const std::vector<SoundClip> made = ReadOrSynthesizeSounds(temp.Path());
  ASSERT_EQ(made.size(), 7u);
  {
    LogCapture log;
    EXPECT_TRUE(SameClips(ReadOrSynthesizeSounds(temp.Path()), made));
    EXPECT_TRUE(log.Entries().empty());
  }
  Damage(temp / kSoundCacheFile);
  LogCapture log;
  EXPECT_TRUE(SameClips(ReadOrSynthesizeSounds(temp.Path()), made));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "damaged (checksum)"));
}

// A pack whose checksum holds can still be cut or padded by a bug of its writer: the reader
// takes nothing then, never a picture or clip of the wrong size.
TEST(CachedArt, PacksThatDoNotAddUpAreRefused) {
  std::vector<ArtImage> images(2);
  images[0] = {"a", 2, 3, std::vector<uint8_t>(24, 9), 1, 1, 1, 1};
  images[1] = {"b", 1, 1, std::vector<uint8_t>(4, 200)};
  const std::vector<uint8_t> art = PackArtImages(images);
  ASSERT_TRUE(UnpackArtImages(art));
  EXPECT_TRUE(SameImages(*UnpackArtImages(art), images));
  std::vector<SoundClip> clips{{"tune", 44100, 1, {1, -2, 3}, true}, {"fx", 22050, 2, {}, false}};
  const std::vector<uint8_t> sound = PackSoundClips(clips);
  ASSERT_TRUE(UnpackSoundClips(sound));
  EXPECT_TRUE(SameClips(*UnpackSoundClips(sound), clips));
  for (size_t cut : {size_t{0}, size_t{3}, art.size() / 2, art.size() - 1}) {
    EXPECT_FALSE(UnpackArtImages(std::span(art.data(), cut))) << cut;
  }
  for (size_t cut : {size_t{0}, size_t{3}, sound.size() / 2, sound.size() - 1}) {
    EXPECT_FALSE(UnpackSoundClips(std::span(sound.data(), cut))) << cut;
  }
  std::vector<uint8_t> padded = art;
  padded.push_back(0);
  EXPECT_FALSE(UnpackArtImages(padded));
  images[0].sliceLeft = 3;  // slices wider than the picture
  EXPECT_FALSE(UnpackArtImages(PackArtImages(images)));
}

}  // namespace
}  // namespace hexfit
