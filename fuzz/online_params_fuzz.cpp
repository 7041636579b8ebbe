// The entry lists of the online parameters ("banner_on=1;full_on=0;..."), and the readers the
// ad configuration applies to their values (whole numbers, comma-separated lists).
//
// The promises: every entry is one key and one value with no separator in either, no more entries
// than items, the list written back reads as the same list; the first and last match of a key
// are the first and last entry with it; a value read as a number either falls back to the
// default or is that number; a value split at commas joins back to itself. The ad
// configuration parsed once from that text (as every parameter at once) names only providers
// switched on by "1", and hands each network the weights and ids the text gives it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/utils.h"
#include "fuzz/fuzz_support.h"
#include "model/monetization/ad_config.h"

namespace hexfit {
namespace {

using fuzz::Require;

void CheckValue(const std::string& value) {
  constexpr int kDefault = -12345;
  int number = Utils::ParserInt(value, kDefault);
  if (number != kDefault) {
    Require(Utils::ParserInt(std::to_string(number), kDefault) == number, "a number reads back");
  }
  std::optional<std::vector<std::string>> parts = Utils::SplitStr(value);
  Require(parts.has_value() == !value.empty(), "only an empty value splits into nothing");
  if (!parts) return;
  std::string joined;
  for (size_t i = 0; i < parts->size(); ++i) joined += (i ? "," : "") + (*parts)[i];
  Require(joined == value, "the parts of a value join to another");
}

// Every parameter holds the input's text.
class SameTextEverywhere final : public ParamSource {
 public:
  explicit SameTextEverywhere(std::string text) : text_(std::move(text)) {}
  std::string Text(const std::string&) override { return text_; }
  ParamList List(const std::string&) override { return AdConfig::ParserParams(text_); }

 private:
  std::string text_;
};

void CheckConfiguration(const std::string& text, const ParamList& list) {
  SameTextEverywhere source(text);
  AdConfig config(&source);
  config.Init();
  config.ParseNetworks();
  Require(config.isInit == !text.empty(), "a provider text that is there makes the configuration");
  for (const std::string& name : config.providers) {
    bool on = false;
    for (const auto& [key, value] : list) on = on || (key == name && value == "1");
    Require(on, "a provider that no entry switches on by 1");
    const AdNetworkConf net = config.Network(name);
    Require(net.priorityBanner == 0 || AdConfig::LastMatch(list, name + "_b"),
            "a weight that no entry gives");
    bool given = net.idVideo.empty();
    for (const auto& [key, value] : list)
      given = given || (key == name + "_v" && value == net.idVideo);
    Require(given, "an id that no entry gives");
  }
}

}  // namespace
}  // namespace hexfit

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hexfit;
  std::string text(reinterpret_cast<const char*>(data), size);
  ParamList list = AdConfig::ParserParams(text);
  size_t items =
      text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1;
  Require(list.size() <= items, "more entries than items");
  std::string written;
  for (size_t i = 0; i < list.size(); ++i) {
    const auto& [key, value] = list[i];
    Require(key.find_first_of(";=") == std::string::npos, "a separator in a key");
    Require(value.find_first_of(";=") == std::string::npos, "a separator in a value");
    written += (i ? ";" : "") + key + "=" + value;
    CheckValue(value);
  }
  Require(AdConfig::ParserParams(written) == list, "the list written back reads as another");
  if (list.size() <= 64) CheckConfiguration(text, list);
  // The matches of the first few keys (enough to meet repeats, few enough to stay quick).
  for (size_t i = 0; i < list.size() && i < 32; ++i) {
    const std::string& key = list[i].first;
    const std::string* first = AdConfig::FirstMatch(list, key);
    const std::string* last = AdConfig::LastMatch(list, key);
    Require(first && last && first <= &list[i].second && &list[i].second <= last,
            "a key's matches are missing or out of order");
    for (const ParamEntry* e = list.data(); &e->second != first; ++e)
      Require(e->first != key, "an earlier entry has the key of the first match");
    for (const ParamEntry* e = list.data() + list.size() - 1; &e->second != last; --e)
      Require(e->first != key, "a later entry has the key of the last match");
  }
  return 0;
}
