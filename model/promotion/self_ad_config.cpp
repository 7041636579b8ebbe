/*
 * Turns the text of the cross-promotion configuration into typed records, or into one reason why
 * it cannot be used. ReadSelfAdConfig walks the JSON from the top, hands each app to ReadApp and
 * each icon or picture text to its entry reader, and stops at the first error. Helpers return
 * false or nothing and put a bare reason in `error`; their callers prefix the place, so the
 * message grows on the way out. Entries with an unusable name take another path: they are noted in
 * `skipped` and reading goes on.
 */
#include "model/promotion/self_ad_config.h"

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/utils.h"
#include "platform/services/log.h"

namespace hexfit {
namespace {

using Json = nlohmann::json;

// A priority "read strictly": decimal digits only, no sign, no blanks, within an int.
std::optional<int> StrictPriority(const std::string& text) {
  // The digit check comes first because from_chars would accept a leading minus and stop quietly
  // at a trailing letter. "007" gives 7, while "+3", "-1" and "2 " are refused.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits alone can still be too many: "2147483648" is one past the largest 32-bit int, and
  // from_chars reports it through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The entry's parts; its name must be a plain file name.
std::optional<std::vector<std::string>> Parts(std::string_view text, std::string& error) {
  std::optional<std::vector<std::string>> parts = Utils::SplitStr(text);
  // A text that cannot be split yields an empty name, which the check below refuses, so callers
  // may rely on a first part being there.
  const std::string name = parts ? parts->front() : std::string();
  if (std::optional<std::string> why = UnusableEntryName(name)) {
    error = *why;
    return std::nullopt;
  }
  return parts;
}

// The name part of an entry's text.
std::string_view NameOf(std::string_view text) {
  // Without a comma find gives npos and the whole text is the name: "a.png,2" gives "a.png", and
  // "a.png" stays as it is.
  return text.substr(0, text.find(','));
}

// An entry left out rather than the file refused: one without a usable name. The rest of the
// entry is not looked at, so a nameless entry with a broken priority is only left out too.
bool Skipped(const std::string& where, std::string_view text, SelfAdConfigRead& read) {
  std::optional<std::string> why = UnusableEntryName(NameOf(text));
  if (!why) return false;
  read.skipped.push_back(where + " (\"" + OneLine(text) + "\") is left out: " + *why);
  return true;
}

// A missing priority leaves the caller's default in place. One that is present but empty is an
// error, since StrictPriority refuses empty text.
bool ReadPriority(const std::vector<std::string>& parts, int& priority, std::string& error) {
  if (parts.size() < 2) return true;
  std::optional<int> p = StrictPriority(parts[1]);
  if (!p) {
    error = "the priority \"" + OneLine(parts[1]) + "\" of \"" + OneLine(parts[0]) +
            "\" is not a whole number";
    return false;
  }
  priority = *p;
  return true;
}

// An absent or null member is no error and leaves `out` at its default; only a value of another
// kind fails.
bool Text(const Json& object, const char* member, std::string& out, std::string& error) {
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) {
    error = std::string("\"") + member + "\" is not a text";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool Count(const Json& object, const char* member, int& out, std::string& error) {
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) return true;
  // Unsigned values are compared as uint64_t, since one above the int64_t range could turn
  // negative in a signed comparison. So 5 passes, while -1, 3000000000 and the fraction 5.0 are
  // refused.
  const bool fits = it->is_number_unsigned()
                        ? it->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())
                        : it->is_number_integer() && it->get<int64_t>() >= 0 &&
                              it->get<int64_t>() <= std::numeric_limits<int>::max();
  if (!fits) {
    error = std::string("\"") + member + "\" is not a whole number of 0 or more";
    return false;
  }
  out = static_cast<int>(it->get<int64_t>());
  return true;
}

// A member that must be a list of texts; `required` ones must be there.
bool Texts(const Json& object, const char* member, bool required, std::vector<std::string>& out,
           std::string& error) {
  auto it = object.find(member);
  if (it == object.end() || it->is_null()) {
    if (required) error = std::string("no \"") + member + "\"";
    return !required;
  }
  if (!it->is_array()) {
    error = std::string("\"") + member + "\" is not a list";
    return false;
  }
  for (const Json& entry : *it) {
    if (!entry.is_string()) {
      error = std::string("\"") + member + "\" holds something that is not a text";
      return false;
    }
    out.push_back(entry.get<std::string>());
  }
  return true;
}

// Fills `app` member by member and stops at the first failure. `error` is read.error itself, so
// the caller can put the app's place in front, as in "app 2: portrait_pic: ...".
bool ReadApp(const Json& record, const std::string& where, JsonSelfAdJsonApp& app,
             SelfAdConfigRead& read) {
  std::string& error = read.error;
  if (!record.is_object()) {
    error = "it is not an object";
    return false;
  }
  std::vector<std::string> pictures;
  // The list has to be there but may be empty, and it may end up empty when all its names are
  // skipped.
  if (!Texts(record, "portrait_pic", true, pictures, error)) return false;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const std::string& text = pictures[i];
    // This must come before ReadPictureEntry, which reports a bad name as an error and would have
    // the whole file refused.
    if (Skipped(where + ", picture " + std::to_string(i + 1), text, read)) continue;
    std::optional<SelfAdPictureEntry> entry = ReadPictureEntry(text, error);
    if (!entry) {
      error = "portrait_pic: " + error;
      return false;
    }
    app.portrait_pic.push_back(std::move(*entry));
  }
  // The chain stops at the first member that fails, so the reason kept is that of the first bad
  // one in this order.
  return Texts(record, "lanscape_pic", false, app.lanscape_pic, error) &&
         Text(record, "url", app.url, error) && Count(record, "priority", app.priority, error) &&
         Text(record, "id", app.id, error) && Text(record, "title", app.title, error) &&
         Text(record, "desc", app.desc, error) && Count(record, "reward", app.reward, error);
}

}  // namespace

// The checks run from the specific to the general, so that the reason is as telling as possible.
// "." and ".." need their own tests because dots pass the character loop; "a..b.png" is refused
// with them. A relative path such as "sub/a.png" fails on its slash in the loop.
std::optional<std::string> UnusableEntryName(std::string_view name) {
  if (name.empty()) return "an entry without a name";
  if (name.find("://") != std::string_view::npos) return "a name with a scheme";
  if (name.front() == '/') return "an absolute path";
  if (name.find("..") != std::string_view::npos) return "a name with \"..\"";
  if (name == ".") return "\".\" is no file name";
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) return "a name with a character outside letters, digits, \".\", \"_\" and \"-\"";
  }
  return std::nullopt;
}

// Parts count by position, so an id needs a priority before it: "a.png,com.x" takes "com.x" for
// the priority and fails.
std::optional<SelfAdIconEntry> ReadIconEntry(std::string_view text, std::string& error) {
  std::optional<std::vector<std::string>> parts = Parts(text, error);
  if (!parts) return std::nullopt;
  SelfAdIconEntry entry;
  entry.name = (*parts)[0];
  if (!ReadPriority(*parts, entry.priority, error)) return std::nullopt;
  if (parts->size() > 2) entry.id = (*parts)[2];
  return entry;
}

// Parts after the priority are ignored, so "a.png,3,x" reads as "a.png" with priority 3.
std::optional<SelfAdPictureEntry> ReadPictureEntry(std::string_view text, std::string& error) {
  std::optional<std::vector<std::string>> parts = Parts(text, error);
  if (!parts) return std::nullopt;
  SelfAdPictureEntry entry;
  entry.name = (*parts)[0];
  if (!ReadPriority(*parts, entry.priority, error)) return std::nullopt;
  return entry;
}

// `config` is set only at the very end, so each early return leaves it empty with `error` filled.
// `skipped` may already hold entries by then.
SelfAdConfigRead ReadSelfAdConfig(std::string_view text) {
  SelfAdConfigRead read;
  if (text.size() > kMostSelfAdConfigBytes) {
    read.error = "it is larger than " + std::to_string(kMostSelfAdConfigBytes) + " bytes";
    return read;
  }
  // With exceptions off, broken text comes back as a discarded value, which has to be tested
  // before anything else is asked of it.
  Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    read.error = "it is not JSON";
    return read;
  }
  if (!root.is_object()) {
    read.error = "it is not a JSON object";
    return read;
  }
  JsonSelfAd config;
  // Unlike the other members, a "show" of the wrong kind is no error: a JSON true without quotes
  // leaves the text empty, and so counts as not "true".
  if (auto show = root.find("show"); show != root.end() && show->is_string()) {
    config.show = show->get<std::string>();
  }
  std::vector<std::string> icons;
  if (!Texts(root, "icon", true, icons, read.error)) return read;
  // Places in messages count from 1 and include skipped entries, so they match the positions in
  // the file.
  for (size_t i = 0; i < icons.size(); ++i) {
    if (Skipped("icon " + std::to_string(i + 1), icons[i], read)) continue;
    std::optional<SelfAdIconEntry> entry = ReadIconEntry(icons[i], read.error);
    if (!entry) {
      read.error = "icon " + std::to_string(i + 1) + ": " + read.error;
      return read;
    }
    config.icon.push_back(std::move(*entry));
  }
  auto apps = root.find("app");
  if (apps == root.end() || apps->is_null()) {
    read.error = "no \"app\"";
    return read;
  }
  if (!apps->is_array()) {
    read.error = "\"app\" is not a list";
    return read;
  }
  for (size_t i = 0; i < apps->size(); ++i) {
    JsonSelfAdJsonApp app;
    const std::string where = "app " + std::to_string(i + 1);
    if (!ReadApp((*apps)[i], where, app, read)) {
      read.error = where + ": " + read.error;
      return read;
    }
    config.app.push_back(std::move(app));
  }
  read.config = std::move(config);
  return read;
}

}  // namespace hexfit
