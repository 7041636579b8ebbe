// The SDKs of the outside services the game talks to besides the Android bridge: the ad
// networks and the share dialog. The runtime context holds one provider; the desktop's has none
// of them (every getter answers nullptr), so the adapters find no SDK and nothing ever loads.
// A device driver (JNI on Android, the simulated device off it) installs a provider that has.
#pragma once

namespace hexfit {

class AdmobSdk;
class AudienceNetworkSdk;
class IronSourceAgent;
class VungleSdk;
class SlateAdsSdk;
class ShareSdk;

class SdkProvider {
 public:
  virtual ~SdkProvider() = default;
  virtual AdmobSdk* Admob() { return nullptr; }
  virtual AudienceNetworkSdk* AudienceNetwork() { return nullptr; }
  virtual IronSourceAgent* IronSource() { return nullptr; }
  virtual VungleSdk* Vungle() { return nullptr; }
  virtual SlateAdsSdk* SlateAds() { return nullptr; }
  virtual ShareSdk* Share() { return nullptr; }
};

}  // namespace hexfit
