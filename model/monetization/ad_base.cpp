/*
 * Carries the part of an ad adapter that does not depend on the network: set-up from the
 * configuration, load bookkeeping and event reporting. Init stores the callback, takes over
 * weights and ids, and starts the requests that the configuration switches on. An adapter then
 * reports each answer through the LoadSucceeded and LoadFailed helpers, which update flags, state
 * and timing before they raise the event, so a handler sees the new state.
 */
#include "model/monetization/ad_base.h"

#include "foundation/utils.h"
#include "model/monetization/ad_config.h"
#include "model/monetization/ad_host.h"
#include "platform/engine/context.h"
#include "platform/services/log.h"

namespace hexfit {

const char* TrueFalse(bool b) {
  return b ? "True" : "False";
}

const char* AdBase::EventName(AdEvent e) {
  switch (e) {
    case AdEvent::banner_loaded:
      return "banner_loaded";
    case AdEvent::banner_failed:
      return "banner_failed";
    case AdEvent::interstitial_loaded:
      return "interstitial_loaded";
    case AdEvent::interstitial_failed:
      return "interstitial_failed";
    case AdEvent::interstitial_opened:
      return "interstitial_opened";
    case AdEvent::interstitial_closed:
      return "interstitial_closed";
  }
  return "?";
}

const char* AdBase::StateName(LoadState s) {
  switch (s) {
    case LoadState::notRequested:
      return "not requested";
    case LoadState::loading:
      return "loading";
    case LoadState::loaded:
      return "loaded";
    case LoadState::failed:
      return "failed";
  }
  return "?";
}

AdBase::AdBase() = default;
AdBase::~AdBase() = default;

SdkProvider& AdBase::Sdks() {
  return Context::Current().sdks();
}

void AdBase::Note(const std::string& what) const {
  if (host) host->NoteAdEvent(ToString() + " " + what);
}

void AdBase::Init(GameObject* go, AdConfig* conf, EventCallback callback) {
  // Stored before the requests below, so that an answer to one of them finds its handler.
  eventCallback = std::move(callback);
  bannerFailedTimes = interstitialFailedTimes = 0;
  bannerLoaded = interstitialLoaded = videoFinish = false;
  goParent = go;
  adConf = conf;
  // Without a configuration the adapter is reset but requests nothing.
  if (!conf) return;
  GetPriority(conf);
  // Looked up by ToString, which the base leaves empty, so the adapter's override decides whose
  // settings it gets.
  const AdNetworkConf net = conf->Network(ToString());
  // An id the configuration leaves empty keeps the one the adapter has.
  if (!net.idBanner.empty()) idBanner = net.idBanner;
  if (!net.idInterstitail.empty()) idInterstitail = net.idInterstitail;
  if (!net.idVideo.empty()) idVideo = net.idVideo;
  LogInfo(std::string("conf.showBanner: ") + TrueFalse(conf->showBanner) +
          "\nconf.showInterstitial: " + TrueFalse(conf->showInterstitial) +
          "\nconf.showVideo: " + TrueFalse(conf->showVideo) +
          "\nconf.showRewardedVideo: " + TrueFalse(conf->showRewardedVideo));
  if (conf->showBanner) RequestBanner();
  if (conf->showInterstitial) RequestInterstitial();
  // Both kinds of video share one request, so either switch is enough.
  if (conf->showVideo || conf->showRewardedVideo) RequestVideo();
}

void AdBase::SafeCallback(AdEvent adEvent) {
  Note(EventName(adEvent));
  if (eventCallback) {
    // The handler may replace or clear eventCallback while it runs; the copy keeps the function
    // being executed alive.
    EventCallback callback = eventCallback;
    callback(*this, adEvent);
  }
}

void AdBase::GetPriority(AdConfig* conf) {
  const std::string name = ToString();
  const AdNetworkConf net = conf->Network(name);
  // Unlike the ids in Init, the weights are overwritten whatever the configuration holds.
  priorityBanner = net.priorityBanner;
  priorityInterstitial = net.priorityInterstitial;
  priorityVideo = net.priorityVideo;
  LogInfo("GetPriority " + name + " priorityBanner = " + std::to_string(priorityBanner) +
          ", priorityInterstitial = " + std::to_string(priorityInterstitial) +
          " priorityVideo = " + std::to_string(priorityVideo));
}

void AdBase::MarkLoading(LoadState& state, LoadRecord& record) {
  state = LoadState::loading;
  record.askedAt = Context::Current().time();
}

void AdBase::MarkUsedUp(LoadState& state, LoadRecord& record) {
  state = LoadState::loading;
  // With no request time, the coming answer leaves the last measured latency as it is.
  record.askedAt = -1;
}

namespace {

void Answered(AdBase::LoadRecord& record) {
  // An answer is timed once: asked at 12.0 and answered at 14.5 gives 2.5 seconds, and a second
  // answer without a new request keeps that.
  if (record.askedAt < 0) return;
  record.latency = Context::Current().time() - record.askedAt;
  record.askedAt = -1;
}

}  // namespace

void AdBase::MarkLoaded(LoadState& state, LoadRecord& record) {
  state = LoadState::loaded;
  Answered(record);
}

void AdBase::MarkFailed(LoadState& state, LoadRecord& record, const std::string& error) {
  state = LoadState::failed;
  Answered(record);
  // MarkLoaded does not clear this, so the debugger can still show the last error after a later
  // success.
  record.lastError = error;
}

void AdBase::BannerLoadSucceeded() {
  bannerFailedTimes = 0;
  bannerLoaded = true;
  MarkLoaded(bannerState, bannerLoad);
  // Hidden before the event goes out; the other way round, it would undo a ShowBanner made by the
  // handler.
  HideBanner();
  SafeCallback(AdEvent::banner_loaded);
}

void AdBase::BannerLoadFailed(const std::string& logLine, const std::string& error) {
  LogInfo(logLine);
  bannerLoaded = false;
  // Comes before the new request, which may set the state to loading; marking the failure
  // afterwards would overwrite that.
  MarkFailed(bannerState, bannerLoad, error);
  if (bannerFailedTimes < maxRetryTimes) RequestBanner();
  ++bannerFailedTimes;
  // Raised for retried failures too, so the handler may find the next load already under way.
  SafeCallback(AdEvent::banner_failed);
}

void AdBase::InterstitialLoadSucceeded() {
  interstitialFailedTimes = 0;
  // Nothing to hide here, unlike a banner: the flag and the event are enough.
  interstitialLoaded = true;
  MarkLoaded(interstitialState, interstitialLoad);
  SafeCallback(AdEvent::interstitial_loaded);
}

void AdBase::InterstitialLoadFailed(const std::string& logLine, const std::string& error) {
  LogInfo(logLine);
  interstitialLoaded = false;
  MarkFailed(interstitialState, interstitialLoad, error);
  // The count is tested before it goes up: failures that find 0, 1 or 2 ask again, and one that
  // finds 3 does not. A success sets it back to 0 and so allows the full number of retries again.
  if (interstitialFailedTimes < maxRetryTimes) RequestInterstitial();
  ++interstitialFailedTimes;
  SafeCallback(AdEvent::interstitial_failed);
}

}  // namespace hexfit
