// What a front end does for the app, whatever shows the game: drive the frames (fed by a script
// or by a person), draw the world into a picture file, and send the app to the background. The
// app picks one front end at start and talks to it only through this.
#pragma once

#include <filesystem>

namespace hexfit {

class ScriptRunner;

class FrontEnd {
 public:
  virtual ~FrontEnd() = default;

  // Runs the game until the script ends, or until the front end's own end when there is none
  // (the window closed, the frames run). Returns the exit status: 0 done, 1 a script line failed
  // (its message already on stderr).
  virtual int Run(ScriptRunner* script) = 0;
  // Draws the world as it stands and writes it as a PNG; false (logged) when it cannot.
  virtual bool Screenshot(const std::filesystem::path& file) = 0;
  // Sends the app to the background the way this front end can. A front end installs this as
  // its context's move-to-back while it lives.
  virtual void MoveToBack() = 0;
};

}  // namespace hexfit
