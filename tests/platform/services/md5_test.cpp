/*
 * Checks MD5 digests, written as lowercase hex, against known values and against each other.
 * Md5Hex digests a whole message in one call, while an Md5 object takes it in pieces through
 * Update and gives the digest from Finish; both ways have to agree however the message is cut.
 */
#include "platform/services/md5.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hexfit {
namespace {

struct Vector {
  std::string message;
  const char* digest;
};

TEST(Md5Test, MatchesTheRfc1321TestSuite) {
  const Vector vectors[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"1234567890"
       "1234567890"
       "1234567890"
       "1234567890"
       "1234567890"
       "1234567890"
       "1234567890"
       "1234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const Vector& v : vectors) EXPECT_EQ(Md5Hex(v.message), v.digest) << '"' << v.message << '"';
}

// Lengths around the 56-byte point where the length field no longer fits the last block.
TEST(Md5Test, PadsCorrectlyAtBlockBoundaries) {
  // Padding adds one marker byte and an 8-byte length: 55 + 9 = 64 fills one block exactly, while
  // 56 + 9 = 65 needs a second. 119 and 120 repeat this edge one block later.
  const std::pair<std::size_t, const char*> cases[] = {
      {55, "ef1772b6dff9a122358552954ad0df65"},  {56, "3b0c8ac703f828b04c6c197006d17218"},
      {57, "652b906d60af96844ebd21b674f35e93"},  {63, "b06521f39153d618550606be297466d5"},
      {64, "014842d480b571495a4a0363793f7367"},  {65, "c743a45e0d2e6a95cb859adae0248435"},
      {119, "8a7bd0732ed6a28ce75f6dabc90e1613"}, {120, "5f61c0ccad4cac44c75ff505e1f1e537"},
      {128, "e510683b3f5ffe4093d021808bc6ff70"}, {1000000, "7707d6ae4e027c70eea2a935c2296f21"},
  };
  for (const auto& [length, digest] : cases) {
    EXPECT_EQ(Md5Hex(std::string(length, 'a')), digest) << length << " times a";
  }
}

TEST(Md5Test, DigestsBytesNotCharactersAndKeepsZeroBytes) {
  // The length is given so that the zero byte does not end the text: h, two bytes for the accented
  // letter, x, zero and y make 6.
  const std::string text("h\xc3\xa9x\0y", 6);
  EXPECT_EQ(Md5Hex(text), "81ceb507b9fc471b1832cc8b602c6a97");
  std::vector<uint8_t> bytes(text.begin(), text.end());
  EXPECT_EQ(Md5Hex(bytes), "81ceb507b9fc471b1832cc8b602c6a97");
}

TEST(Md5Test, AnySplitOfTheInputGivesTheSameDigest) {
  std::vector<uint8_t> message(200);
  // The factor is odd, so the 200 bytes are all different modulo 256, and a lost or swapped byte
  // changes the message.
  for (std::size_t i = 0; i < message.size(); ++i) message[i] = static_cast<uint8_t>(i * 37 + 11);
  const std::string whole = Md5Hex(message);
  Md5 md5;
  // Cuts at both ends are included, so the first and the last round each pass one empty piece to
  // Update.
  for (std::size_t cut = 0; cut <= message.size(); ++cut) {
    md5.Update(std::span(message).first(cut));
    md5.Update(std::span(message).subspan(cut));
    // Finish starts the object over, so the same object serves every cut.
    ASSERT_EQ(ToHex(md5.Finish()), whole) << "cut at " << cut;
  }
  // Three full blocks of 64 and a rest of 8 bytes are gathered one byte at a time.
  for (uint8_t byte : message) md5.Update(std::span(&byte, 1));
  EXPECT_EQ(ToHex(md5.Finish()), whole) << "one byte at a time";
}

}  // namespace
}  // namespace hexfit
