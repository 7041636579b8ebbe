#include "foundation/save_codec.h"

namespace hexfit::save_codec {

std::string Describe(const SaveJson& json) {
  switch (json.type()) {
    case SaveJson::value_t::null:
      return "null";
    case SaveJson::value_t::boolean:
      return "a bool";
    case SaveJson::value_t::number_integer:
    case SaveJson::value_t::number_unsigned:
      return "a whole number";
    case SaveJson::value_t::number_float:
      return "a fractional number";
    case SaveJson::value_t::string:
      return "a string";
    case SaveJson::value_t::array:
      return "an array";
    case SaveJson::value_t::object:
      return "an object";
    default:
      return "something else";
  }
}

std::string Expected(const char* what, const SaveJson& found) {
  return std::string("expected ") + what + ", found " + Describe(found);
}

}  // namespace hexfit::save_codec
