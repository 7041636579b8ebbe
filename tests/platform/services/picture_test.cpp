#include "platform/services/picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/services/log.h"
#include "platform/services/picture_worker.h"
#include "tests/platform/services/temp_folder.h"

namespace hexfit {
namespace {

using testing::TempFolder;
using Bytes = std::vector<uint8_t>;

// A PNG written by hand (uncompressed deflate blocks), so that loading is checked against a file
// whose pixel order we know independently of SavePng.
class HandMadePng {
 public:
  // Lays out signature, IHDR, one IDAT and IEND. The picture must hold width * height * 4 bytes,
  // since rows are copied by offset, and the rows with their filter bytes must fit one stored
  // block. The largest picture used here, 64 by 64, gives 64 * (1 + 256) = 16448 bytes.
  static Bytes Encode(const Picture& picture) {
    Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    Put32(header, static_cast<uint32_t>(picture.width));
    Put32(header, static_cast<uint32_t>(picture.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);

    Bytes raw;
    const std::size_t row = static_cast<std::size_t>(picture.width) * 4;
    for (int y = 0; y < picture.height; ++y) {
      raw.push_back(0);  // row filter: none
      raw.insert(raw.end(), picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * y),
                 picture.rgba.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)));
    }
    Bytes zlib = {0x78, 0x01, 0x01};  // one final stored block; fine below 64 KB
    const uint16_t length = static_cast<uint16_t>(raw.size());
    // The block length goes low byte first, unlike PNG's own numbers, and its complement follows
    // as a check for the inflater. A 7 by 5 picture has 5 * 29 = 145 raw bytes, so this writes 91
    // 00 6e ff.
    zlib.insert(zlib.end(), {static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8),
                             static_cast<uint8_t>(~length), static_cast<uint8_t>(~length >> 8)});
    zlib.insert(zlib.end(), raw.begin(), raw.end());
    // Adler-32 of the uncompressed rows alone, without the zlib and block headers. It ends the
    // zlib stream high byte first, with b in the upper half.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
      a = (a + byte) % 65521;
      b = (b + a) % 65521;
    }
    Put32(zlib, (b << 16) | a);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    return png;
  }

 private:
  static void Put32(Bytes& out, uint32_t v) {
    out.insert(out.end(), {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16),
                           static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)});
  }
  // The length counts the data alone, but the CRC covers type and data, so the two are joined in
  // typed first. IEND has no data and still gets a length of 0 and a CRC.
  static void Chunk(Bytes& png, const char* type, const Bytes& data) {
    Put32(png, static_cast<uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    uint32_t crc = 0xffffffffu;
    for (uint8_t byte : typed) {
      crc ^= byte;
      // Reflected CRC-32, one bit at a time: 0u - (crc & 1) is all ones when the low bit is set
      // and 0 otherwise, so it masks the polynomial without a branch.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    Put32(png, ~crc);
  }
};

// Every pixel different; colour kept under zero alpha, as straight alpha requires.
Picture Sample(int width, int height) {
  Picture picture{width, height, {}};
  // Written in place: GCC 12 at -O3 takes an inserted list of four bytes for an overflow.
  picture.rgba.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = static_cast<uint8_t>(x * 30);
      p[1] = static_cast<uint8_t>(y * 40);
      p[2] = static_cast<uint8_t>(x * 7 + y);
      p[3] = static_cast<uint8_t>((x + y) * 20);
    }
  }
  return picture;
}

TEST(PictureTest, LoadsPngTopRowFirstInRgbaOrder) {
  TempFolder temp;
  // Unequal sides, so that swapped width and height, or rows taken for columns, cannot pass.
  const Picture sample = Sample(7, 5);
  testing::WriteAll(temp / "hand.png", HandMadePng::Encode(sample));
  std::optional<Picture> loaded = LoadPicture(temp / "hand.png");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 7);
  EXPECT_EQ(loaded->height, 5);
  EXPECT_EQ(loaded->rgba, sample.rgba);
}

TEST(PictureTest, SavedPngLoadsBackUnchanged) {
  TempFolder temp;
  const Picture sample = Sample(9, 4);
  ASSERT_TRUE(SavePng(sample, temp / "saved.png"));
  std::optional<Picture> loaded = LoadPicture(temp / "saved.png");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 9);
  EXPECT_EQ(loaded->height, 4);
  EXPECT_EQ(loaded->rgba, sample.rgba);
}

TEST(PictureTest, LoadsJpegAsOpaquePixels) {
  TempFolder temp;
  // Two flat halves, so the lossy coding has little to blur except the edge.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(surface, nullptr);
  SDL_Rect top{0, 0, 32, 8}, bottom{0, 8, 32, 8};
  SDL_FillRect(surface, &top, SDL_MapRGBA(surface->format, 200, 40, 90, 255));
  SDL_FillRect(surface, &bottom, SDL_MapRGBA(surface->format, 30, 160, 220, 255));
  const auto file = temp / "photo.jpg";
  ASSERT_EQ(IMG_SaveJPG(surface, file.c_str(), 95), 0) << IMG_GetError();
  SDL_FreeSurface(surface);

  std::optional<Picture> loaded = LoadPicture(file);
  ASSERT_TRUE(loaded.has_value());
  // The sizes are asserted, not just expected, because near computes its offsets for rows of 32
  // pixels and would read past the end of a smaller picture.
  ASSERT_EQ(loaded->width, 32);
  ASSERT_EQ(loaded->height, 16);
  // JPEG is lossy, so each colour may be off by 10, but it carries no alpha and the loader has to
  // fill in exactly 255.
  auto near = [&](int x, int y, int r, int g, int b) {
    const uint8_t* p = &loaded->rgba[static_cast<std::size_t>((y * 32 + x) * 4)];
    return std::abs(p[0] - r) <= 10 && std::abs(p[1] - g) <= 10 && std::abs(p[2] - b) <= 10 &&
           p[3] == 255;
  };
  // Both points lie well away from the edge at row 8, where the coding may mix the halves.
  EXPECT_TRUE(near(2, 1, 200, 40, 90));
  EXPECT_TRUE(near(29, 14, 30, 160, 220));
}

TEST(PictureTest, BadFilesGiveNothingAndSaySo) {
  TempFolder temp;
  const Bytes png = HandMadePng::Encode(Sample(6, 6));
  testing::WriteAll(temp / "truncated.png", Bytes(png.begin(), png.begin() + png.size() / 2));
  testing::WriteAll(temp / "text.png", "<html>not found</html>");
  testing::WriteAll(temp / "empty.jpg", Bytes());
  std::filesystem::create_directory(temp / "folder.png");
  // A pipe with no writer: opening it for reading the usual way would wait for one for ever.
  ASSERT_EQ(::mkfifo((temp / "pipe.png").c_str(), 0600), 0);
  for (const char* name :
       {"missing.png", "truncated.png", "text.png", "empty.jpg", "folder.png", "pipe.png"}) {
    LogCapture log;
    EXPECT_EQ(LoadPicture(temp / name), std::nullopt) << name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, (temp / name).string())) << name;
  }
}

TEST(PictureTest, SavePngRefusesMalformedPicturesAndUnwritablePlaces) {
  TempFolder temp;
  // The negative case is chosen so that -2 * -2 * 4 = 16 matches its byte count; comparing the
  // product with the size is not enough, the signs have to be checked too.
  struct Case {
    Picture picture;
    std::filesystem::path file;
    const char* why;
  } const cases[] = {
      {Picture{4, 4, Bytes(4 * 4 * 4 - 1)}, temp / "short.png", "one byte short"},
      {Picture{0, 4, Bytes()}, temp / "empty.png", "no width"},
      {Picture{-2, -2, Bytes(16)}, temp / "negative.png", "negative sizes"},
      {Sample(2, 2), temp / "missing/folder.png", "folder missing"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_FALSE(SavePng(c.picture, c.file)) << c.why;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.file.string())) << c.why;
    // A refused save must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(c.file)) << c.why;
  }
  // A device that takes no bytes: the write fails late (when buffers are flushed), and that
  // still has to count.
  LogCapture log;
  EXPECT_FALSE(SavePng(Sample(2, 2), "/dev/full"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/dev/full"));
}

// A JPEG of that size, as the library writes it.
Bytes JpegBytes(int width, int height) {
  TempFolder temp;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 160, 220, 255));
  IMG_SaveJPG(surface, (temp / "p.jpg").c_str(), 90);
  SDL_FreeSurface(surface);
  return testing::ReadAll(temp / "p.jpg");
}

TEST(PictureTest, DecodesDownloadedBytesAndRefusesWhatIsNotAPictureOfAnAcceptedSize) {
  const Bytes png = HandMadePng::Encode(Sample(6, 4));
  std::string error;
  std::optional<Picture> fromPng = DecodePicture(png, error);
  ASSERT_TRUE(fromPng) << error;
  EXPECT_EQ(fromPng->rgba, Sample(6, 4).rgba);
  std::optional<Picture> fromJpeg = DecodePicture(JpegBytes(20, 10), error);
  ASSERT_TRUE(fromJpeg) << error;
  EXPECT_EQ(fromJpeg->width, 20);
  EXPECT_EQ(fromJpeg->height, 10);

  // The same header with another size: IHDR's width and height are bytes 16 to 23.
  auto claiming = [&](uint32_t w, uint32_t h) {
    // Bytes 16 to 23 follow the 8-byte signature and the chunk's length and type. The CRC is left
    // as it was, so the cases below also expect the size to be judged before a checksum complaint.
    Bytes b = png;
    for (int i = 0; i < 4; ++i) {
      b[16 + i] = static_cast<uint8_t>(w >> (24 - 8 * i));
      b[20 + i] = static_cast<uint8_t>(h >> (24 - 8 * i));
    }
    return b;
  };
  Bytes jpegTooWide = JpegBytes(8, 8);
  // The frame header's width, found the way the decoder finds it.
  for (size_t i = 2; i + 9 < jpegTooWide.size(); ++i) {
    if (jpegTooWide[i] == 0xFF && jpegTooWide[i + 1] == 0xC0) {
      jpegTooWide[i + 7] = 0x40;  // 16392 wide
      break;
    }
  }
  struct Case {
    Bytes bytes;
    const char* why;
  };
  // Twenty bytes end between IHDR's width and height, so no size can be read, while half the file
  // keeps a valid header and fails later. A zero side gets the same message as one too large. The
  // last claimed size would be -1 by -1 as signed numbers, and its product wraps to 1 in 32 bits.
  const Case cases[] = {
      {Bytes(), "not a PNG or JPEG"},
      {Bytes{'<', 'h', 't', 'm', 'l', '>'}, "not a PNG or JPEG"},
      {Bytes(png.begin(), png.begin() + 20), "not a PNG or JPEG"},
      {Bytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2)),
       "cannot decode"},
      {claiming(0, 4), "larger than the game takes"},
      {claiming(kMostPictureSide + 1, 4), "larger than the game takes"},
      {claiming(4096, 4097), "larger than the game takes"},
      {claiming(0xFFFFFFFFu, 0xFFFFFFFFu), "larger than the game takes"},
      {jpegTooWide, "larger than the game takes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    std::string why;
    EXPECT_FALSE(DecodePicture(c.bytes, why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

// `head` then `tail`, in a buffer sized for both before either goes in: GCC 12 at -O3 takes
// an insert that grows a vector of a few bytes for a copy past its end (-Warray-bounds).
Bytes Joined(const Bytes& head, const std::string& tail) {
  Bytes bytes;
  bytes.reserve(head.size() + tail.size());
  bytes.insert(bytes.end(), head.begin(), head.end());
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// Bytes that begin as a PNG or a JPEG (a header claiming a small size) and go on as another
// format. Only the decoder the header names may read them; the image library's own guess would
// take the rest for what it is and draw it at whatever size it claims.
TEST(PictureTest, OnlyTheDecoderTheHeaderNamesReadsThePicture) {
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3000\" height=\"3000\">"
      "<rect width=\"3000\" height=\"3000\" fill=\"red\"/></svg>";
  // Start of image, then the start of a baseline frame header of 257 x 257, with no zero byte
  // (a text search for the drawing then finds it past the header).
  const Bytes jpegThenSvg =
      Joined({0xFF, 0xD8, 0xFF, 0xC0, 0x11, 0x08, 0x01, 0x01, 0x01, 0x01, 0x03}, svg);
  const Bytes png = HandMadePng::Encode(Sample(16, 16));
  const Bytes pngThenSvg = Joined(Bytes(png.begin(), png.begin() + 33), svg);  // signature, IHDR
  Bytes plainSvg(svg.begin(), svg.end());
  const Bytes gif{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0,   0, 0, ',', 0,
                  0,   0,   0,   1,   0,   1,   0, 0, 2, 2, 'D', 1, 0, ';'};
  struct Case {
    const Bytes& bytes;
    const char* why;
  };
  for (const Case& c : {Case{jpegThenSvg, "cannot decode"}, Case{pngThenSvg, "cannot decode"},
                        Case{plainSvg, "not a PNG or JPEG"}, Case{gif, "not a PNG or JPEG"}}) {
    SCOPED_TRACE(c.why);
    std::string why;
    std::optional<Picture> picture = DecodePicture(c.bytes, why);
    EXPECT_FALSE(picture) << picture->width << " x " << picture->height;
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

TEST(PictureTest, TheWorkerDecodesAwayFromTheCallerAndStoresOnlyPictures) {
  TempFolder temp;
  const Bytes png = HandMadePng::Encode(Sample(5, 3));
  testing::WriteAll(temp / "a.png", png);
  PictureWorker worker;
  std::shared_ptr<PictureJob> decoded = worker.Decode(temp / "a.png");
  std::shared_ptr<PictureJob> missing = worker.Decode(temp / "missing.png");
  std::shared_ptr<PictureJob> stored = worker.Store(png, temp / "kept.png");
  std::shared_ptr<PictureJob> refused = worker.Store(Bytes{'n', 'o'}, temp / "refused.png");
  std::shared_ptr<PictureJob> unwritable = worker.Store(png, temp / "no/folder/x.png");
  // One deadline shared by the five jobs, so a stuck worker fails the test after about 30 seconds
  // instead of hanging it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (const auto& job : {decoded, missing, stored, refused, unwritable}) {
    while (!job->IsDone() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The results are filled in on the worker's side, so picture and error may be read only once
    // the job is done.
    ASSERT_TRUE(job->IsDone());
  }
  ASSERT_TRUE(decoded->picture) << decoded->error;
  EXPECT_EQ(decoded->picture->width, 5);
  EXPECT_FALSE(missing->picture);
  EXPECT_NE(missing->error.find("cannot open"), std::string::npos) << missing->error;
  ASSERT_TRUE(stored->picture) << stored->error;
  // The file holds the bytes as they were handed over, not a picture encoded again.
  EXPECT_EQ(testing::ReadAll(temp / "kept.png"), png);
  EXPECT_FALSE(refused->picture);
  EXPECT_FALSE(std::filesystem::exists(temp / "refused.png"));
  EXPECT_FALSE(unwritable->picture);
  EXPECT_NE(unwritable->error.find("cannot write"), std::string::npos);
  // Nothing but the two files (no temporary one) is left.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(temp.Path())) ++files;
  EXPECT_EQ(files, 2);
}

TEST(PictureTest, AWorkerGoingAwayDropsWhatItHadNotStarted) {
  const Bytes png = HandMadePng::Encode(Sample(64, 64));
  // Declared outside the block so that the jobs outlive the worker and can be looked at after it
  // is gone.
  std::vector<std::shared_ptr<PictureJob>> jobs;
  {
    PictureWorker worker;
    // The queue must be long enough that the worker cannot finish it before the block ends; the
    // check below looks at the last job queued.
    for (int i = 0; i < 2000; ++i) jobs.push_back(worker.Store(png, "/nonexistent/x.png"));
  }
  // Joined without working through the queue; what was still queued never became done, and
  // nothing touches those jobs later (the sanitizers would say).
  EXPECT_FALSE(jobs.back()->IsDone());
}

}  // namespace
}  // namespace hexfit
