// A promotion server for tests: a real local HTTP server that offers a configuration and the
// pictures it names, under the folders the game asks for, each answer chosen by the test (a
// picture, a text, an error status, a held or a cut-off answer).
//
//   PromotionServer promo;
//   promo.Picture("/remote_config/pic/a1.png", 54, 96);
//   promo.Config(R"({"show": "true", "icon": [], "app": [...]})");
//   SelfAdDefine::SetServer(ctx, promo.Base());
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "model/monetization/ad_sdk.h"
#include "platform/services/picture.h"
#include "tests/platform/services/temp_folder.h"
#include "tests/support/local_http_server.h"

namespace hexfit::testing {

// A PNG of `width` × `height` pixels of one colour, as the server sends it.
inline std::string PngBytes(int width, int height, uint8_t red = 200) {
  TempFolder temp;
  Picture picture{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 255)};
  for (size_t i = 0; i < picture.rgba.size(); i += 4) picture.rgba[i] = red;
  const std::filesystem::path file = temp / "p.png";
  if (!SavePng(picture, file)) ADD_FAILURE() << "could not make a PNG";
  std::vector<uint8_t> bytes = ReadAll(file);
  return std::string(bytes.begin(), bytes.end());
}

class PromotionServer {
 public:
  static constexpr const char* kConfPath = "/remote_config/conf/com.velmar.hexfit.conf";

  PromotionServer() {
    server.On("/check", [](const httplib::Request&, httplib::Response& r) {
      r.set_content("0", "text/plain");
    });
  }

  std::string Base() const { return server.Url("/"); }
  std::string Url(const std::string& path) const { return server.Url(path); }
  int Hits(const std::string& path) const { return server.Hits(path); }

  void Config(const std::string& text) { Text(kConfPath, text); }
  void Text(const std::string& path, const std::string& text, int status = 200) {
    server.On(path, [text, status](const httplib::Request&, httplib::Response& r) {
      r.status = status;
      r.set_content(text, "application/octet-stream");
    });
  }
  void Picture(const std::string& path, int width = 54, int height = 96) {
    Text(path, PngBytes(width, height));
  }
  // Answers only once `release` holds (or the server stops).
  void Held(const std::string& path, const std::string& body, std::function<bool()> release) {
    server.On(path, [this, body, release](const httplib::Request&, httplib::Response& r) {
      if (!server.Hold(release, std::chrono::seconds(30))) return;
      r.set_content(body, "application/octet-stream");
    });
  }
  // Promises the whole of `body` and sends its first half, then hangs up.
  void CutOff(const std::string& path, const std::string& body) {
    server.On(path, [body](const httplib::Request&, httplib::Response& r) {
      r.set_content_provider(body.size(), "image/png",
                             [body](size_t offset, size_t, httplib::DataSink& sink) {
                               if (offset == 0) sink.write(body.data(), body.size() / 2);
                               return false;
                             });
    });
  }

  test::LocalHttpServer server;
};

// A configuration of two apps and two icons, the first tied to "com.a":
//   icons  "ia.png,2,com.a", "any.png"
//   apps   com.a (priority 3, reward 5, pictures "a1.png,3", "a2.png"), com.b (1, 2, "b1.png")
inline std::string TwoAppConfig(const std::string& show = "true") {
  return R"({"show": ")" + show + R"(",
    "icon": ["ia.png,2,com.a", "any.png"],
    "app": [
      {"id": "com.a", "title": "Game A", "desc": "The first game", "reward": 5, "priority": 3,
       "url": "market://details?id=com.a", "portrait_pic": ["a1.png,3", "a2.png"]},
      {"id": "com.b", "title": "Game B", "desc": "The second game", "reward": 2, "priority": 1,
       "url": "https://example.com/store?id=com.b", "portrait_pic": ["b1.png"]}
    ]})";
}

// Every file TwoAppConfig names.
inline const std::vector<std::string>& TwoAppFiles() {
  static const std::vector<std::string> files = {
      "/remote_config/icon/ia.png", "/remote_config/icon/any.png", "/remote_config/pic/a1.png",
      "/remote_config/pic/a2.png", "/remote_config/pic/b1.png"};
  return files;
}

inline void ServeTwoApps(PromotionServer& promo, const std::string& show = "true") {
  promo.Config(TwoAppConfig(show));
  for (const std::string& file : TwoAppFiles()) promo.Picture(file);
}

}  // namespace hexfit::testing
