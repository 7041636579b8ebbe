// The page around the game: what the web front end asks of it, implemented in JavaScript
// (dist/web/hexfit_page_library.js) and prepared before the game starts (dist/web/pre.js).
#pragma once

#include <string>

namespace hexfit::web {

// The player's data folder, on the browser's persistent storage.
inline constexpr const char* kDataFolder = "/data";

// True when the data folder was mounted and read back; false when the browser keeps nothing for
// this page (a private window, storage refused), and the game plays without saving.
bool StorageReady();
// Writes what changed in the data folder to the browser's storage once the current frame ends
// (batched: requests during a sync share the next one).
void RequestStorageSync();
// Opens `url` in a new tab; false when the browser blocked it.
bool OpenAddress(const std::string& url);
// Steps back off the game's page, as the player chose to leave.
void LeavePage();
// Presses of the browser's back button since the last call.
int TakeBackPresses();
struct StageSize {
  double width = 0, height = 0;  // CSS pixels
  double pixelRatio = 1;         // device pixels per CSS pixel
};
StageSize Stage();
// The first frame is on the canvas: the page's loading text goes.
void PageStarted();
// A tap or key has come, so the browser lets sound start.
bool SoundAllowed();

}  // namespace hexfit::web
