#include "model/engagement/fb_sdk.h"

#include "foundation/app_identity.h"
#include "foundation/game_save_data.h"
#include "foundation/messenger.h"
#include "model/monetization/ad_sdk.h"
#include "model/progression/data_game_gifts.h"
#include "model/progression/data_game_user.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"
#include "platform/services/sdk_provider.h"
#include "platform/services/share_sdk.h"
#include "platform/services/url_opener.h"

namespace hexfit {
namespace {

// Per run, like the bridge: a fresh context starts with the desktop's share.
struct ShareDialogSlot {
  std::shared_ptr<ShareDialog> dialog;
};

// The share SDK of the device (the simulated device's, or a JNI driver's).
class SdkShareDialog final : public ShareDialog {
 public:
  explicit SdkShareDialog(ShareSdk& sdk) : sdk_(sdk) {}
  void Init() override { sdk_.Init(); }
  void ShareLink(const std::string& contentUrl, const std::string&, const std::string&,
                 const std::optional<std::string>&, Completion completion) override {
    sdk_.ShareLink(contentUrl, [completion](const std::string& error, bool cancelled) {
      completion(ShareResult{error, cancelled});
    });
  }

 private:
  ShareSdk& sdk_;
};

void Report(const std::string& value) {
  if (AdSdk* sdk = AdSdk::Instance()) sdk->UmengOnEvent(FBSdk::kShareEvent, value);
}

}  // namespace

DesktopShareDialog::DesktopShareDialog(Opener open) : open_(std::move(open)) {
  if (!open_) open_ = [](std::string_view url) { return OpenUrl(url); };
}

void DesktopShareDialog::Init() {
  LogInfo("Share: no share SDK on this device; shares open in the browser and pay nothing");
}

void DesktopShareDialog::ShareLink(const std::string& contentUrl, const std::string&,
                                   const std::string&, const std::optional<std::string>&,
                                   Completion) {
  // The completion is dropped on purpose: the browser never says whether the player shared.
  if (!open_(kSharePage + EncodeQueryValue(contentUrl))) {
    LogWarning("Share: the share page could not be opened");
  }
}

std::string DesktopShareDialog::EncodeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(ch);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

void FBSdk::UseShareDialog(std::shared_ptr<ShareDialog> dialog) {
  if (!Context::HasCurrent()) return;
  Context::Current().Global<ShareDialogSlot>().dialog = std::move(dialog);
}

void FBSdk::Awake() {
  std::shared_ptr<ShareDialog>& chosen = context().Global<ShareDialogSlot>().dialog;
  if (!chosen) {
    if (ShareSdk* sdk = context().sdks().Share()) {
      chosen = std::make_shared<SdkShareDialog>(*sdk);
    } else {
      chosen = std::make_shared<DesktopShareDialog>();
    }
  }
  dialog_ = chosen;
  if (enableSdk) dialog_->Init();
}

void FBSdk::OnDestroy() {
  Singleton<FBSdk>::OnDestroy();
}

void FBSdk::Share() {
  if (!dialog_) {
    // Only a manager that was never awoken (placed inactive in a scene) gets here.
    LogWarning("FBSdk.Share: no share SDK");
    return;
  }
  AdSdk* sdk = AdSdk::Instance();
  std::string url = sdk ? sdk->GetFbShareUrl() : kAppShareUrl;
  // One request, one outcome: an SDK that answered twice must not pay twice.
  auto answered = std::make_shared<bool>(false);
  dialog_->ShareLink(url, "", "", std::nullopt, [self = Live<FBSdk>(this), answered](
                                                    const ShareResult& result) {
    if (*answered) {
      LogWarning("FB.ShareLink: second result for one share ignored");
      return;
    }
    *answered = true;
    // An SDK may answer after the manager is gone (the app shutting down).
    if (!self) {
      LogWarning("FB.ShareLink: result after the share manager was gone");
      return;
    }
    self->OnShareResult(result);
  });
  Report("Enter");
}

void FBSdk::OnShareResult(const ShareResult& result) {
  if (!result.error.empty()) {
    LogInfo("FB.ShareLink result.Error: " + result.error);
    ShareOnError("ShareLink error!");
  } else if (!result.cancelled) {
    LogInfo("FB.ShareLink success!");
    ShareOnSuccess("ShareLink success!");
  } else {
    LogInfo(std::string("FB.ShareLink result.Cancelled: ") + (result.cancelled ? "True" : "False"));
    ShareOnCancel("ShareLink cancelled!");
  }
}

void FBSdk::ShareOnSuccess(const std::string& msg) {
  LogInfo("ShareOnSuccess msg = " + msg);
  shareSuccess = true;
  PayShareGift();
  Report("Success");
}

int FBSdk::PayShareGift() {
  DataGameUser* user = DataGameUser::Instance();
  if (!user) return 0;
  // Whoever pays the event's gifts must be there to hear this one.
  DataGameGifts::Instance();
  const int before = user->GetDataGameUser().tipGifts;
  {
    // The day of the share and its gift are stored together: a share is never marked
    // rewarded without its hints, nor paid without being marked.
    GameSaveData::Transaction commit;
    user->SetUserShareTime();
    Messenger::Broadcast(DataGameGifts::kGiftsEvent, kShareGift);
  }
  return user->GetDataGameUser().tipGifts - before;
}

void FBSdk::ShareOnCancel(const std::string& msg) {
  LogInfo("ShareOnCancel msg = " + msg);
  Report("Cancel");
}

void FBSdk::ShareOnError(const std::string& msg) {
  LogInfo("ShareOnError msg = " + msg);
}

}  // namespace hexfit
