// MD5 digests, used to name downloaded files after their address. Not for anything secret.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hexfit {

// Incremental form for data that arrives in pieces; feeding the same bytes in any split gives
// the same digest.
class Md5 {
 public:
  Md5();
  void Update(std::span<const uint8_t> bytes);
  void Update(std::string_view text);
  // Ends the message; the object starts over afterwards.
  std::array<uint8_t, 16> Finish();

 private:
  void Reset();
  void Block(const uint8_t* block);

  uint32_t state_[4];
  uint64_t length_ = 0;  // bytes fed so far
  uint8_t buffer_[64];
  std::size_t buffered_ = 0;
};

// 32 lowercase hex digits.
std::string Md5Hex(std::string_view text);
std::string Md5Hex(std::span<const uint8_t> bytes);
std::string ToHex(std::span<const uint8_t> bytes);

}  // namespace hexfit
