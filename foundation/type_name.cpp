/*
 * Turns a type's mangled name into a short readable one: ShortTypeName demangles it and
 * StripNamespaces drops the qualifiers in one pass.
 */
#include "foundation/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hexfit {

std::string StripNamespaces(const std::string& name) {
  static constexpr std::string_view kAnonymous = "(anonymous namespace)::";
  std::string out;
  out.reserve(name.size());
  // Start of the identifier being copied, so a "::" can drop it again.
  size_t identifierStart = 0;
  for (size_t i = 0; i < name.size();) {
    // Tested before the plain "::", since the parentheses and space would otherwise be copied as
    // separators and survive the cut.
    if (name.compare(i, kAnonymous.size(), kAnonymous) == 0) {
      i += kAnonymous.size();
      identifierStart = out.size();
      continue;
    }
    if (name.compare(i, 2, "::") == 0) {
      // Cuts back only the current identifier: "hexfit::Callback<hexfit::Data>" loses each
      // "hexfit" but keeps "Callback<", giving "Callback<Data>".
      out.resize(identifierStart);
      i += 2;
      continue;
    }
    char c = name[i];
    out.push_back(c);
    ++i;
    bool identifierChar =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!identifierChar) identifierStart = out.size();
  }
  return out;
}

std::string ShortTypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a buffer from malloc, so it is released with free, not delete.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  if (status != 0 || !demangled) return type.name();
  return StripNamespaces(demangled.get());
}

}  // namespace hexfit
