// The cross-promotion configuration reader: entries, the whole file, and every way a file is
// refused as a whole.
#include "model/promotion/self_ad_config.h"

#include <gtest/gtest.h>

#include <string>

namespace hexfit {
namespace {

// An entry is split at its commas into name, priority and, for icons, an id. A missing priority is
// 1 and a missing id is empty; further parts are dropped, so "d,0,pkg.y,later,parts" gives d, 0
// and pkg.y. A written 0 stays 0 and is not replaced by the default.
TEST(SelfAdConfig, EntriesGiveNamePriorityAndId) {
  struct Case {
    const char* text;
    bool icon;  // read as an icon entry, else as a picture entry
    const char* name;
    int priority;
    const char* id;
  };
  const Case cases[] = {
      {"a", true, "a", 1, ""},
      {"b,3", true, "b", 3, ""},
      {"c,2,pkg.x", true, "c", 2, "pkg.x"},
      {"d,0,pkg.y,later,parts", true, "d", 0, "pkg.y"},
      {"e,7,", true, "e", 7, ""},
      {"p1.jpg", false, "p1.jpg", 1, ""},
      {"p2.jpg,4", false, "p2.jpg", 4, ""},
      {"p3.jpg,4,ignored", false, "p3.jpg", 4, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    if (c.icon) {
      std::optional<SelfAdIconEntry> e = ReadIconEntry(c.text, error);
      // A hard stop, since the lines after it look into the optional, which is empty when the
      // entry was refused.
      ASSERT_TRUE(e) << error;
      EXPECT_EQ(e->name, c.name);
      EXPECT_EQ(e->priority, c.priority);
      EXPECT_EQ(e->id, c.id);
    } else {
      // A picture entry has no id: the third part of "p3.jpg,4,ignored" is passed over without a
      // fault.
      std::optional<SelfAdPictureEntry> e = ReadPictureEntry(c.text, error);
      ASSERT_TRUE(e) << error;
      EXPECT_EQ(e->name, c.name);
      EXPECT_EQ(e->priority, c.priority);
    }
  }
}

// Only plain digits that fit an int pass: no sign, blank, fraction or trailing letter. "a," is
// refused although "a" alone means 1, because the comma promises a number. From ",3" on, the texts
// fail for their name instead, and for them both readers must give a reason too.
TEST(SelfAdConfig, APriorityIsReadStrictly) {
  for (const char* text : {"a,x", "a,3x", "a, 3", "a,3 ", "a,-1", "a,+2", "a,2.5", "a,", "a,,pkg",
                           "a,99999999999", ",3", "", "/etc/passwd", "../a.png,2", "a b.png"}) {
    SCOPED_TRACE(text);
    std::string error;
    EXPECT_FALSE(ReadIconEntry(text, error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the message of the first reader cannot satisfy the check on the second.
    error.clear();
    EXPECT_FALSE(ReadPictureEntry(text, error));
    EXPECT_FALSE(error.empty());
  }
}

// Covers the full form and the shortest one: the first app fills every member, the second has only
// an id and an empty picture list. "extra" is a member the reader does not know and has to pass
// over.
const char* const kGood = R"({
  "show": "true",
  "extra": {"ignored": [1, 2]},
  "icon": ["one.png,2,com.a", "any.png"],
  "app": [
    {"id": "com.a", "title": "A", "desc": "The first", "url": "market://details?id=com.a",
     "priority": 3, "reward": 5, "portrait_pic": ["a1.png,3", "a2.png"], "lanscape_pic": ["l.png"]},
    {"id": "com.b", "portrait_pic": []}
  ]
})";

TEST(SelfAdConfig, AWholeFileIsReadInOrder) {
  SelfAdConfigRead read = ReadSelfAdConfig(kGood);
  ASSERT_TRUE(read.config) << read.error;
  const JsonSelfAd& c = *read.config;
  EXPECT_EQ(c.show, "true");
  ASSERT_EQ(c.icon.size(), 2u);
  EXPECT_EQ(c.icon[0].name, "one.png");
  EXPECT_EQ(c.icon[0].priority, 2);
  EXPECT_EQ(c.icon[0].id, "com.a");
  EXPECT_EQ(c.icon[1].id, "");
  ASSERT_EQ(c.app.size(), 2u);
  const JsonSelfAdJsonApp& a = c.app[0];
  EXPECT_EQ(a.id, "com.a");
  EXPECT_EQ(a.title, "A");
  EXPECT_EQ(a.desc, "The first");
  EXPECT_EQ(a.url, "market://details?id=com.a");
  EXPECT_EQ(a.priority, 3);
  EXPECT_EQ(a.reward, 5);
  ASSERT_EQ(a.portrait_pic.size(), 2u);
  EXPECT_EQ(a.portrait_pic[0].name, "a1.png");
  EXPECT_EQ(a.portrait_pic[0].priority, 3);
  // "a2.png" names no priority and gets 1, as any entry does. An app without a priority gets 0
  // instead, as checked for the second app below.
  EXPECT_EQ(a.portrait_pic[1].priority, 1);
  // These stay plain texts; unlike portrait_pic they are not split into name and priority.
  EXPECT_EQ(a.lanscape_pic, std::vector<std::string>{"l.png"});
  // What an app leaves out starts empty.
  EXPECT_EQ(c.app[1].title, "");
  EXPECT_EQ(c.app[1].priority, 0);
  EXPECT_TRUE(c.app[1].portrait_pic.empty());
}

// A JSON true without quotes reads as an empty text, the same as a missing member, and does not
// refuse the file. This is milder than the other members: a "title" that is a number refuses the
// whole file.
TEST(SelfAdConfig, ShowIsATextAndOnlyTrueSwitchesItOn) {
  struct Case {
    const char* show;
    const char* read;
  };
  for (Case c : {Case{R"("show": "true",)", "true"}, Case{R"("show": "false",)", "false"},
                 Case{R"("show": true,)", ""}, Case{"", ""}}) {
    SCOPED_TRACE(c.show);
    // Each case brings its own trailing comma, so the text stays valid JSON when "show" is left
    // out.
    SelfAdConfigRead read =
        ReadSelfAdConfig(std::string("{") + c.show + R"("icon": [], "app": []})");
    ASSERT_TRUE(read.config) << read.error;
    EXPECT_EQ(read.config->show, c.read);
  }
}

TEST(SelfAdConfig, AFaultAnywhereRefusesTheWholeFileAndSaysWhere) {
  // A faultless app, put in front of a faulty one to show that the message counts apps from 1 and
  // names the second.
  const std::string app = R"({"id": "com.a", "portrait_pic": ["a.png"]})";
  struct Case {
    std::string text;
    const char* where;
  };
  // Each text has a single fault, so the message can only come from that one. 3000000000 is a
  // whole number but above 2147483647, the most a 32-bit int holds. The last text is valid JSON
  // with an unknown member; its padding alone is as long as the limit, so the whole is over it and
  // size is the only reason to refuse.
  const Case cases[] = {
      {"", "not JSON"},
      {R"({"show": "true", "icon": [)", "not JSON"},
      {R"(["icon", "app"])", "not a JSON object"},
      {R"({"app": [)" + app + "]}", "no \"icon\""},
      {R"({"icon": []})", "no \"app\""},
      {R"({"icon": "a.png", "app": []})", "\"icon\" is not a list"},
      {R"({"icon": [3], "app": []})", "\"icon\" holds something that is not a text"},
      {R"({"icon": ["a.png,high"], "app": []})", "icon 1: the priority \"high\""},
      {R"({"icon": [], "app": {"id": "x"}})", "\"app\" is not a list"},
      {R"({"icon": [], "app": ["com.a"]})", "app 1: it is not an object"},
      {R"({"icon": [], "app": [{"id": "com.a"}]})", "app 1: no \"portrait_pic\""},
      {R"({"icon": [], "app": [)" + app + R"(, {"portrait_pic": ["b.png,2.5"]}]})",
       "app 2: portrait_pic: the priority \"2.5\""},
      {R"({"icon": [], "app": [{"portrait_pic": [], "priority": "3"}]})", "\"priority\" is not"},
      {R"({"icon": [], "app": [{"portrait_pic": [], "priority": -1}]})", "\"priority\" is not"},
      {R"({"icon": [], "app": [{"portrait_pic": [], "priority": 1.5}]})", "\"priority\" is not"},
      {R"({"icon": [], "app": [{"portrait_pic": [], "reward": -5}]})", "\"reward\" is not"},
      {R"({"icon": [], "app": [{"portrait_pic": [], "reward": 3000000000}]})", "\"reward\" is not"},
      {R"({"icon": [], "app": [{"portrait_pic": [], "title": 7}]})", "\"title\" is not a text"},
      {R"({"icon": [], "app": [{"portrait_pic": [], "url": ["x"]}]})", "\"url\" is not a text"},
      {"{\"icon\": [], \"app\": [], \"pad\": \"" + std::string(kMostSelfAdConfigBytes, 'x') +
           "\"}",
       "larger than"},
  };
  for (const Case& c : cases) {
    // Cut to 120 characters because the padded text would otherwise fill the trace.
    SCOPED_TRACE(c.text.substr(0, 120));
    SelfAdConfigRead read = ReadSelfAdConfig(c.text);
    EXPECT_FALSE(read.config);
    EXPECT_NE(read.error.find(c.where), std::string::npos) << read.error;
  }
}

// A name goes after the server's folder as it stands; anything but a plain file name there would
// name another place (a file of this disk, a folder up, another server).
TEST(SelfAdConfig, AnEntryWithoutAPlainFileNameIsLeftOutAndTheRestIsRead) {
  // The entry is tried as an icon and as a picture, and the reason must appear in both skip
  // messages.
  struct Case {
    const char* entry;
    const char* why;
  };
  const Case cases[] = {
      {"", "an entry without a name"},
      {",3,com.a", "an entry without a name"},
      {"/tmp/x.png", "an absolute path"},
      {"/home/me/icon.png,2", "an absolute path"},
      {"../icon/x.png", "a name with \"..\""},
      {"a..b.png", "a name with \"..\""},
      {"http://other.example/x.png", "a name with a scheme"},
      {"file:///etc/passwd", "a name with a scheme"},
      {"sub/x.png", "outside letters, digits"},
      {"x y.png", "outside letters, digits"},
      {"x.png?y=1", "outside letters, digits"},
      {"x%2F.png", "outside letters, digits"},
      {"\xC3\xA9.png", "outside letters, digits"},
      {".", "is no file name"},
      // A nameless entry is left out before its priority is looked at.
      {",high", "an entry without a name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The entry goes between the quotes without escaping, which works as long as no case holds a
    // quote or a backslash.
    const std::string entry = std::string("\"") + c.entry + "\"";
    // The bad entry comes second among the icons and first among the pictures, each time beside a
    // good one. Its neighbours must survive on either side of it.
    SelfAdConfigRead read = ReadSelfAdConfig(
        R"({"show": "true", "icon": ["good-icon_1.png,2", )" + entry +
        R"(], "app": [{"id": "com.a", "portrait_pic": [)" + entry + R"(, "Good.Picture.jpg"]}]})");
    ASSERT_TRUE(read.config) << read.error;
    ASSERT_EQ(read.config->icon.size(), 1u);
    EXPECT_EQ(read.config->icon[0].name, "good-icon_1.png");
    ASSERT_EQ(read.config->app.size(), 1u);
    ASSERT_EQ(read.config->app[0].portrait_pic.size(), 1u);
    EXPECT_EQ(read.config->app[0].portrait_pic[0].name, "Good.Picture.jpg");
    ASSERT_EQ(read.skipped.size(), 2u);
    // Finding the text at position 0 means the line starts with it. The position counts entries as
    // written in the file, from 1, and the blank after the number keeps "icon 2" from matching
    // "icon 20".
    EXPECT_EQ(read.skipped[0].rfind("icon 2 ", 0), 0u) << read.skipped[0];
    EXPECT_EQ(read.skipped[1].rfind("app 1, picture 1 ", 0), 0u) << read.skipped[1];
    for (const std::string& line : read.skipped) {
      EXPECT_NE(line.find(c.why), std::string::npos) << line;
    }
  }
}

}  // namespace
}  // namespace hexfit
