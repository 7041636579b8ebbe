// Plain values and byte runs one after another in a byte buffer, in the machine's own order, for
// files a program writes and reads back itself (the cache files). The reader checks every length
// against what is left and stays failed after the first short read, so a damaged buffer gives a
// failed read, never a read past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hexfit {

class BytePacker {
 public:
  explicit BytePacker(size_t reserve = 0) { bytes_.reserve(reserve); }

  template <typename T>
  void Put(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    PutBytes(&value, sizeof value);
  }
  void PutText(std::string_view text) {
    Put(static_cast<uint32_t>(text.size()));
    PutBytes(text.data(), text.size());
  }
  void PutBytes(const void* data, size_t size) {
    // Grown and copied into rather than inserted from a pointer range: GCC 12 at -O3 takes the
    // inlined insert of a small value for an overflow of its buffer.
    if (size == 0) return;
    const size_t at = bytes_.size();
    bytes_.resize(at + size);
    std::memcpy(bytes_.data() + at, data, size);
  }
  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

class ByteUnpacker {
 public:
  explicit ByteUnpacker(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  template <typename T>
  T Get() {
    static_assert(std::is_trivially_copyable_v<T>);
    T value{};
    GetBytes(&value, sizeof value);
    return value;
  }
  // Texts and runs longer than `limit` count as damage.
  std::string GetText(size_t limit) {
    const uint32_t size = Get<uint32_t>();
    if (size > limit || size > Left()) {
      ok_ = false;
      return {};
    }
    std::string text(reinterpret_cast<const char*>(bytes_.data() + at_), size);
    at_ += size;
    return text;
  }
  void GetBytes(void* out, size_t size) {
    if (size == 0) return;
    if (!ok_ || size > Left()) {
      ok_ = false;
      return;
    }
    std::memcpy(out, bytes_.data() + at_, size);
    at_ += size;
  }
  size_t Left() const { return bytes_.size() - at_; }
  bool ok() const { return ok_; }
  // Everything read without fault and nothing left over.
  bool done() const { return ok_ && at_ == bytes_.size(); }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace hexfit
