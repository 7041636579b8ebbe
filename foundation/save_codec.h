// How stored values look as JSON: compact, record members in declaration order, enumerations as
// integers, an absent record or list (std::optional) as null. A record declares its members once,
// in order, and both the writer and the reader walk that one list:
//
//   struct LockSave {
//     bool locked = true;
//     std::vector<int> modes;
//     static constexpr auto kMembers = std::make_tuple(SaveField("locked", &LockSave::locked),
//                                                      SaveField("modes", &LockSave::modes));
//   };
//
// Reading is lenient about members and strict about types: members absent from the text keep
// the values the record was created with, members the record does not have are skipped, but a
// member of the wrong JSON type (or a number out of range) makes the whole text unreadable.
//
// Supported values: bool, integers, floating point, enumerations, std::string, std::vector,
// std::optional and records.
//
// A text of the right shape can still hold values no play could have stored (a balance of -7, a
// mode id of 2147483647). A record whose members have ranges declares a Repair step, which the
// loader runs on every record it reads, nested ones first (RepairSaveValue):
//
//   void Repair(SaveRepairs& repairs) { repairs.Clamp("coins", coins, 0, kCountMax); }
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/type_name.h"

namespace hexfit {

using SaveJson = nlohmann::ordered_json;

template <class Owner, class Value>
struct SaveFieldOf {
  const char* name;
  Value Owner::*pointer;
};

template <class Owner, class Value>
constexpr SaveFieldOf<Owner, Value> SaveField(const char* name, Value Owner::*pointer) {
  return {name, pointer};
}

template <class T>
concept SaveRecord = requires {
  std::tuple_size<std::remove_cvref_t<decltype(T::kMembers)>>::value;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Values whose "nothing stored" is none rather than zero.
template <class T>
inline constexpr bool kLoadsAsNone = !(std::is_arithmetic_v<T> || std::is_enum_v<T>);

// A value the writer will not store (a number that is not finite), because the reader could
// never get it back.
class SaveEncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// --- writing

template <class T>
SaveJson ToSaveJson(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return SaveJson(value);
  } else if constexpr (std::is_enum_v<T>) {
    return SaveJson(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return SaveJson(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) throw SaveEncodeError("a number that is not finite");
    // Widened exactly; the shortest text of the double reads back to the same float.
    return SaveJson(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return SaveJson(value);
  } else if constexpr (IsOptional<T>::value) {
    return value ? ToSaveJson(*value) : SaveJson(nullptr);
  } else if constexpr (IsVector<T>::value) {
    SaveJson array = SaveJson::array();
    for (const auto& element : value) array.push_back(ToSaveJson(element));
    return array;
  } else if constexpr (SaveRecord<T>) {
    SaveJson object = SaveJson::object();
    std::apply(
        [&](const auto&... field) {
          ((object[field.name] = ToSaveJson(value.*(field.pointer))), ...);
        },
        T::kMembers);
    return object;
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be stored: declare kMembers for a record");
  }
}

// The name of a stored type in log lines: "DataSettingSave", "list of int".
template <class T>
std::string SaveTypeName() {
  if constexpr (IsOptional<T>::value) {
    return SaveTypeName<typename T::value_type>();
  } else if constexpr (IsVector<T>::value) {
    return "list of " + SaveTypeName<typename T::value_type>();
  } else {
    return ValueTypeName<T>();
  }
}

// --- reading

namespace save_codec {
// "a string", "an array" ... for error texts.
std::string Describe(const SaveJson& json);
std::string Expected(const char* what, const SaveJson& found);
}  // namespace save_codec

// Reads `json` into `out`, which holds its creation values. Returns the error text, empty when
// it worked; on an error `out` may be partly set.
template <class T>
std::string FromSaveJson(const SaveJson& json, T& out) {
  using save_codec::Expected;
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) return Expected("a bool", json);
    out = json.get<bool>();
    return {};
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    std::string error = FromSaveJson(json, raw);
    if (error.empty()) out = static_cast<T>(raw);
    return error;
  } else if constexpr (std::is_integral_v<T>) {
    if (!json.is_number_integer()) return Expected("a whole number", json);
    // The parser keeps non-negative numbers as unsigned and negative ones as signed.
    bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<uint64_t>())
                                          : std::in_range<T>(json.get<int64_t>());
    if (!fits) return "number out of range";
    out = json.is_number_unsigned() ? static_cast<T>(json.get<uint64_t>())
                                    : static_cast<T>(json.get<int64_t>());
    return {};
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) return Expected("a number", json);
    double v = json.get<double>();
    if (std::abs(v) > static_cast<double>(std::numeric_limits<T>::max())) {
      return "number out of range";
    }
    out = static_cast<T>(v);
    return {};
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) return Expected("a string", json);
    out = json.get<std::string>();
    return {};
  } else if constexpr (IsOptional<T>::value) {
    if (json.is_null()) {
      out.reset();
      return {};
    }
    out.emplace();
    return FromSaveJson(json, *out);
  } else if constexpr (IsVector<T>::value) {
    if (!json.is_array()) return Expected("an array", json);
    T list;
    list.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
      list.emplace_back();
      std::string error = FromSaveJson(json[i], list.back());
      if (!error.empty()) return "[" + std::to_string(i) + "]: " + error;
    }
    out = std::move(list);
    return {};
  } else if constexpr (SaveRecord<T>) {
    if (!json.is_object()) return Expected("an object", json);
    std::string error;
    std::apply(
        [&](const auto&... field) {
          auto readOne = [&](const auto& f) {
            if (!error.empty()) return;
            auto it = json.find(f.name);
            if (it == json.end()) return;  // written before this member existed
            std::string e = FromSaveJson(*it, out.*(f.pointer));
            if (!e.empty()) error = std::string(f.name) + ": " + e;
          };
          (readOne(field), ...);
        },
        T::kMembers);
    return error;
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be stored: declare kMembers for a record");
  }
}

// --- bringing values into range

// What Repair steps changed, for the log line that reports it: "coins -7 -> 0", with the path of
// the value inside its stored text ("[2].levels[4].levelState 9 -> 1").
class SaveRepairs {
 public:
  // The first notes are kept in full; past these only their number, so a long list of bad
  // values makes one readable line.
  static constexpr size_t kNotesKept = 8;

  // Brings `value` into [lo, hi]; answers whether it had to.
  template <class T>
  bool Clamp(const char* member, T& value, T lo, T hi) {
    if (value < lo) return Set(member, value, lo);
    if (value > hi) return Set(member, value, hi);
    return false;
  }
  // Makes `value` `fixed`; answers whether that changed it.
  template <class T>
  bool Set(const char* member, T& value, const T& fixed) {
    if (value == fixed) return false;
    Note(PathOf(member) + " " + Shown(value) + " -> " + Shown(fixed));
    value = fixed;
    return true;
  }
  // A change that is not one value (entries added or dropped), said under the current path.
  void NoteHere(const std::string& what) {
    Note(PathOf(nullptr) + (path_.empty() ? "" : " ") + what);
  }

  bool empty() const { return count_ == 0; }
  size_t count() const { return count_; }
  // The notes, "; " between them, the ones past kNotesKept counted at the end.
  std::string Describe() const;

  // While one lives, notes are made under `name` (a member) or `index` (a list entry).
  class Within {
   public:
    Within(SaveRepairs& repairs, const char* name);
    Within(SaveRepairs& repairs, size_t index);
    ~Within() { repairs_.path_.resize(length_); }
    Within(const Within&) = delete;
    Within& operator=(const Within&) = delete;

   private:
    SaveRepairs& repairs_;
    size_t length_;
  };

 private:
  void Note(std::string note);
  std::string PathOf(const char* member) const;
  template <class T>
  static std::string Shown(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
      return std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      return "\"" + value + "\"";
    } else {
      return "a value";
    }
  }

  std::string path_;
  std::vector<std::string> notes_;
  size_t count_ = 0;
};

template <class T>
concept RepairableSaveRecord = requires(T& value, SaveRepairs& repairs) {
  value.Repair(repairs);
};

// Runs the Repair step of every record in `value`, the innermost first, so that a record's own
// step sees its members already in range.
template <class T>
void RepairSaveValue(T& value, SaveRepairs& repairs) {
  if constexpr (IsOptional<T>::value) {
    if (value) RepairSaveValue(*value, repairs);
  } else if constexpr (IsVector<T>::value) {
    if constexpr (SaveRecord<typename T::value_type> || IsVector<typename T::value_type>::value ||
                  IsOptional<typename T::value_type>::value) {
      for (size_t i = 0; i < value.size(); ++i) {
        SaveRepairs::Within entry(repairs, i);
        RepairSaveValue(value[i], repairs);
      }
    }
  } else if constexpr (SaveRecord<T>) {
    std::apply(
        [&](const auto&... field) {
          auto repairOne = [&](const auto& f) {
            SaveRepairs::Within member(repairs, f.name);
            RepairSaveValue(value.*(f.pointer), repairs);
          };
          (repairOne(field), ...);
        },
        T::kMembers);
    if constexpr (RepairableSaveRecord<T>) value.Repair(repairs);
  }
}

}  // namespace hexfit
