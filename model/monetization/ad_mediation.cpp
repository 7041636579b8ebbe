/*
 * Chooses which started network shows an ad and decides when one is due. The draws weigh the
 * networks that report an ad loaded, and the pacing compares a win count, a per-run video counter
 * and the time of the last switch video with the configuration's limits. currentBanner and
 * currentVideo are borrowed pointers into adList, which owns the adapters. Interstitials go
 * through startRoutine so that they can wait first, while videos start at once.
 */
#include "model/monetization/ad_mediation.h"

#include <algorithm>

#include "foundation/utils.h"
#include "model/monetization/ad_config.h"
#include "model/monetization/ad_weighted_pick.h"
#include "model/progression/data_statistics.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"

namespace hexfit {

DateTime AdMediation::Now() {
  return Context::Current().clock().Local();
}

void AdMediation::Note(const std::string& what) const {
  if (note) note(what);
}

AdBase* AdMediation::Draw(const std::string& what, const std::function<bool(AdBase&)>& ready,
                          int AdBase::*weight) {
  WeightedPick pick;
  for (auto& ad : adList) {
    const bool loaded = ready(*ad);
    // Networks without a loaded ad are added too, so that the index drawn is also the index in
    // adList. Skipping them would shift the later ones and show the wrong network.
    const int total = pick.Add(loaded, (*ad).*weight);
    LogInfo("ad = " + ad->ToString() + ", " + what + " = " + TrueFalse(loaded) +
            ", priority = " + std::to_string((*ad).*weight) + ", total = " + std::to_string(total));
  }
  const int chosen = pick.Draw("");
  return chosen < 0 ? nullptr : adList[static_cast<size_t>(chosen)].get();
}

void AdMediation::DrawBanner() {
  AdBase* ad = Draw(
      "IsBannerLoaded", [](AdBase& a) { return a.IsBannerLoaded(); }, &AdBase::priorityBanner);
  if (!ad) return;
  const std::string current = currentBanner ? currentBanner->ToString() : std::string();
  // Networks are compared by name; drawing the one already showing leaves its banner untouched
  // instead of hiding and reshowing it.
  if (ad->ToString() == current) return;
  LogInfo("Refresh banner hide current banner");
  if (currentBanner) currentBanner->HideBanner();
  currentBanner = ad;
  Note(ad->ToString() + " banner shown");
  ad->ShowBanner();
}

float AdMediation::BottomBannerHeight() const {
  return currentBanner ? currentBanner->BannerHeightAtBottom() : 0;
}

void AdMediation::HideBanner() {
  if (!currentBanner) return;
  currentBanner->HideBanner();
  // Clearing the pointer drops the bottom height to 0 and lets a later draw show this same network
  // again.
  currentBanner = nullptr;
}

void AdMediation::ShowSmartInterstitial(int times) {
  // With an interval of 3, a count of 6 passes and 7 does not. The test for less than 1 comes
  // first because it also guards the remainder against a zero divisor.
  if (!config || config->showInterval < 1 || times % config->showInterval != 0) return;
  struct Entry {
    AdBase* ad;
    bool video;
  };
  std::vector<Entry> entries;
  WeightedPick pick;
  for (auto& ad : adList) {
    const bool interstitial = ad->IsInterstitalLoaded();
    const bool video = ad->IsVideoLoaded();
    LogInfo("ShowSmartInterstitial ad: " + ad->ToString() + ", IsInterstitalLoaded: " +
            TrueFalse(interstitial) + ", IsVideoLoaded: " + TrueFalse(video));
    // A network may enter twice, once per kind of ad, so the drawn index refers to entries and not
    // to adList. Each Add must stay paired with its push_back.
    if (config->showInterstitial && interstitial) {
      pick.Add(true, ad->priorityInterstitial);
      entries.push_back({ad.get(), false});
    }
    if (config->showVideo && video) {
      pick.Add(true, ad->priorityVideo);
      entries.push_back({ad.get(), true});
    }
  }
  const int chosen = pick.Draw("ShowSmartInterstitial ");
  if (chosen < 0) return;
  const Entry& e = entries[static_cast<size_t>(chosen)];
  Note("smart interstitial: " + e.ad->ToString() + (e.video ? " video" : " interstitial"));
  if (e.video) {
    e.ad->ShowVideo();
  } else if (startRoutine) {
    startRoutine(DelayShowInterstitial(e.ad));
  }
}

void AdMediation::ShowInterstitial() {
  if (!config) return;
  AdBase* ad = Draw(
      "IsInterstitalLoaded", [](AdBase& a) { return a.IsInterstitalLoaded(); },
      &AdBase::priorityInterstitial);
  if (ad && startRoutine) startRoutine(DelayShowInterstitial(ad));
}

Routine AdMediation::DelayShowInterstitial(AdBase* ad) {
  // Both callers have checked config before starting this. Without a delay it still yields one
  // frame, so the ad never opens inside the caller's own call.
  if (config->delay <= 0) {
    co_await NextFrame();
  } else {
    co_await WaitSeconds(Utils::GetRandomInt(config->delay));
  }
  ad->ShowInterstitial();
}

Routine AdMediation::DelayShowVideo(AdBase* ad) {
  co_await WaitSeconds(Utils::GetRandomInt(2));
  ad->ShowVideo();
}

void AdMediation::ShowRewardedVideo() {
  if (!config) {
    LogInfo("adConfg.showRewardedVideo: False\n adConfg.showVideoTimes: 0");
    return;
  }
  LogInfo(std::string("adConfg.showRewardedVideo: ") + TrueFalse(config->showRewardedVideo) +
          "\n adConfg.showVideoTimes: " + std::to_string(config->showVideoTimes));
  if (!config->showRewardedVideo || PopVideoTimes > config->showVideoTimes) return;
  AdBase* ad = Draw(
      "IsVideoLoaded", [](AdBase& a) { return a.IsVideoLoaded(); }, &AdBase::priorityVideo);
  if (!ad) return;
  currentVideo = ad;
  // Cleared before the show, so that a finish left over from an earlier viewing cannot count for
  // this one.
  currentVideo->videoFinish = false;
  Note("rewarded video: " + currentVideo->ToString());
  currentVideo->ShowRewardedVideo();
  ++PopVideoTimes;
}

bool AdMediation::canWatchVideo() const {
  // Without a configuration no video can come, so the player is told so.
  return config && config->showVideoTimes >= PopVideoTimes;
}

bool AdMediation::IsVideoReady() {
  for (auto& ad : adList) {
    if (ad->IsVideoLoaded()) return true;
  }
  return false;
}

void AdMediation::ShowSwitchMenuVideo() {
  if (!config) return;
  LogInfo(std::string("Enter ShowSwitchMenuVideo\nSwitch = ") + TrueFalse(config->showVideo));
  // The stored time replaces the one in memory, so the wait carries over from an earlier run.
  if (std::optional<DateTime> stored = ReadLastDT()) lastDT = *stored;
  if (!(MinutesBetween(lastDT, Now()) > config->menuVideoInterval) || !config->showVideo ||
      !IsVideoReady()) {
    return;
  }
  lastDT = Now();
  WriteLastDT(lastDT);
  Note("switch video");
  ShowRewardedVideo();
}

void AdMediation::DeleteCurrentVideo() {
  if (!currentVideo) return;
  currentVideo->videoFinish = false;
  currentVideo = nullptr;
}

int AdMediation::WinsUntilInterstitial(bool gameUnderWay) const {
  if (!config || config->showInterval < 1) return -1;
  DataStatistics* stats = DataStatistics::Existing();
  const int started = stats ? stats->playTimes() : 0;
  // The count the next win asks with: this level's, or the next level's once it starts.
  const int next = gameUnderWay ? started : started + 1;
  const int r = next % config->showInterval;
  // With an interval of 3 and 4 levels started, a win of the level under way asks with 4: the
  // remainder is 1, and 1 + 2 gives the third win, which asks with 6. Between levels the next win
  // asks with 5, which gives 2.
  return 1 + (r == 0 ? 0 : config->showInterval - r);
}

int AdMediation::VideosLeftUnderCap() const {
  if (!config) return 0;
  // With a cap of 3 and 2 videos started, 4 - 2 leaves 2.
  return std::max(0, VideosPerRun() - PopVideoTimes);
}

int AdMediation::VideosPerRun() const {
  // A video may start while PopVideoTimes <= showVideoTimes.
  return config ? std::max(0, config->showVideoTimes + 1) : 0;
}

double AdMediation::MinutesUntilSwitchVideo() const {
  if (!config) return 0;
  const double passed = MinutesBetween(ReadLastDT().value_or(lastDT), Now());
  // With an interval of 10 and 4 minutes passed this gives 6. At exactly 10 it gives 0 although
  // SwitchVideoDue is still false.
  return std::max(0.0, config->menuVideoInterval - passed);
}

bool AdMediation::SwitchVideoDue() const {
  // Once more than the interval has passed, not at the interval itself.
  return config && MinutesBetween(ReadLastDT().value_or(lastDT), Now()) > config->menuVideoInterval;
}

}  // namespace hexfit
