/*
 * Holds a fixed table of sample apps and turns it into the configuration text. SampleConfig walks
 * the table twice, first for the icon list and then for the app objects, so both lists keep the
 * table's order. The ordered JSON type keeps keys in the order they are added.
 */
#include "tools/promoart/sample_promotion.h"

#include <nlohmann/json.hpp>

namespace hexfit::promo {

const std::vector<SampleApp>& SampleApps() {
  // Built on the first call and then shared, so the returned reference stays valid between calls.
  // Values are matched by position: after the url come priority and reward, so Stack Drop has 3
  // and 5.
  static const std::vector<SampleApp> apps = {
      {"com.velmar.stackdrop", "Stack Drop", "Drop the blocks and clear the rows.",
       "market://details?id=com.velmar.stackdrop&hl=en", 3, 5, Motif::Blocks, 0x2B1B5E, 0x6A34B8,
       0xFFD23F, "stackdrop_icon.png", 3,
       {{"stackdrop_1.png", 3, 0}, {"stackdrop_2.png", 1, 1}}},
      {"com.velmar.wordgarden", "Word Garden", "Grow new words from seven letters a day.",
       "https://play.google.com/store/apps/details?id=com.velmar.wordgarden", 2, 3, Motif::Letters,
       0x1C5E36, 0x6CC45A, 0xFFF2C4, "wordgarden_icon.png", 2, {{"wordgarden_1.png", 1, 0}}},
      {"com.velmar.marblerun", "Marble Run", "Tilt the maze and roll the marble home.",
       "market://details?id=com.velmar.marblerun", 2, 4, Motif::Maze, 0x0B3B5C, 0x1FA3B5,
       0xFF6FA8, "marblerun_icon.png", 2,
       {{"marblerun_1.png", 2, 0}, {"marblerun_2.png", 1, 1}}},
      {"com.velmar.colorflow", "Color Flow", "Join every pair of dots, fill the whole board.",
       "market://details?id=com.velmar.colorflow", 1, 2, Motif::Flow, 0x101633, 0x2E3B78,
       0x2FD9D9, "colorflow_icon.png", 1, {{"colorflow_1.png", 1, 0}}},
      {"com.velmar.zensudoku", "Zen Sudoku", "Calm number puzzles, one square at a time.",
       "market://details?id=com.velmar.zensudoku", 1, 3, Motif::Numbers, 0x7A4A2A, 0xE0A85E,
       0xFFF4DD, "zensudoku_icon.png", 1, {{"zensudoku_1.png", 1, 0}}},
  };
  return apps;
}

std::string SampleConfig(const std::string& show) {
  nlohmann::ordered_json config;
  config["show"] = show;
  nlohmann::ordered_json icons = nlohmann::ordered_json::array();
  for (const SampleApp& app : SampleApps()) {
    // Gives "stackdrop_icon.png,3,com.velmar.stackdrop"; a comma inside a name would blur the
    // fields.
    icons.push_back(app.icon + "," + std::to_string(app.iconPriority) + "," + app.id);
  }
  // Goes in bare, with neither priority nor id, since it belongs to no single app.
  icons.push_back(kAnyAppIcon);
  config["icon"] = icons;
  nlohmann::ordered_json apps = nlohmann::ordered_json::array();
  for (const SampleApp& app : SampleApps()) {
    nlohmann::ordered_json pictures = nlohmann::ordered_json::array();
    for (const SamplePicture& p : app.pictures) {
      // Priority 1 is left out: "stackdrop_1.png,3" but plain "stackdrop_2.png".
      pictures.push_back(p.priority == 1 ? p.name : p.name + "," + std::to_string(p.priority));
    }
    // Every inner pair starts with a string, so the library builds an object, not an array.
    apps.push_back({{"id", app.id},
                    {"title", app.title},
                    {"desc", app.desc},
                    {"url", app.url},
                    {"priority", app.priority},
                    {"reward", app.reward},
                    {"portrait_pic", pictures},
                    {"lanscape_pic", nlohmann::ordered_json::array()}});
  }
  config["app"] = apps;
  // dump throws if a string, `show` included, is not valid UTF-8.
  return config.dump(2) + "\n";
}

}  // namespace hexfit::promo
