/*
 * Picks one cached picture of a promoted app by weight and builds the link its tap opens.
 * GetAdAsset offers the pictures to a WeightedPick in vector order and hands the winner's name to
 * SelfAdTrackingLink, which escapes the campaign text through PercentEncode. The records are only
 * read here.
 */
#include "model/promotion/self_ad_data.h"

#include "foundation/app_identity.h"
#include "foundation/utils.h"
#include "model/monetization/ad_weighted_pick.h"

namespace hexfit {

std::string SelfAdIconData::ToString() const {
  return "SelfAdIconData id: " + id + ", iconUrl: " + iconUrl +
         ", isLoaded: " + (isLoaded ? "True" : "False") + ", priority: " + std::to_string(priority);
}

bool SelfAdUnitData::IsLoaded() const {
  for (const SelfAdUnitAsset& asset : assetsPortrait) {
    if (asset.isLoaded) return true;
  }
  return false;
}

std::optional<SelfAdUnit> SelfAdUnitData::GetAdAsset(const std::string& fromAd) const {
  WeightedPick pick;
  // Uncached pictures are added too, as ineligible, so the drawn number is also an index into
  // assetsPortrait.
  for (const SelfAdUnitAsset& asset : assetsPortrait) pick.Add(asset.isLoaded, asset.priority);
  const int chosen = pick.Draw("");
  // Also negative when every cached picture weighs zero or less, so a true IsLoaded() does not
  // promise a unit.
  if (chosen < 0) return std::nullopt;
  const SelfAdUnitAsset& asset = assetsPortrait[static_cast<size_t>(chosen)];
  SelfAdUnit unit;
  unit.assetName = asset.assetName;
  unit.texutre = asset.assetUrl;
  unit.url = SelfAdTrackingLink(url, asset.assetName, fromAd);
  return unit;
}

std::string SelfAdTrackingLink(const std::string& url, const std::string& pictureName,
                               const std::string& fromAd) {
  // Joined with "&", so url must already carry a query. Escaping turns the inner = & and , into
  // %3D %26 and %2C, which keeps the text one value.
  return url + "&referrer=" +
         PercentEncode(std::string("utm_source=") + kAppPackageName +
                       "&utm_campaign=" + pictureName + "," + fromAd);
}

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Unsigned, so byte 0xE9 splits into 14 and 9 and gives "%E9"; a negative char would index
    // outside kHex.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~' || c == '!' || c == '\'' ||
                       c == '(' || c == ')' || c == '*';
    if (plain) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

}  // namespace hexfit
