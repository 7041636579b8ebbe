// Readable class names for log lines and error texts: "DataSetting" rather than
// "N6hexfit11DataSettingE". Namespaces are left out, since every game class lives in ours.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace hexfit {

// The demangled name of `type` with every namespace qualifier removed, also inside template
// arguments ("Callback<SelfAdIconData>").
std::string ShortTypeName(const std::type_info& type);

// Removes namespace qualifiers ("std::", "hexfit::", "(anonymous namespace)::") from a demangled
// name.
std::string StripNamespaces(const std::string& name);

// The name the game's texts use for a value type: "string" for std::string (whose demangled
// name spells out its allocator), else the short name.
template <class T>
std::string ValueTypeName() {
  if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else {
    return ShortTypeName(typeid(T));
  }
}

}  // namespace hexfit
