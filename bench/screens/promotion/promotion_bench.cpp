// Cross-promotion's pictures on their way to the screen: decoding a downloaded portrait picture
// (done on the picture thread, never in a frame), the frames of the promotion window from the
// moment it is asked for until its picture shows and has faded in, logic only or drawn as well
// (the reported time is the longest of those frames, to set beside a frame's 16.7 ms and the
// software renderer's goal of 8 ms; `frames` counts those before the picture shows), the same
// for a picture shown again a while later, and the time from the start of
// the fetch until every picture of a configuration of five apps is on hand, with an empty cache
// and with the one a first run left (`picture_requests` says what each asked the server for).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/bench_folder.h"
#include "bench/support/bench_main_scene.h"
#include "bench/support/software_target.h"
#include "model/promotion/self_ad.h"
#include "model/promotion/self_ad_define.h"
#include "platform/engine/context.h"
#include "platform/engine/font_library.h"
#include "platform/engine/scene_renderer.h"
#include "platform/services/files.h"
#include "platform/services/picture.h"
#include "screens/promotion/self_ad_interstitial.h"
#include "screens/shell/ui_control.h"

namespace hexfit {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kPictureWidth = 540;  // the sample promotion's portrait pictures
constexpr int kPictureHeight = 960;

// A portrait picture that compresses about as well as a drawn one: a gradient with grain.
const fs::path& PictureFile() {
  static const fs::path file = [] {
    Picture p{kPictureWidth, kPictureHeight,
              std::vector<uint8_t>(static_cast<size_t>(kPictureWidth) * kPictureHeight * 4)};
    uint32_t noise = 12345;
    for (int y = 0; y < kPictureHeight; ++y) {
      for (int x = 0; x < kPictureWidth; ++x) {
        noise = noise * 1103515245u + 12345u;
        const int grain = static_cast<int>((noise >> 16) & 15);
        uint8_t* px = &p.rgba[(static_cast<size_t>(y) * kPictureWidth + x) * 4];
        px[0] = static_cast<uint8_t>(40 + y * 150 / kPictureHeight + grain);
        px[1] = static_cast<uint8_t>(30 + x * 120 / kPictureWidth + grain);
        px[2] = static_cast<uint8_t>(160 - y * 90 / kPictureHeight + grain);
        px[3] = 255;
      }
    }
    const fs::path out = bench::BenchFolder("promotion") / "portrait.png";
    if (!SavePng(p, out)) std::abort();
    return out;
  }();
  return file;
}

std::vector<uint8_t> PictureBytes() {
  static const std::vector<uint8_t> bytes = [] {
    std::optional<std::vector<uint8_t>> b = ReadFileBytes(PictureFile());
    if (!b) std::abort();
    return *b;
  }();
  return bytes;
}

void BM_DecodePromotionPicture(benchmark::State& state) {
  const std::vector<uint8_t> bytes = PictureBytes();
  for (auto _ : state) {
    std::string error;
    benchmark::DoNotOptimize(DecodePicture(bytes, error));
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_DecodePromotionPicture)->Unit(benchmark::kMillisecond);

// Steps one frame; answers how long it took, in milliseconds.
double TimedStep(Context& ctx) {
  const Clock::time_point start = Clock::now();
  ctx.Step(1.0 / 60);
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One showing of the promotion window with `file`'s picture: from the ask until the picture
// shows, then its fade-in and a few frames with it up; then closed. Answers false when the
// picture did not show. `worst` is the longest frame of all of them, `upMs` the frame after
// the fade, `frames` counts the frames until the picture showed.
bool ShowOnce(Context& ctx, UIControl& control, const fs::path& file, double& worst, double& upMs,
              int& frames) {
  SelfAdUnit unit{"p.png", "market://details?id=com.velmar.bench&x=1", file.string()};
  bool closed = false;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
  control.ShowPromotion(unit, [&closed] { closed = true; });
  auto* window = dynamic_cast<SelfAdInterstitial*>(control.uiAdInterstitial);
  if (!window) return false;
  while (!window->pictureShown() && Clock::now() < deadline) {
    worst = std::max(worst, TimedStep(ctx));
    ++frames;
    // A frame's worth of real time for the picture thread, as a window's frames give it.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!window->pictureShown()) return false;
  // The fade (0.2 s), then the window as it stays.
  for (int i = 0; i < 15; ++i) worst = std::max(worst, TimedStep(ctx));
  upMs = TimedStep(ctx);
  worst = std::max(worst, upMs);
  window->CloseAd();
  for (int i = 0; i < 30 && !closed; ++i) ctx.Step(1.0 / 60);
  return true;
}

// The promotion window asked for a picture it has never shown (a new file each time, as a
// fresh download is), until the picture shows and has faded in; then closed again. With
// `drawn`, every frame is also drawn by the software renderer, so the frame that shows the
// picture makes its sized copy. The reported time is the longest frame of a showing.
void BM_PromotionWindowUntilShown(benchmark::State& state) {
  Context ctx;
  UIControl& control = bench::BuildBareMainScene(ctx, 1);
  std::optional<SoftwareFrames> drawn;
  if (state.range(0) == 1) drawn.emplace(ctx);
  const fs::path folder = bench::BenchFolder("promotion") / "shown";
  fs::create_directories(folder);
  int n = 0;
  int frames = 0;
  double worstMs = 0;
  double upMs = 0;
  // For comparison: a frame of the scene with every panel put away, as the window finds it.
  double bareMs = 0;
  for (int i = 0; i < 10; ++i) bareMs += TimedStep(ctx) / 10;
  for (auto _ : state) {
    const fs::path file = folder / ("p" + std::to_string(++n) + ".png");
    fs::copy_file(PictureFile(), file, fs::copy_options::overwrite_existing);
    double worst = 0, up = 0;
    if (!ShowOnce(ctx, control, file, worst, up, frames)) {
      state.SkipWithError("the picture did not show");
      break;
    }
    state.SetIterationTime(worst / 1000);
    worstMs = std::max(worstMs, worst);
    upMs += up;
    std::error_code ignored;
    fs::remove(file, ignored);
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["worst_ms"] = worstMs;
  state.counters["bare_frame_ms"] = bareMs;
  state.counters["shown_frame_ms"] = benchmark::Counter(upMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PromotionWindowUntilShown)
    ->ArgName("drawn")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The same picture shown again after 15 s of other frames (promotions come minutes apart), in
// the software renderer: the reported time is the longest frame of the second showing.
void BM_PromotionShownAgain(benchmark::State& state) {
  Context ctx;
  UIControl& control = bench::BuildBareMainScene(ctx, 1);
  SoftwareFrames drawn(ctx);
  const fs::path folder = bench::BenchFolder("promotion") / "again";
  fs::create_directories(folder);
  int n = 0, frames = 0;
  double worstMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path file = folder / ("q" + std::to_string(++n) + ".png");
    fs::copy_file(PictureFile(), file, fs::copy_options::overwrite_existing);
    double first = 0, up = 0;
    bool ok = ShowOnce(ctx, control, file, first, up, frames);
    for (int i = 0; ok && i < 60 * 15; ++i) ctx.Step(1.0 / 60);
    state.ResumeTiming();
    double worst = 0;
    if (!ok || !ShowOnce(ctx, control, file, worst, up, frames)) {
      state.SkipWithError("the picture did not show");
      break;
    }
    state.SetIterationTime(worst / 1000);
    worstMs = std::max(worstMs, worst);
  }
  state.counters["worst_ms"] = worstMs;
}
BENCHMARK(BM_PromotionShownAgain)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// A configuration server of five apps, seven pictures and six icons, counting the picture
// requests it answers.
struct PromotionServer {
  httplib::Server server;
  int port = 0;
  std::thread thread;
  std::atomic<int> pictureRequests{0};

  PromotionServer() {
    std::string apps;
    std::string icons = R"("any.png")";
    for (int a = 1; a <= 5; ++a) {
      const std::string id = "com.velmar.bench" + std::to_string(a);
      const std::string pictures =
          a <= 2 ? R"(")" + id + R"(_1.png,2", ")" + id + R"(_2.png")" : R"(")" + id + R"(_1.png")";
      apps += std::string(a > 1 ? "," : "") + R"({"id": ")" + id +
              R"(", "priority": 1, "reward": 3, )" +
              R"("title": "Bench", "desc": "A game", "url": "market://details?id=)" + id +
              R"(", "portrait_pic": [)" + pictures + "]}";
      icons += R"(, ")" + id + R"(.png,1,)" + id + R"(")";
    }
    const std::string config =
        R"({"show": "true", "icon": [)" + icons + R"(], "app": [)" + apps + "]}";
    server.Get("/remote_config/conf/com.velmar.hexfit.conf",
               [config](const httplib::Request&, httplib::Response& r) {
                 r.set_content(config, "application/json");
               });
    const std::vector<uint8_t> png = PictureBytes();
    const std::string body(png.begin(), png.end());
    server.Get(R"(/remote_config/(icon|pic)/.+)",
               [this, body](const httplib::Request&, httplib::Response& r) {
                 ++pictureRequests;
                 r.set_content(body, "image/png");
               });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~PromotionServer() {
    server.stop();
    thread.join();
  }
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
};

bool AllPicturesOnHand(const SelfAd& ad) {
  if (ad.selfAdUnitList.size() < 5) return false;
  for (const SelfAdUnitData& app : ad.selfAdUnitList) {
    for (const SelfAdUnitAsset& a : app.assetsPortrait) {
      if (!a.isLoaded) return false;
    }
  }
  return true;
}

void BM_PromotionReady(benchmark::State& state) {
  const bool warm = state.range(0) == 1;
  PromotionServer server;
  const fs::path data = bench::BenchFolder("promotion") / (warm ? "warm" : "cold");
  double worstMs = 0;
  int requests = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignored;
    if (!warm || runs == 0) fs::remove_all(data, ignored);
    fs::create_directories(data);
    if (warm && runs == 0) {
      // The first run that fills the cache is not measured.
      Context first;
      first.dataFolder = data;
      SelfAdDefine::SetServer(first, server.Base());
      SelfAd& ad = *SelfAd::Instance();
      ad.Init("");
      for (int i = 0; i < 60 * 30 && !AllPicturesOnHand(ad); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        first.Step(1.0 / 60);
      }
    }
    const int before = server.pictureRequests;
    state.ResumeTiming();
    Context ctx;
    ctx.dataFolder = data;
    SelfAdDefine::SetServer(ctx, server.Base());
    SelfAd& ad = *SelfAd::Instance();
    ad.Init("");
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    while (!AllPicturesOnHand(ad) && Clock::now() < deadline) {
      const Clock::time_point start = Clock::now();
      ctx.Step(1.0 / 60);
      worstMs = std::max(worstMs,
                         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!AllPicturesOnHand(ad)) {
      state.SkipWithError("the pictures did not come");
      break;
    }
    requests += server.pictureRequests - before;
    ++runs;
  }
  state.counters["picture_requests"] = runs ? static_cast<double>(requests) / runs : 0;
  state.counters["worst_frame_ms"] = worstMs;
}
BENCHMARK(BM_PromotionReady)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace hexfit
