// The share link. The player shares the game's link through a share dialog; a completed share
// marks today as the share day, which hides the share offers until the day of the month
// changes, and pays two hints through "GET_GIFTS" (DataGameGifts pays them), in one commit.
//
//   FBSdk::Instance()->Share();   // made on the first share of the run
//
// The share SDK itself sits behind ShareDialog so that a platform with one plugs it in before
// the first share (FBSdk::UseShareDialog); a device whose SDK provider has a share SDK is used
// next. Without either, DesktopShareDialog opens the share page
// in the browser; the game never hears back from it, so such a share pays nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace hexfit {

// How a share ended: an error text (empty when there is none) and whether the player closed
// the dialog without sharing.
struct ShareResult {
  std::string error;
  bool cancelled = false;
};

class ShareDialog {
 public:
  using Completion = std::function<void(const ShareResult&)>;

  virtual ~ShareDialog() = default;
  // Default settings; called once, before the first share request.
  virtual void Init() = 0;
  // `completion` is to be called at most once per request, on the game thread (between or
  // inside frames, never from a thread of the SDK's own).
  virtual void ShareLink(const std::string& contentUrl, const std::string& title,
                         const std::string& description,
                         const std::optional<std::string>& pictureUrl, Completion completion) = 0;
};

// The desktop's share: the web share page for the link, opened by the desktop's handler. It
// reports nothing back, so its requests stay open for the rest of the run.
class DesktopShareDialog final : public ShareDialog {
 public:
  static constexpr const char* kSharePage = "https://www.facebook.com/sharer/sharer.php?u=";
  using Opener = std::function<bool(std::string_view)>;

  // `open` starts the handler for an address; OpenUrl unless a test gives its own.
  explicit DesktopShareDialog(Opener open = nullptr);
  void Init() override;
  void ShareLink(const std::string& contentUrl, const std::string& title,
                 const std::string& description, const std::optional<std::string>& pictureUrl,
                 Completion completion) override;

  // Every byte outside the unreserved set as %XX, so the link stays one query value whatever
  // the remote configuration put in it.
  static std::string EncodeQueryValue(std::string_view text);

 private:
  Opener open_;
};

class FBSdk : public Singleton<FBSdk> {
  HEXFIT_COMPONENT(FBSdk)
 public:
  static constexpr const char* kShareEvent = "FaceBookShare";
  static constexpr int kShareGift = 2;

  bool enableSdk = true;      // whether the share SDK is initialised when the manager is made
  bool shareSuccess = false;  // a share of this run has completed

  // The share SDK of this run, taken by the manager when it is made (the first share); until
  // then, or when none is given, the desktop's is used.
  static void UseShareDialog(std::shared_ptr<ShareDialog> dialog);

  void Share();
  void ShareOnSuccess(const std::string& msg);
  void ShareOnCancel(const std::string& msg);
  void ShareOnError(const std::string& msg);
  // The share day and the share's gift, in one commit: answers the hints paid.
  int PayShareGift();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShareResult(const ShareResult& result);
  std::shared_ptr<ShareDialog> dialog_;
};

}  // namespace hexfit
