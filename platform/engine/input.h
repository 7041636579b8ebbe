// Input as the game polls it: touches with phases, the primary mouse button, the back key and
// typed text. Front ends and scripts feed raw events; Poll() at the start of each frame turns
// them into this frame's state. A touch that goes down and up between two frames is still seen
// down for one frame and up in the next, so no tap is lost.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace hexfit {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// F9 opens the developers' tools (the mediation debugger of a simulated device).
enum class Key { Back, Enter, Backspace, F9 };

class Input {
 public:
  // --- polling (this frame)
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_[index]; }
  Vec2 mousePosition() const { return mousePosition_; }
  bool GetMouseButtonDown(int button = 0) const { return button == 0 && mouseDown_; }
  bool GetMouseButton(int button = 0) const { return button == 0 && mouseHeld_; }
  bool GetMouseButtonUp(int button = 0) const { return button == 0 && mouseUp_; }
  bool BackKeyDown() const { return backDown_; }
  bool KeyDown(Key key) const;
  const std::string& typedText() const { return typedText_; }

  // --- feeding (screen points, origin bottom-left)
  void FeedTouchDown(int fingerId, Vec2 position);
  void FeedTouchMove(int fingerId, Vec2 position);
  void FeedTouchUp(int fingerId, Vec2 position, bool canceled = false);
  // The mouse's primary button; with `asFirstTouch` it is also reported as touch 0.
  void FeedMouseDown(Vec2 position);
  void FeedMouseMove(Vec2 position);
  void FeedMouseUp(Vec2 position);
  void FeedKey(Key key);
  void FeedText(const std::string& utf8);
  bool mouseAsFirstTouch = true;

  // Step (1) of the frame.
  void Poll();
  // Drops everything held and queued (a paused app loses its touches).
  void Reset();

 private:
  enum class RawKind {
    TouchDown,
    TouchMove,
    TouchUp,
    TouchCancel,
    MouseDown,
    MouseMove,
    MouseUp,
    Key,
    Text
  };
  struct Raw {
    Raw(RawKind k, int i = 0, Vec2 p = {}) : kind(k), id(i), position(p) {}
    RawKind kind;
    int id = 0;
    Vec2 position;
    Key key = Key::Back;
    std::string text;
  };
  Touch* FindTouch(int fingerId);
  // The steps of Poll: last frame's state let go, then each raw event in turn until one must
  // wait for the next frame.
  void StartFrame();
  bool WaitsAFrame(const Raw& r, const std::vector<int>& changed) const;
  void ApplyMouse(const Raw& r, std::vector<int>& changed);
  void ApplyTouch(const Raw& r, std::vector<int>& changed);
  static bool IsMouse(RawKind kind);

  std::deque<Raw> queue_;
  std::vector<Touch> touches_;
  Vec2 mousePosition_;
  bool mouseDown_ = false, mouseHeld_ = false, mouseUp_ = false;
  bool backDown_ = false;
  std::vector<Key> keysDown_;
  std::string typedText_;
};

}  // namespace hexfit
