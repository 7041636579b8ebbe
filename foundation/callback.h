// The game's handler type: Callback<> takes no argument, Callback<int>, Callback<int, string> …
// take their arguments (as const references). None returns a value.
//
// Callbacks compare equal when they call the same thing, so a handler can be removed again:
//   Callback<int>(this, &UIControl::ShowGetGiftAds)  equal to any other made the same way
//   Callback<int>(&FreeFunction)                     equal to any other of the same function
//   Callback<int>([](int n) { ... })                 equal only to its copies: keep one to remove
#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/type_name.h"

namespace hexfit {

namespace callback_detail {
uint64_t NextLambdaId();
}  // namespace callback_detail

template <class... Args>
class Callback {
  static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                "name the argument types plainly: Callback<std::string>, not Callback<const "
                "std::string&>; handlers get const references anyway");

 public:
  using Function = std::function<void(const Args&...)>;

  Callback() = default;

  // A function (pointer), a lambda or any other callable taking the arguments.
  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> &&
           std::is_invocable_v<F&, const Args&...>) Callback(F function)
      : function_(std::move(function)) {  // a moved pointer keeps its value
    if constexpr (std::is_pointer_v<F>) {
      if (!function) return;
      kind_ = Kind::Function;
      std::memcpy(key_.data(), &function, sizeof(function));
    } else {
      kind_ = Kind::Lambda;
      key_[0] = callback_detail::NextLambdaId();
    }
  }

  template <class C, class Method>
  requires std::is_member_function_pointer_v<Method> &&
      std::is_invocable_v<Method, C*, const Args&...>
      Callback(C* object, Method method)
      : function_([object, method](const Args&... args) { (object->*method)(args...); }),
        kind_(Kind::Method),
        object_(object) {
    static_assert(sizeof(method) <= sizeof(key_), "member function pointer larger than expected");
    std::memcpy(key_.data(), &method, sizeof(method));
  }

  void operator()(const Args&... args) const { function_(args...); }
  explicit operator bool() const { return static_cast<bool>(function_); }

  bool operator==(const Callback& other) const {
    return kind_ == other.kind_ && object_ == other.object_ && key_ == other.key_;
  }

  // "Callback", "Callback<int>", "Callback<int, string>": the texts of the signature errors.
  static std::string TypeName() {
    if constexpr (sizeof...(Args) == 0) {
      return "Callback";
    } else {
      std::string name = "Callback<";
      bool first = true;
      ((name += (first ? "" : ", ") + ValueTypeName<Args>(), first = false), ...);
      return name + ">";
    }
  }

 private:
  enum class Kind { Empty, Function, Lambda, Method };
  Function function_;
  Kind kind_ = Kind::Empty;
  const void* object_ = nullptr;
  std::array<uint64_t, 2> key_{};
};

}  // namespace hexfit
