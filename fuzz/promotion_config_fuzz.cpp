// The cross-promotion configuration as the server sends it, and the icon and picture entries
// inside it ("name,priority,id"), read on their own as well.
//
// The promises: a file is read whole or refused with a reason; what is read has entries named
// by plain file names (nothing a path or an address could be made of) with whole priorities of
// 0 or more, and written back as a file reads as the same
// configuration; an entry that reads writes back to an entry that reads the same; every link a
// picture of it can open is the app's own link with a tracking query of unreserved characters
// only, which decodes to the text it was made from.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "model/promotion/self_ad_config.h"
#include "model/promotion/self_ad_data.h"

namespace hexfit {
namespace {

using fuzz::Require;
using Json = nlohmann::json;

std::string IconText(const SelfAdIconEntry& e) {
  return e.name + "," + std::to_string(e.priority) + (e.id.empty() ? "" : "," + e.id);
}

std::string PictureText(const SelfAdPictureEntry& e) {
  return e.name + "," + std::to_string(e.priority);
}

// The configuration as a file again, in the server's format.
Json Written(const JsonSelfAd& config) {
  Json icons = Json::array();
  for (const SelfAdIconEntry& e : config.icon) icons.push_back(IconText(e));
  Json apps = Json::array();
  for (const JsonSelfAdJsonApp& app : config.app) {
    Json pictures = Json::array();
    for (const SelfAdPictureEntry& e : app.portrait_pic) pictures.push_back(PictureText(e));
    apps.push_back({{"portrait_pic", pictures},
                    {"lanscape_pic", app.lanscape_pic},
                    {"url", app.url},
                    {"priority", app.priority},
                    {"id", app.id},
                    {"title", app.title},
                    {"desc", app.desc},
                    {"reward", app.reward}});
  }
  return {{"show", config.show}, {"icon", icons}, {"app", apps}};
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Undoes PercentEncode; none when the text holds anything it would not write.
std::optional<std::string> Decoded(std::string_view encoded) {
  std::string out;
  for (size_t i = 0; i < encoded.size(); ++i) {
    const char c = encoded[i];
    if (c == '%') {
      if (i + 2 >= encoded.size()) return std::nullopt;
      const int high = HexValue(encoded[i + 1]);
      const int low = HexValue(encoded[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
      continue;
    }
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') ||
                            std::string_view("-_.~!'()*").find(c) != std::string_view::npos;
    if (!unreserved) return std::nullopt;
    out.push_back(c);
  }
  return out;
}

void CheckLinks(const JsonSelfAdJsonApp& app) {
  for (const SelfAdPictureEntry& picture : app.portrait_pic) {
    for (const char* placement : {"quit", "interstitial"}) {
      const std::string link = SelfAdTrackingLink(app.url, picture.name, placement);
      const std::string head = app.url + "&referrer=";
      Require(link.compare(0, head.size(), head) == 0, "a link is not the app's own");
      std::optional<std::string> query = Decoded(std::string_view(link).substr(head.size()));
      Require(query.has_value(), "a tracking query holds a reserved character");
      const std::string tail = "&utm_campaign=" + picture.name + "," + placement;
      Require(query->size() >= tail.size() &&
                  query->compare(query->size() - tail.size(), tail.size(), tail) == 0,
              "a tracking query does not name its picture and placement");
    }
  }
}

void CheckEntries(std::string_view text) {
  std::string error;
  if (std::optional<SelfAdIconEntry> icon = ReadIconEntry(text, error)) {
    Require(!icon->name.empty() && icon->priority >= 0, "an icon without a name or weight");
    Require(!UnusableEntryName(icon->name), "an icon named by no plain file name");
    Require(icon->name.find(',') == std::string::npos && icon->id.find(',') == std::string::npos,
            "a comma inside an icon's part");
    std::optional<SelfAdIconEntry> again = ReadIconEntry(IconText(*icon), error);
    Require(again && again->name == icon->name && again->priority == icon->priority &&
                again->id == icon->id,
            "an icon entry written back reads as another");
  } else {
    Require(!error.empty(), "an icon entry refused without a reason");
  }
  error.clear();
  if (std::optional<SelfAdPictureEntry> picture = ReadPictureEntry(text, error)) {
    Require(!picture->name.empty() && picture->priority >= 0, "a picture without a name or weight");
    Require(!UnusableEntryName(picture->name), "a picture named by no plain file name");
    std::optional<SelfAdPictureEntry> again = ReadPictureEntry(PictureText(*picture), error);
    Require(again && again->name == picture->name && again->priority == picture->priority,
            "a picture entry written back reads as another");
  } else {
    Require(!error.empty(), "a picture entry refused without a reason");
  }
}

}  // namespace
}  // namespace hexfit

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hexfit;
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The first line on its own, as one entry of a list.
  CheckEntries(std::string_view(text).substr(0, text.find('\n')));

  SelfAdConfigRead read = ReadSelfAdConfig(text);
  if (!read.config) {
    Require(!read.error.empty(), "a configuration refused without a reason");
    return 0;
  }
  Require(read.error.empty(), "a configuration read with an error");
  const JsonSelfAd& config = *read.config;
  for (const SelfAdIconEntry& e : config.icon) {
    Require(!e.name.empty() && e.priority >= 0, "an icon without a name or weight");
    Require(!UnusableEntryName(e.name), "an icon named by no plain file name");
  }
  for (const JsonSelfAdJsonApp& app : config.app) {
    Require(app.priority >= 0 && app.reward >= 0, "an app with a negative weight or reward");
    for (const SelfAdPictureEntry& e : app.portrait_pic) {
      Require(!e.name.empty() && e.priority >= 0, "a picture without a name or weight");
      Require(!UnusableEntryName(e.name), "a picture named by no plain file name");
    }
    CheckLinks(app);
  }
  const std::string written = Written(config).dump();
  // Written back with every priority spelt out, a file near the cap can pass it.
  if (written.size() > kMostSelfAdConfigBytes) return 0;
  SelfAdConfigRead again = ReadSelfAdConfig(written);
  Require(again.config.has_value(), "a configuration written back is refused");
  Require(Written(*again.config).dump() == written,
          "a configuration written back reads as another");
  return 0;
}
