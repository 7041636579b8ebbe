// Where the shipped text resources (the level files) are, found from where the program is rather
// than from where it was built, so that an installed or copied game reads its own levels and a
// game without them says so instead of starting empty.
//
// Looked at in order:
//   <program folder>/<installed path>   an installed game: <prefix>/bin/hexfit reads
//                                       <prefix>/share/hexfit/content
//   <program folder>/content            a folder carried along beside the program
//   the source tree's content           only while the program sits in its build folder
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace hexfit {

struct ContentPlaces {
  std::filesystem::path installed;      // relative to the program's folder (or absolute)
  std::filesystem::path buildFolder;    // where the program was built
  std::filesystem::path sourceContent;  // the source tree's content, for the build folder only
};

// The places this program was built with.
ContentPlaces BuiltContentPlaces();

struct ContentSearch {
  std::optional<std::filesystem::path> folder;  // the first place that holds levels
  std::vector<std::filesystem::path> tried;     // every place looked at, in order
};

// `programFolder` empty (it could not be told) finds nothing.
ContentSearch FindContentFolder(const std::filesystem::path& programFolder,
                                const ContentPlaces& places = BuiltContentPlaces());

// Whether `folder` has a "Level" folder with at least one level file in it.
bool HoldsContent(const std::filesystem::path& folder);

// The folder of the running program; empty when it cannot be told.
std::filesystem::path ProgramFolder();

}  // namespace hexfit
