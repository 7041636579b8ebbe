// The profile of a simulated Android device: a JSON file that says what the device's Java side
// holds and how each ad network's SDK behaves on it.
//
//   {
//     "params":       { "ad_provider": "admob=1;vg=1", ... },   online parameter texts
//     "params_delay": 2,                                      seconds before they arrive
//     "packages":     [ "com.velmar.other", ... ],            installed package names
//     "networks": {                                           by their "ad_provider" names
//       "admob": { "banner": "fill", "interstitial": "fail:No fill", "latency": 0.5 },
//       "vg":    { "video": "complete", "video_seconds": 5 }
//     },
//     "share": "success",                                     success, cancel or error
//     "promo_server": "http://127.0.0.1:8080/static/"         the cross-promotion's server
//   }
//
// A network or format the profile leaves out fills. Keys the reader does not know (a network
// name the device has no SDK for, a format it does not offer) are left alone, so newer profiles
// still open, and each is one warning line when the device starts (`warnings`): a misspelt
// "amdob" would otherwise fill quietly while the tester waited for failures.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hexfit {

// How one format of a network answers its loads and views.
struct AdOutcome {
  enum class Kind {
    Fill,      // loads; a shown video completes when its countdown ends
    Fail,      // every load fails with `message`
    Complete,  // videos: loads, and a view completes when its countdown ends
    Skip,      // videos: loads, and the viewer skips halfway through
  };
  Kind kind = Kind::Fill;
  std::string message;  // the error of a failed load

  bool Loads() const { return kind != Kind::Fail; }
};

struct NetworkProfile {
  AdOutcome banner;
  AdOutcome interstitial;
  AdOutcome video;
  double latency = 0;       // seconds from a load request to its answer
  double videoSeconds = 5;  // how long a test video plays
};

struct DeviceProfile {
  std::map<std::string, std::string> params;
  double paramsDelay = 0;
  std::vector<std::string> packages;
  std::map<std::string, NetworkProfile> networks;
  // How a share ends; none: it never completes.
  enum class Share { Success, Cancel, Error };
  std::optional<Share> share;
  // The base address of the cross-promotion's configuration server; empty when not given.
  std::string promoServer;
  // What the reader left alone, one line each, for the device to say when it starts.
  std::vector<std::string> warnings;

  // The network's entry, or the default one (everything fills at once).
  const NetworkProfile& Network(const std::string& name) const;
};

// The networks the device has an SDK for, by their "ad_provider" names.
inline constexpr const char* kDeviceNetworks[] = {"admob", "fb", "ironsrc", "vg", "sld"};

// Nothing, with a one-line reason in `error`, when the text is not a profile.
std::optional<DeviceProfile> ParseDeviceProfile(const std::string& json, std::string& error);
std::optional<DeviceProfile> ReadDeviceProfile(const std::string& file, std::string& error);

}  // namespace hexfit
