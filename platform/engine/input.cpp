/*
 * Raw events wait in one queue in arrival order, and Poll turns them into the state the getters
 * report until the next Poll. It first ages last frame's state, then applies events from the
 * front, stopping at the first that must wait, which then leads the next frame. A mouse event can
 * update both the button flags and touch 0. The list of ids changed in this Poll ties the steps
 * together: the apply steps add to it, and the wait check reads it.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace hexfit {

// True only in the frame whose Poll took the key from the queue; a key carries no held state.
bool Input::KeyDown(Key key) const {
  return std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end();
}

void Input::FeedTouchDown(int id, Vec2 p) {
  queue_.push_back({RawKind::TouchDown, id, p});
}
void Input::FeedTouchMove(int id, Vec2 p) {
  queue_.push_back({RawKind::TouchMove, id, p});
}
void Input::FeedTouchUp(int id, Vec2 p, bool canceled) {
  queue_.push_back({canceled ? RawKind::TouchCancel : RawKind::TouchUp, id, p});
}
void Input::FeedMouseDown(Vec2 p) {
  queue_.push_back({RawKind::MouseDown, 0, p});
}
void Input::FeedMouseMove(Vec2 p) {
  queue_.push_back({RawKind::MouseMove, 0, p});
}
void Input::FeedMouseUp(Vec2 p) {
  queue_.push_back({RawKind::MouseUp, 0, p});
}
void Input::FeedKey(Key key) {
  Raw r{RawKind::Key};
  r.key = key;
  queue_.push_back(r);
}
void Input::FeedText(const std::string& utf8) {
  Raw r{RawKind::Text};
  r.text = utf8;
  queue_.push_back(r);
}

// The pointer goes into touches_, so adding or erasing a touch can invalidate it.
Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

// The mouse position survives. With mouseHeld_ cleared, a release arriving later does not report a
// button up.
void Input::Reset() {
  queue_.clear();
  touches_.clear();
  mouseDown_ = mouseHeld_ = mouseUp_ = false;
  backDown_ = false;
  keysDown_.clear();
  typedText_.clear();
}

namespace {

bool Seen(const std::vector<int>& changed, int id) {
  return std::find(changed.begin(), changed.end(), id) != changed.end();
}

}  // namespace

bool Input::IsMouse(RawKind kind) {
  return kind == RawKind::MouseDown || kind == RawKind::MouseUp || kind == RawKind::MouseMove;
}

void Input::Poll() {
  StartFrame();
  std::vector<int> changed;  // touches that began or ended this frame (-1: the mouse button)
  while (!queue_.empty()) {
    const Raw& r = queue_.front();
    // Stopping here, rather than skipping the event, keeps the order: moves, keys and text behind
    // it wait too.
    if (WaitsAFrame(r, changed)) break;
    if (IsMouse(r.kind)) ApplyMouse(r, changed);
    if (!IsMouse(r.kind) || mouseAsFirstTouch) ApplyTouch(r, changed);
    if (r.kind == RawKind::Key) {
      if (r.key == Key::Back) backDown_ = true;
      keysDown_.push_back(r.key);
    } else if (r.kind == RawKind::Text) {
      typedText_ += r.text;
    }
    // r refers to the front element, so the pop must come last.
    queue_.pop_front();
  }
}

// Ended touches must be erased before the loop below, which would otherwise turn them stationary.
// mouseHeld_ is kept, as it lasts until a release.
void Input::StartFrame() {
  // Last frame's ended touches leave; the rest become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  mouseDown_ = mouseUp_ = false;
  backDown_ = false;
  keysDown_.clear();
  typedText_.clear();
}

// One press or release per touch and frame: the next one waits a frame, so the game sees every
// phase.
bool Input::WaitsAFrame(const Raw& r, const std::vector<int>& changed) const {
  const bool mouse = IsMouse(r.kind);
  const bool isDownUp = r.kind == RawKind::TouchDown || r.kind == RawKind::TouchUp ||
                        r.kind == RawKind::TouchCancel || r.kind == RawKind::MouseDown ||
                        r.kind == RawKind::MouseUp;
  const bool mouseTouch = mouse && mouseAsFirstTouch;
  const int touchId = mouse ? 0 : r.id;
  // With down, up, down queued for finger 3, the first down puts 3 in the list, so the up waits
  // one frame and the second down another.
  return isDownUp &&
         ((mouse && Seen(changed, -1)) || ((!mouse || mouseTouch) && Seen(changed, touchId)));
}

void Input::ApplyMouse(const Raw& r, std::vector<int>& changed) {
  mousePosition_ = r.position;
  if (r.kind == RawKind::MouseDown) {
    mouseDown_ = mouseHeld_ = true;
    changed.push_back(-1);
  } else if (r.kind == RawKind::MouseUp) {
    if (mouseHeld_) mouseUp_ = true;
    mouseHeld_ = false;
    changed.push_back(-1);
  }
}

// A touch's event, or the mouse's as touch 0.
void Input::ApplyTouch(const Raw& r, std::vector<int>& changed) {
  const int touchId = IsMouse(r.kind) ? 0 : r.id;
  RawKind k = r.kind;
  if (k == RawKind::MouseDown) k = RawKind::TouchDown;
  if (k == RawKind::MouseUp) k = RawKind::TouchUp;
  if (k == RawKind::MouseMove) k = RawKind::TouchMove;
  Touch* t = FindTouch(touchId);
  switch (k) {
    case RawKind::TouchDown:
      if (!t) touches_.push_back({touchId, r.position, {0, 0}, TouchPhase::Began});
      changed.push_back(touchId);
      break;
    case RawKind::TouchMove:
      if (t) {
        // Moves within a frame add up: x going 10, 14, 20 gives a delta of 4 + 6 = 10.
        t->deltaPosition += r.position - t->position;
        t->position = r.position;
        // A touch that began this frame stays Began even if it moves, so its start is still seen.
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      }
      break;
    case RawKind::TouchUp:
    case RawKind::TouchCancel:
      if (t) {
        t->deltaPosition += r.position - t->position;
        t->position = r.position;
        t->phase = k == RawKind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled;
      }
      changed.push_back(touchId);
      break;
    default:
      break;
  }
}

}  // namespace hexfit
