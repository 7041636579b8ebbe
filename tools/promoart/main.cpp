// promoart: the sample promotion of the development server, drawn at build time so that no
// picture has to be kept in the repository.
//   promoart OUT_DIR
// writes, in the layout the configuration server has,
//   OUT_DIR/remote_config/conf/com.velmar.hexfit.conf   the configuration (show "true")
//   OUT_DIR/remote_config/icon/*.png                     the icons
//   OUT_DIR/remote_config/pic/*.png                      the portrait pictures
// and, for the tests of what goes wrong, configurations with a fault each under OUT_DIR/faults/
// (show_false, malformed, no_icon, bad_priority, no_portrait, broken_pictures; and local_paths,
// empty_entries, whose faulty entries are left out while the rest is used; duplicate_ids, Stack
// Drop promoted twice under one id; long_texts, titles in other scripts and a store blurb of
// 150 characters) and a picture
// that is none (remote_config/pic/not_a_picture.png), and under OUT_DIR/variants/ one with a
// single app, icon and picture (one_app).
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/files.h"
#include "platform/services/picture.h"
#include "tools/promoart/promo_art.h"
#include "tools/promoart/sample_promotion.h"

namespace hexfit::promo {
namespace {

namespace fs = std::filesystem;

bool WriteText(const fs::path& file, const std::string& text) {
  if (WriteFileReplacing(file, std::string_view(text))) return true;
  std::fprintf(stderr, "promoart: cannot write %s\n", file.c_str());
  return false;
}

bool WritePicture(const fs::path& file, ArtImage image) {
  Picture picture{image.width, image.height, std::move(image.rgba)};
  if (SavePng(picture, file)) return true;
  std::fprintf(stderr, "promoart: cannot write %s\n", file.c_str());
  return false;
}

// The good configuration, changed by `edit`, as text.
template <class Edit>
std::string Changed(Edit edit) {
  nlohmann::ordered_json config = nlohmann::ordered_json::parse(SampleConfig("true"));
  edit(config);
  return config.dump(2) + "\n";
}

// Entries whose names would leave the server's folders: this very folder's files by their
// absolute paths (which a game that took names for paths would read from its own disk), a
// path up, another server's address; after them, good entries of Stack Drop alone.
std::string LocalPaths(const fs::path& out) {
  const std::string icons = fs::absolute(out / "remote_config" / "icon").string();
  const std::string pictures = fs::absolute(out / "remote_config" / "pic").string();
  return Changed([&](nlohmann::ordered_json& c) {
    c["icon"] = {icons + "/" + kAnyAppIcon, "../icon/velmar_icon.png",
                 "http://127.0.0.1:1/velmar_icon.png", "stackdrop_icon.png,3,com.velmar.stackdrop"};
    nlohmann::ordered_json app = c["app"][0];
    app["portrait_pic"] = {pictures + "/stackdrop_2.png", "stackdrop_1.png,3"};
    c["app"] = nlohmann::ordered_json::array({app});
  });
}

bool WriteFaults(const fs::path& folder) {
  const std::string good = SampleConfig("true");
  std::string broken = Changed([](nlohmann::ordered_json& c) {
    c["icon"] = {"marblerun_icon.png,2,com.velmar.marblerun", "missing_icon.png"};
    c["app"][0]["portrait_pic"] = {"missing.png", "not_a_picture.png"};
    c["app"].erase(1);  // Word Garden out; Stack Drop and Marble Run stay first
  });
  return WriteText(folder / "show_false.conf", SampleConfig("false")) &&
         WriteText(folder / "malformed.conf", good.substr(0, good.size() / 2)) &&
         WriteText(folder / "no_icon.conf",
                   Changed([](nlohmann::ordered_json& c) { c.erase("icon"); })) &&
         WriteText(folder / "bad_priority.conf", Changed([](nlohmann::ordered_json& c) {
                     c["icon"][1] = "wordgarden_icon.png,high,com.velmar.wordgarden";
                   })) &&
         WriteText(folder / "no_portrait.conf",
                   Changed([](nlohmann::ordered_json& c) { c["app"][2].erase("portrait_pic"); })) &&
         WriteText(folder / "broken_pictures.conf", broken) &&
         WriteText(folder / "local_paths.conf", LocalPaths(folder.parent_path())) &&
         WriteText(folder / "empty_entries.conf", Changed([](nlohmann::ordered_json& c) {
                     c["icon"].push_back("");
                     c["app"][0]["portrait_pic"].push_back("");
                   })) &&
         WriteText(folder / "duplicate_ids.conf", Changed([](nlohmann::ordered_json& c) {
                     c["icon"] = {"stackdrop_icon.png,1,com.velmar.stackdrop"};
                     nlohmann::ordered_json first = c["app"][0];
                     nlohmann::ordered_json again = first;
                     first["portrait_pic"] = {"stackdrop_1.png"};
                     again["title"] = "Stack Drop Again";
                     again["portrait_pic"] = {"stackdrop_2.png"};
                     c["app"] = nlohmann::ordered_json::array({first, again});
                   })) &&
         WriteText(
             folder / "long_texts.conf", Changed([](nlohmann::ordered_json& c) {
               c["app"][0]["title"] = "\xE6\x96\xB9\xE5\x9D\x97\xE5\xA0\x86\xE5\x8F\xA0 Stack Drop";
               c["app"][0]["desc"] =
                   "Drop the falling blocks, fill each row from edge to edge and watch it "
                   "clear; chain your clears for bonus points and climb the weekly leaderboard.";
               c["app"][1]["title"] = "Word Garden: Grow Seven New Words Every Single Day";
               c["app"][2]["title"] =
                   "\xD0\x9B\xD0\xB0\xD0\xB1\xD0\xB8\xD1\x80\xD0\xB8\xD0\xBD\xD1\x82 Marble Run";
             }));
}

// Configurations the tests pick through "own_opts" when they need one promotion to be sure of
// (which app a draw gives, and so which link a tap opens).
bool WriteVariants(const fs::path& folder) {
  return WriteText(folder / "one_app.conf", Changed([](nlohmann::ordered_json& c) {
                     c["icon"] = {"stackdrop_icon.png,1,com.velmar.stackdrop"};
                     nlohmann::ordered_json app = c["app"][0];
                     app["portrait_pic"] = {"stackdrop_1.png"};
                     c["app"] = nlohmann::ordered_json::array({app});
                   }));
}

int Run(const fs::path& out) {
  const fs::path conf = out / "remote_config" / "conf";
  const fs::path icons = out / "remote_config" / "icon";
  const fs::path pictures = out / "remote_config" / "pic";
  const fs::path faults = out / "faults";
  const fs::path variants = out / "variants";
  for (const fs::path& folder : {conf, icons, pictures, faults, variants}) {
    if (std::string why = MakeFolder(folder); !why.empty()) {
      std::fprintf(stderr, "promoart: cannot make %s: %s\n", folder.c_str(), why.c_str());
      return 1;
    }
  }
  bool ok = WriteText(conf / "com.velmar.hexfit.conf", SampleConfig("true"));
  for (const SampleApp& app : SampleApps()) {
    ok = ok && WritePicture(icons / app.icon, DrawIcon(app));
    for (const SamplePicture& p : app.pictures) {
      ok = ok && WritePicture(pictures / p.name, DrawPicture(app, p));
    }
  }
  ok = ok && WritePicture(icons / kAnyAppIcon, DrawAnyAppIcon());
  ok = ok && WriteText(pictures / "not_a_picture.png", "This is a text, not a picture.\n");
  ok = ok && WriteFaults(faults) && WriteVariants(variants);
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace hexfit::promo

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: promoart OUT_DIR\n");
    return 2;
  }
  return hexfit::promo::Run(argv[1]);
}
