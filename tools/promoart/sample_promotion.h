// The sample promotion the development server offers: five invented games of our own, each
// with its icon, one or two portrait pictures, a store link, a reward and a weight. The
// configuration file and the pictures are written from this one table.
#pragma once

#include <string>
#include <vector>

namespace hexfit::promo {

enum class Motif { Blocks, Letters, Maze, Flow, Numbers };

struct SamplePicture {
  std::string name;
  int priority;
  int variant;  // each picture of an app looks a little different
};

struct SampleApp {
  std::string id;
  std::string title;
  std::string desc;
  std::string url;
  int priority;
  int reward;
  Motif motif;
  unsigned top, bottom, accent;  // 0xRRGGBB: the gradient and the highlight
  std::string icon;
  int iconPriority;
  std::vector<SamplePicture> pictures;
};

const std::vector<SampleApp>& SampleApps();
// The icon that stands for any of the apps.
inline constexpr const char* kAnyAppIcon = "velmar_icon.png";

// The configuration for our package id, in the format the game reads; `show` as given.
std::string SampleConfig(const std::string& show);

}  // namespace hexfit::promo
