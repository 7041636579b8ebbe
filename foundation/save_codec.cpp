/*
 * Words the reader's error texts and the notes of Repair steps. Within objects extend path_ on the
 * way into members and list entries, PathOf puts it before a note, and Describe joins the notes
 * kept.
 */
#include "foundation/save_codec.h"

namespace hexfit {
namespace save_codec {

std::string Describe(const SaveJson& json) {
  switch (json.type()) {
    case SaveJson::value_t::null:
      return "null";
    case SaveJson::value_t::boolean:
      return "a bool";
    case SaveJson::value_t::number_integer:
    case SaveJson::value_t::number_unsigned:
      return "a whole number";
    // A number written as 2.0 counts as fractional too, so an integer member refuses it.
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

}  // namespace save_codec

SaveRepairs::Within::Within(SaveRepairs& repairs, const char* name)
    : repairs_(repairs), length_(repairs.path_.size()) {
  // length_ was taken before this append, so the destructor cuts off just this piece: "[2]"
  // becomes "[2].levels", then "[2]" again.
  if (!repairs_.path_.empty()) repairs_.path_ += '.';
  repairs_.path_ += name;
}

SaveRepairs::Within::Within(SaveRepairs& repairs, size_t index)
    : repairs_(repairs), length_(repairs.path_.size()) {
  repairs_.path_ += "[" + std::to_string(index) + "]";
}

std::string SaveRepairs::PathOf(const char* member) const {
  if (!member) return path_;
  return path_.empty() ? std::string(member) : path_ + "." + member;
}

void SaveRepairs::Note(std::string note) {
  ++count_;
  if (notes_.size() < kNotesKept) notes_.push_back(std::move(note));
}

std::string SaveRepairs::Describe() const {
  std::string text;
  for (const std::string& note : notes_) text += (text.empty() ? "" : "; ") + note;
  // With 11 changes and 8 notes kept, the text ends in "; and 3 more".
  if (count_ > notes_.size()) {
    text += "; and " + std::to_string(count_ - notes_.size()) + " more";
  }
  return text;
}

}  // namespace hexfit
