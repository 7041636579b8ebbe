// What the share link asks of the share SDK: set up once, then share a link and hear how the
// dialog ended. The completion runs at most once per request, on the main thread.
#pragma once

#include <functional>
#include <string>

namespace hexfit {

class ShareSdk {
 public:
  // An error text (empty when there is none) and whether the player closed the dialog.
  using Completion = std::function<void(const std::string& error, bool cancelled)>;

  virtual ~ShareSdk() = default;
  virtual void Init() = 0;
  virtual void ShareLink(const std::string& contentUrl, Completion completion) = 0;
};

}  // namespace hexfit
