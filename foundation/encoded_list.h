// A stored list whose elements mostly stay as they were between saves (the modes of the level
// progress: a win changes one or two of 25), kept with the text of each element as last
// encoded, so that a save encodes only the elements that changed. The text is, to the byte,
// the one GameSaveData::Save writes for the whole list: a compact JSON array is its elements'
// compact texts between brackets, separated by commas.
//
//   EncodedList<DataGameModeSave> modesText;
//   data->SaveList("DataGameModeSave", modes, modesText);
#pragma once

#include <string>
#include <vector>

#include "foundation/save_codec.h"

namespace hexfit {

template <class T>
class EncodedList {
 public:
  // The list's stored text. Throws as the encoder does (a text that is not UTF-8, a number
  // that is not finite); what was kept stays as it was for the elements not yet encoded.
  std::string Encode(const std::vector<T>& list) {
    if (kept_.size() > list.size()) {
      kept_.resize(list.size());
      texts_.resize(list.size());
    }
    size_t bytes = 2;
    for (size_t i = 0; i < list.size(); ++i) {
      if (i >= kept_.size() || !(kept_[i] == list[i])) {
        std::string text = ElementText(list[i]);
        if (i >= kept_.size()) {
          kept_.push_back(list[i]);
          texts_.push_back(std::move(text));
        } else {
          kept_[i] = list[i];
          texts_[i] = std::move(text);
        }
      }
      bytes += texts_[i].size() + 1;
    }
    std::string out;
    out.reserve(bytes);
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out += ',';
      out += texts_[i];
    }
    out += ']';
    return out;
  }
  // Forgets what was kept (the next save encodes everything).
  void Clear() {
    kept_.clear();
    texts_.clear();
  }

 private:
  static std::string ElementText(const T& value) {
    return ToSaveJson(value).dump(-1, ' ', false, SaveJson::error_handler_t::strict);
  }
  std::vector<T> kept_;
  std::vector<std::string> texts_;
};

}  // namespace hexfit
