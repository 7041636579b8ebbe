// The cross-promotion configuration file, read as a whole before anything of it is used.
//
//   {"show": "true",
//    "icon": ["stackdrop_icon.png,2,com.velmar.stackdrop", "velmar.png"],
//    "app": [{"id": "com.velmar.stackdrop", "priority": 3, "reward": 5,
//             "title": "Stack Drop", "desc": "...",
//             "url": "market://details?id=com.velmar.stackdrop",
//             "portrait_pic": ["stackdrop_1.png,3", "stackdrop_2.png"], "lanscape_pic": []}]}
//
// An icon entry is a name, then optionally "," and a priority, then optionally "," and the
// package name of the app it stands for (later parts are ignored); a picture entry is a name,
// then optionally "," and a priority. A priority left out is 1.
//
// The file is the server's, and what the game shows depends on it being whole: a file that is
// not JSON, lacks "icon" or "app" or an app's "portrait_pic", has a member of the wrong kind, or
// an entry whose priority is not a whole number of 0 or more, is not read at all (the reason
// says where it failed), and nothing of it is shown. Members not listed are ignored; a missing
// "show" counts as not "true".
//
// A name is put after the server's folder as it stands, so only a plain file name is one: an
// entry whose name is empty, has a scheme, is a path (absolute, or with "..") or holds a
// character outside letters, digits, ".", "_" and "-" is left out (the reason kept in
// `skipped`), and the rest of the file is used.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexfit {

struct SelfAdIconEntry {
  std::string name;
  int priority = 1;
  std::string id;  // empty: the icon stands for any app
};

struct SelfAdPictureEntry {
  std::string name;
  int priority = 1;
};

// One promoted app.
struct JsonSelfAdJsonApp {
  std::vector<SelfAdPictureEntry> portrait_pic;
  std::vector<std::string> lanscape_pic;  // read and not used
  std::string url;  // the store link; carries a query, since tracking is appended with "&"
  int priority = 0;
  std::string id;  // package name
  std::string title;
  std::string desc;
  int reward = 0;
};

struct JsonSelfAd {
  std::string show;
  std::vector<SelfAdIconEntry> icon;
  std::vector<JsonSelfAdJsonApp> app;
};

// A configuration is a small file; anything larger is refused before it is parsed.
inline constexpr size_t kMostSelfAdConfigBytes = 1 << 20;

struct SelfAdConfigRead {
  std::optional<JsonSelfAd> config;  // none when the file could not be read
  std::string error;                 // why not, naming the place
  std::vector<std::string> skipped;  // each entry left out, naming its place and why
};

SelfAdConfigRead ReadSelfAdConfig(std::string_view text);

// Why `name` is not a plain file name the server's folders can hold; nothing when it is one.
std::optional<std::string> UnusableEntryName(std::string_view name);

// One entry's text; nothing, with the reason in `error`, when it cannot be read (its name not
// a plain file name included).
std::optional<SelfAdIconEntry> ReadIconEntry(std::string_view text, std::string& error);
std::optional<SelfAdPictureEntry> ReadPictureEntry(std::string_view text, std::string& error);

}  // namespace hexfit
