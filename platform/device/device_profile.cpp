/*
 * Reads a device profile, a JSON file describing how the simulated device behaves, into a
 * DeviceProfile. ReadDeviceProfile loads the file under a size limit and passes its text to
 * ParseDeviceProfile, which walks the top-level keys and leaves each network's object to Network,
 * and that in turn to Outcome and Seconds. The helpers return false with a reason in error, and
 * the first such failure refuses the whole profile. Unknown keys only add a warning, and settings
 * that are absent keep their defaults.
 */
#include "platform/device/device_profile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/log.h"

namespace hexfit {
namespace {

using Json = nlohmann::json;

// A profile is a small hand-written file; anything larger is not one.
constexpr std::streamsize kMostBytes = 1 << 20;

// Accepts 0 and 86400 themselves. The type test must come first, because get<double>() throws on a
// value that is not a number; out is written only on success.
bool Seconds(const Json& value, const std::string& what, double& out, std::string& error) {
  if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 ||
      value.get<double>() > 86400) {
    error = what + " must be a number of seconds from 0 to 86400";
    return false;
  }
  out = value.get<double>();
  return true;
}

// Turns an outcome word into a kind and a message. The words "complete" and "skip" count only when
// video is true, so a banner set to "skip" is refused.
bool Outcome(const Json& value, const std::string& what, bool video, AdOutcome& out,
             std::string& error) {
  if (!value.is_string()) {
    error = what + " must be a text";
    return false;
  }
  const std::string text = value.get<std::string>();
  if (text == "fill") {
    out = {AdOutcome::Kind::Fill, ""};
  } else if (text == "fail") {
    // A bare "fail" gets this stock message.
    out = {AdOutcome::Kind::Fail, "No fill"};
  } else if (text.rfind("fail:", 0) == 0) {
    // Drops the five characters of "fail:", so "fail:timeout" gives "timeout" and "fail:" alone an
    // empty message.
    out = {AdOutcome::Kind::Fail, text.substr(5)};
  } else if (video && text == "complete") {
    out = {AdOutcome::Kind::Complete, ""};
  } else if (video && text == "skip") {
    out = {AdOutcome::Kind::Skip, ""};
  } else {
    error = what + " is \"" + OneLine(text) + "\"; it takes fill, fail or fail:MESSAGE" +
            (video ? ", complete or skip" : "");
    return false;
  }
  return true;
}

// Fills out in place, so keys the object does not name keep the values out came with. On failure,
// settings read earlier stay written; the caller then drops the whole profile.
bool Network(const std::string& name, const Json& value, NetworkProfile& out,
             std::vector<std::string>& warnings, std::string& error) {
  const std::string at = "networks." + OneLine(name);
  if (!value.is_object()) {
    error = at + " must be an object";
    return false;
  }
  for (const auto& [key, v] : value.items()) {
    const std::string what = at + "." + OneLine(key);
    bool ok = true;
    if (key == "banner") {
      ok = Outcome(v, what, false, out.banner, error);
    } else if (key == "interstitial") {
      ok = Outcome(v, what, false, out.interstitial, error);
    } else if (key == "video") {
      ok = Outcome(v, what, true, out.video, error);
    } else if (key == "latency") {
      ok = Seconds(v, what, out.latency, error);
    } else if (key == "video_seconds") {
      ok = Seconds(v, what, out.videoSeconds, error);
      // Seconds lets 0 through, which suits a latency but not the length of a video.
      if (ok && out.videoSeconds <= 0) {
        error = what + " must be more than 0";
        ok = false;
      }
    } else {
      warnings.push_back("device profile: " + what +
                         " is not a setting the device knows (banner, interstitial, video, "
                         "latency, video_seconds); left alone");
    }
    if (!ok) return false;
  }
  return true;
}

}  // namespace

// A network the profile does not name gets one shared default, static so that the returned
// reference stays valid. A reference to a named network lives only as long as its entry in
// networks.
const NetworkProfile& DeviceProfile::Network(const std::string& name) const {
  static const NetworkProfile kDefault;
  auto it = networks.find(name);
  return it == networks.end() ? kDefault : it->second;
}

std::optional<DeviceProfile> ParseDeviceProfile(const std::string& text, std::string& error) {
  // The false turns exceptions off: malformed or empty text comes back as a discarded value,
  // tested next.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = "the profile must be a JSON object";
    return std::nullopt;
  }
  DeviceProfile profile;
  // The library keeps object keys sorted by default, so with several bad values the error names
  // the first by key, not by place in the file: "networks" before "params".
  for (const auto& [key, value] : root.items()) {
    if (key == "params") {
      if (!value.is_object()) {
        error = "params must be an object of texts";
        return std::nullopt;
      }
      for (const auto& [name, param] : value.items()) {
        if (!param.is_string()) {
          error = "params." + OneLine(name) + " must be a text";
          return std::nullopt;
        }
        profile.params[name] = param.get<std::string>();
      }
    } else if (key == "params_delay") {
      if (!Seconds(value, "params_delay", profile.paramsDelay, error)) return std::nullopt;
    } else if (key == "packages") {
      if (!value.is_array()) {
        error = "packages must be a list of package names";
        return std::nullopt;
      }
      for (const Json& p : value) {
        if (!p.is_string()) {
          error = "packages must be a list of package names";
          return std::nullopt;
        }
        profile.packages.push_back(p.get<std::string>());
      }
    } else if (key == "networks") {
      if (!value.is_object()) {
        error = "networks must be an object";
        return std::nullopt;
      }
      for (const auto& [name, network] : value.items()) {
        // An unknown name warns but is still parsed and stored below, so a bad value inside it
        // refuses the profile all the same.
        if (std::find(std::begin(kDeviceNetworks), std::end(kDeviceNetworks), name) ==
            std::end(kDeviceNetworks)) {
          profile.warnings.push_back("device profile: networks." + OneLine(name) +
                                     " is not a network the device has (admob, fb, ironsrc, vg, "
                                     "sld); left alone");
        }
        if (!Network(name, network, profile.networks[name], profile.warnings, error)) {
          return std::nullopt;
        }
      }
    } else if (key == "share") {
      // A value that is not a text becomes an empty one and ends in the error branch with the
      // unknown words.
      const std::string share = value.is_string() ? value.get<std::string>() : "";
      if (share == "success") {
        profile.share = DeviceProfile::Share::Success;
      } else if (share == "cancel") {
        profile.share = DeviceProfile::Share::Cancel;
      } else if (share == "error") {
        profile.share = DeviceProfile::Share::Error;
      } else {
        error = "share takes success, cancel or error";
        return std::nullopt;
      }
    } else if (key == "promo_server") {
      if (!value.is_string()) {
        error = "promo_server must be a text (an http:// or https:// address)";
        return std::nullopt;
      }
      // Only the type is checked here, not the form of the address.
      profile.promoServer = value.get<std::string>();
    } else {
      profile.warnings.push_back("device profile: \"" + OneLine(key) +
                                 "\" is not a key the device knows; left alone");
    }
  }
  return profile;
}

std::optional<DeviceProfile> ReadDeviceProfile(const std::string& file, std::string& error) {
  // Binary mode keeps line endings untranslated, so the size limit counts the file's real bytes.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read the device profile '" + OneLine(file) + "'";
    return std::nullopt;
  }
  // One byte of room beyond the limit shows that a file is too large without reading all of it:
  // 1048576 bytes pass, and a 1048577th is enough to refuse.
  std::string text(static_cast<size_t>(kMostBytes) + 1, '\0');
  in.read(text.data(), kMostBytes + 1);
  // A shorter file ends the read early and sets the stream's fail state, which is expected; gcount
  // still tells how many bytes arrived.
  text.resize(static_cast<size_t>(in.gcount()));
  if (static_cast<std::streamsize>(text.size()) > kMostBytes) {
    error = "the device profile '" + OneLine(file) + "' is larger than 1 MiB";
    return std::nullopt;
  }
  std::optional<DeviceProfile> profile = ParseDeviceProfile(text, error);
  // Puts the file's name before the parser's reason, which does not know it.
  if (!profile) error = "device profile '" + OneLine(file) + "': " + error;
  return profile;
}

}  // namespace hexfit
