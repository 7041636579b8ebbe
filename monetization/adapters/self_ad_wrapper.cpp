#include "monetization/adapters/self_ad_wrapper.h"

#include "monetization/ad_config.h"
#include "platform/services/log.h"

namespace hexfit {

void SelfAdWrapper::Init(GameObject* go, AdConfig* conf, EventCallback callback) {
  if (conf) {
    AdBase::Init(go, conf, std::move(callback));
    ParamList opts = conf->GetOwnOpts();
    const std::string* url = AdConfig::LastMatch(opts, "conf");
    confUrl = url ? *url : "";
  }
  canvasGo = go;
  LogInfo("SelfAdWrapper: cross-promotion is not part of this version; its configuration '" +
          confUrl + "' is not fetched");
}

void SelfAdWrapper::ChangeParent(GameObject* go) {
  AdBase::ChangeParent(go);
  canvasGo = go;
}

void SelfAdWrapper::ShowBanner() {
  LogInfo("SelfAdWrapper ShowBanner");
}

void SelfAdWrapper::HideBanner() {
  LogInfo("SelfAdWrapper ShowBanner");
}

void SelfAdWrapper::ShowInterstitial() {
  LogInfo("SelfAdWrapper ShowInterstitial");
  // Cross-promotion would pick an app's landscape picture here; it has none to give.
  ShowInterstitial(nullptr);
}

void SelfAdWrapper::ShowInterstitial(const SelfAdUnit* adUnit) {
  // The promotion window comes with cross-promotion's own dialog template, not there yet.
  LogInfo("uiInterstitial == null create one!");
  if (!adUnit) {
    LogInfo("adUnit == null!!!!");
    return;
  }
}

}  // namespace hexfit
