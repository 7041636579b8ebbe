/*
 * Checks the command line parser from both sides: one long valid line must fill the matching
 * option fields, and a table of bad lines must each give an error without a line break. The parser
 * reports failure through ParseResult::error, which is empty on success, so both tests look at
 * that first.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace hexfit {
namespace {

TEST(CommandLine, ReadsEveryOption) {
  ParseResult r = ParseCommandLine({"--data-dir", "/tmp/x", "--headless", "--seed", "42", "--clock",
                                    "2026-12-22 09:00:00", "--window-scale", "0.5", "--level",
                                    "rotate", "3", "17", "--test-card", "--frames", "10",
                                    "--promo-server", "http://127.0.0.1:8080/promo/"});
  ASSERT_TRUE(r.error.empty()) << r.error;
  const Options& o = r.options;
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seed, 42u);
  // ASSERT rather than EXPECT, because the next check dereferences the optional and must not run
  // when it is empty; the level below is guarded the same way.
  ASSERT_TRUE(o.clock);
  EXPECT_EQ(o.clock->day, 22);
  EXPECT_FLOAT_EQ(o.windowScale, 0.5f);
  ASSERT_TRUE(o.level);
  EXPECT_EQ(o.level->mode, "rotate");
  EXPECT_EQ(o.level->chapter, 3);
  EXPECT_EQ(o.level->level, 17);
  EXPECT_TRUE(o.testCard);
  EXPECT_EQ(o.frames, 10);
  EXPECT_FALSE(o.editor);
  EXPECT_EQ(o.promoServer, "http://127.0.0.1:8080/promo/");
  // The editor needs a parse of its own: the line above carries --level, and the last entry of the
  // bad table shows that the two are refused together.
  EXPECT_TRUE(ParseCommandLine({"--editor", "--headless"}).options.editor);
}

TEST(CommandLine, RefusesBadInputWithOneLine) {
  // The entries cover unknown options, missing or empty values, values out of range and unusable
  // paths. "nan" is listed because it can parse as a float yet compares false with any bound.
  // /dev/zero opens but never reaches an end. Entries with embedded line breaks test that an
  // argument repeated in the message cannot split it.
  const std::vector<std::vector<std::string>> bad = {{"--nope"},
                                                     {"--seed"},
                                                     {"--seed", "-3"},
                                                     {"--clock", "yesterday"},
                                                     {"--level", "daily"},
                                                     {"--level", "x", "1", "1"},
                                                     {"--level", "normal", "0", "1"},
                                                     {"--window-scale", "nan"},
                                                     {"--frames", "-1"},
                                                     {"--script", "/no/such/file"},
                                                     {"--screenshot", "/no/such/folder/x.png"},
                                                     {"--data-dir"},
                                                     {"--promo-server"},
                                                     {"--promo-server", ""},
                                                     {"--bogus\nsecond line"},
                                                     {"--clock", "2026-12-22\n09:00:00"},
                                                     {"--screenshot", "/no/such\r\n/x.png"},
                                                     {"--script", "/dev/zero"},
                                                     {"--script", "/no/such\n/file"},
                                                     {"--editor", "--level", "normal", "1", "1"}};
  for (const auto& args : bad) {
    ParseResult r = ParseCommandLine(args);
    // An empty error would pass the line break check below, so this one has to prove that the line
    // was refused.
    EXPECT_FALSE(r.error.empty()) << args[0];
    EXPECT_EQ(r.error.find('\n'), std::string::npos);
  }
}

}  // namespace
}  // namespace hexfit
