// Where the window opens and how large: the layout's shape fitted into the desktop's usable
// area (a window never starts with its top or bottom off the screen), the size the player left
// it at last time when that still fits, or the size a command line asked for, shrunk to fit.
// The size is remembered in a small file of the data folder: it belongs to this desktop, not to
// the player's progress, so it stays out of the preference store the game's records live in.
#pragma once

#include <filesystem>
#include <optional>

namespace hexfit {

struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct WindowSize {
  int w = 0, h = 0;
};

// The smallest window worth opening; a remembered size below it is not used.
inline constexpr int kLeastWindowHeight = 240;

// The window's size and place in `usable` (the desktop less its panels) for a layout of
// `screenW` × `screenH`: `remembered` when it fits, else `scale` of the layout (when above 0),
// else as tall as the usable area; always within it and of the layout's shape, unless a
// remembered size the player chose says otherwise. `frameTop` and `frameBottom` are the window
// decorations' heights, known once a window exists (0 before).
WindowRect PlaceWindow(WindowRect usable, float screenW, float screenH, float scale,
                       std::optional<WindowSize> remembered, int frameTop = 0, int frameBottom = 0);

// The size kept in `file`; nothing (with a warning) when it is missing or not two whole
// numbers that make a window.
std::optional<WindowSize> ReadWindowSize(const std::filesystem::path& file);
// Keeps `size` in `file`; false (with a warning) when it cannot be written.
bool WriteWindowSize(const std::filesystem::path& file, WindowSize size);

}  // namespace hexfit
