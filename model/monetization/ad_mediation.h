// Mediation over the started networks: which one shows each banner, interstitial and video (a
// weighted draw among those with an ad ready), and the pacing: interstitials on every n-th won
// game after a random delay, rewarded videos up to a cap per run, the switch video after its
// minutes. What may show at all comes from the parsed configuration; without one nothing does.
//
//   banners        DrawBanner, HideBanner, currentBanner
//   interstitials  ShowSmartInterstitial, ShowInterstitial (after DelayShowInterstitial)
//   videos         ShowRewardedVideo, canWatchVideo, IsVideoReady, ShowSwitchMenuVideo
//   pacing         WinsUntilInterstitial, VideosLeftUnderCap, MinutesUntilSwitchVideo
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/monetization/ad_base.h"
#include "model/monetization/switch_video_time.h"
#include "platform/engine/routine.h"

namespace hexfit {

class AdConfig;

class AdMediation {
 public:
  // The parsed configuration; null where there is none (the desktop).
  AdConfig* config = nullptr;
  // Starts a routine on the ad manager's object (the interstitial's random delay).
  std::function<void(Routine)> startRoutine;
  // A line for the debugger's recent events.
  std::function<void(const std::string&)> note;

  // The started networks, in the order of the providers; each is in only once its Init returned.
  std::vector<std::unique_ptr<AdBase>> adList;
  AdBase* currentBanner = nullptr;
  AdBase* currentVideo = nullptr;
  int PopVideoTimes = 0;  // rewarded videos started in this run
  // When the last switch video started; the earliest time until then.
  DateTime lastDT = kMinDateTime;

  // The banner draw among the loaded banners; the one already showing stays.
  void DrawBanner();
  void HideBanner();
  // The page units the banner showing now takes at the bottom of the screen; 0 without one.
  float BottomBannerHeight() const;
  void ShowSmartInterstitial(int times);
  void ShowInterstitial();
  void ShowRewardedVideo();
  // Whether the per-run cap still allows a rewarded video; false without a configuration.
  bool canWatchVideo() const;
  bool IsVideoReady();
  void ShowSwitchMenuVideo();
  void DeleteCurrentVideo();

  // --- pacing, for the debugger
  // Wins from now up to the one that may bring an interstitial, that one included (1: the
  // next win); -1 when none ever does (no interval). A win asks with the number of levels
  // started so far, so it matters whether the next win is of a level already under way on
  // the screen (`gameUnderWay`) or of one still to start.
  int WinsUntilInterstitial(bool gameUnderWay) const;
  // Rewarded videos the cap still lets start in this run: exactly as many as the game will
  // start (a cap of n lets n + 1 through, as the video_cap rule counts).
  int VideosLeftUnderCap() const;
  // ... and how many it lets start in a whole run.
  int VideosPerRun() const;
  // Minutes before a switch video may play again, by the time stored of the last one, and
  // whether the next menu may play one.
  double MinutesUntilSwitchVideo() const;
  bool SwitchVideoDue() const;

 private:
  // The weighted draw over every network; `ready` and `weight` say which may show and how much
  // it weighs, `what` names them in the log lines. The network drawn, or null.
  AdBase* Draw(const std::string& what, const std::function<bool(AdBase&)>& ready,
               int AdBase::*weight);
  Routine DelayShowInterstitial(AdBase* ad);
  Routine DelayShowVideo(AdBase* ad);
  void Note(const std::string& what) const;
  static DateTime Now();
};

}  // namespace hexfit
