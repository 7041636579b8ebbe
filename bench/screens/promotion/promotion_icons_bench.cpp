// Cross-promotion's icons arriving while the game is drawn: the whole game on a simulated device
// with the "own" network, every frame drawn by the software renderer, six icons of `side`
// pixels a side served by a local server. Two phases, each reported as its longest frame (to
// set beside a frame's 16.7 ms, and the 20 ms no frame may take): the home while the icons are
// fetched, checked and put up on its gift icon (`home_worst_ms`), and the more-games list from
// the frame it is asked for until every row shows its icon (`list_worst_ms`). Icons of 512 are
// the largest the game takes; 4096 ones are refused on the picture thread, so no frame sees
// them at all. `idle_worst_ms` is the longest of 60 frames of the same home once nothing arrives.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/bench_folder.h"
#include "bench/support/bench_main_scene.h"
#include "bench/support/software_target.h"
#include "model/promotion/ad_reward_board.h"
#include "model/promotion/asset_downloader.h"
#include "model/promotion/self_ad.h"
#include "model/promotion/self_ad_define.h"
#include "platform/device/simulated_device.h"
#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/graphic.h"
#include "platform/services/files.h"
#include "platform/services/picture.h"
#include "screens/promotion/ui_more.h"
#include "screens/promotion/ui_more_list_item.h"
#include "screens/rewards/ui_gift_icon.h"
#include "screens/shell/ui_control.h"
#include "uikit/navigator.h"

namespace hexfit {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kApps = 6;

// An icon that compresses about as well as a drawn one: a gradient with grain.
std::string IconBytes(int side) {
  Picture p{side, side, std::vector<uint8_t>(static_cast<size_t>(side) * side * 4)};
  uint32_t noise = 777;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      noise = noise * 1103515245u + 12345u;
      const int grain = static_cast<int>((noise >> 16) & 15);
      uint8_t* px = &p.rgba[(static_cast<size_t>(y) * side + x) * 4];
      px[0] = static_cast<uint8_t>(60 + y * 120 / side + grain);
      px[1] = static_cast<uint8_t>(40 + x * 150 / side + grain);
      px[2] = static_cast<uint8_t>(180 - y * 60 / side + grain);
      px[3] = 255;
    }
  }
  const fs::path file =
      bench::BenchFolder("promotion-icons") / ("icon" + std::to_string(side) + ".png");
  if (!SavePng(p, file)) std::abort();
  std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(file);
  if (!bytes) std::abort();
  return std::string(bytes->begin(), bytes->end());
}

// Six apps, one small picture and one icon each, and the start-up check answering 0.
struct IconServer {
  httplib::Server server;
  int port = 0;
  std::thread thread;

  explicit IconServer(int side) {
    std::string apps, icons;
    for (int a = 1; a <= kApps; ++a) {
      const std::string id = "com.velmar.icons" + std::to_string(a);
      apps += std::string(a > 1 ? "," : "") + R"({"id": ")" + id +
              R"(", "priority": 1, "reward": 3, "title": "Game )" + std::to_string(a) +
              R"(", "desc": "A game", "url": "market://details?id=)" + id +
              R"(", "portrait_pic": [")" + id + R"(.png"]})";
      icons += std::string(a > 1 ? "," : "") + R"(")" + id + R"(_icon.png,1,)" + id + R"(")";
    }
    const std::string config =
        R"({"show": "true", "icon": [)" + icons + R"(], "app": [)" + apps + "]}";
    server.Get("/check", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("0", "text/plain");
    });
    server.Get("/remote_config/conf/com.velmar.hexfit.conf",
               [config](const httplib::Request&, httplib::Response& r) {
                 r.set_content(config, "application/json");
               });
    const std::string icon = IconBytes(side);
    const std::string picture = IconBytes(96);
    server.Get(R"(/remote_config/icon/.+)", [icon](const httplib::Request&, httplib::Response& r) {
      r.set_content(icon, "image/png");
    });
    server.Get(R"(/remote_config/pic/.+)",
               [picture](const httplib::Request&, httplib::Response& r) {
                 r.set_content(picture, "image/png");
               });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
  }
  ~IconServer() {
    server.stop();
    thread.join();
  }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
  }
};

DeviceProfile OwnOnly(const IconServer& server) {
  DeviceProfile p;
  p.params = {{"ad_provider", "own=1"},
              {"ad_opts", "banner_on=0;full_on=1;video_on=0;rewardedvideo_on=0"},
              {"full_opts", "own_f=100"},
              {"full_opts_extra", "times=1;delay=0"},
              {"ip_filter", "exe=1;check=" + server.Url("/check")}};
  return p;
}

// Every icon fetched and checked (kept or refused), and the board built.
bool IconsSettled() {
  SelfAd* ad = SelfAd::Existing();
  AdRewardBoard* board = AdRewardBoard::Existing();
  AssetDownloader* downloader = AssetDownloader::Existing();
  return ad && ad->selfAdIconList.size() == kApps && board && board->inited && downloader &&
         !downloader->isRunning && downloader->taskList.empty() && downloader->storing() == 0;
}

bool Shows(const Image* image, int side) {
  return image && image->sprite && image->sprite->width == side;
}

// Steps drawn frames, at least one, until `done` (or ten seconds), a little real time after
// each for the server and the picture thread; the longest frame in milliseconds, or -1 when it
// never held.
double WorstFrameUntil(Context& ctx, const std::function<bool()>& done) {
  double worst = 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
  do {
    if (Clock::now() > deadline) return -1;
    const Clock::time_point start = Clock::now();
    ctx.Step(1.0 / 60);
    worst =
        std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (!done());
  return worst;
}

void BM_IconsArriving(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const bool taken = side <= kMostIconSide;
  IconServer server(side);
  double homeWorst = 0, listWorst = 0, idleWorst = 0;
  int runs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path data = bench::BenchFolder("promotion-icons") / ("run" + std::to_string(runs));
    std::error_code ignored;
    fs::remove_all(data, ignored);
    fs::create_directories(data);
    double home = 0, list = 0;
    {
      Context ctx;
      ctx.dataFolder = data;
      SelfAdDefine::SetServer(ctx, server.Url("/"));
      std::shared_ptr<SimulatedDevice> device = SimulatedDevice::Install(ctx, OwnOnly(server));
      UIControl& control = bench::BuildBareMainScene(ctx, 1);
      SoftwareFrames drawn(ctx);
      Navigator::Current()->Show(Panel::home, false, nullptr, nullptr);
      auto* gift = ctx.FindPath("UIHome/UIGiftIcon")->GetComponent<UIGiftIcon>();
      // The start (the gate, the configuration's fetch) is not what is measured: from the
      // frame the icons are asked for until they are all there and the gift icon shows one.
      if (WorstFrameUntil(ctx, [] {
            SelfAd* ad = SelfAd::Existing();
            return ad && !ad->selfAdIconList.empty();
          }) < 0) {
        state.SkipWithError("the configuration did not come");
        break;
      }
      state.ResumeTiming();
      home = WorstFrameUntil(
          ctx, [&] { return IconsSettled() && (!taken || Shows(gift->uiGift, side)); });
      // For comparison: the same home a second later, when nothing arrives.
      state.PauseTiming();
      int idle = 0;
      idleWorst = std::max(idleWorst, WorstFrameUntil(ctx, [&idle] { return ++idle > 60; }));
      state.ResumeTiming();
      control.ShowMoreGames();
      auto* more = dynamic_cast<UIMore*>(control.uiMore);
      list = WorstFrameUntil(ctx, [&] {
        if (!more || more->moreItemList.size() != kApps) return false;
        if (!taken) return true;
        for (const UIMoreListItem* row : more->moreItemList) {
          if (!Shows(row->mImg, side)) return false;
        }
        return true;
      });
      state.PauseTiming();
    }
    fs::remove_all(data, ignored);
    state.ResumeTiming();
    if (home < 0 || list < 0) {
      state.SkipWithError("the icons did not settle");
      break;
    }
    homeWorst = std::max(homeWorst, home);
    listWorst = std::max(listWorst, list);
    ++runs;
  }
  state.counters["home_worst_ms"] = homeWorst;
  state.counters["list_worst_ms"] = listWorst;
  state.counters["idle_worst_ms"] = idleWorst;
}
BENCHMARK(BM_IconsArriving)
    ->ArgName("side")
    ->Arg(512)
    ->Arg(4096)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace hexfit
