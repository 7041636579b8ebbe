// What the adapter of the engine vendor's video ad service asks of it: whether the platform has
// it, start-up with the game id (in test mode), whether a video is ready, and showing one in a
// placement with a callback that says how the view ended; and notifications of ads becoming
// ready or failing to load. Callbacks follow the rules of admob_sdk.h.
#pragma once

#include <functional>
#include <string>

namespace hexfit {

enum class SlateShowResult { Finished, Skipped, Failed };

class SlateAdsSdk {
 public:
  virtual ~SlateAdsSdk() = default;
  // A placement has an ad ready; an ad could not be loaded.
  std::function<void(const std::string& placement)> onReady;
  std::function<void(const std::string& message)> onError;
  virtual bool IsSupported() = 0;
  virtual bool IsInitialized() = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady() = 0;
  virtual void Show(const std::string& placement,
                    std::function<void(SlateShowResult result)> resultCallback) = 0;
};

}  // namespace hexfit
