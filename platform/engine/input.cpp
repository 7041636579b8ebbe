/*
 * Queues raw events and lets Poll turn as many as one frame may show into touches, button flags,
 * keys and text. The Feed functions only append, so what the game reads stays the same until the
 * next Poll. Poll first clears what lasted for one frame, then applies events in arrival order,
 * stopping at a second press or release of the same touch or button. Mouse events can pass through
 * the touch handling as well, as touch 0.
 */
#include "platform/engine/input.h"

#include <algorithm>

namespace hexfit {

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

// The pointer leads into touches_, so it must not be kept across a push or an erase.
Touch* Input::FindTouch(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

void Input::Reset() {
  queue_.clear();
  touches_.clear();
  // No release is reported for a button held at this point, and mousePosition_ keeps its last
  // value.
  mouseDown_ = mouseHeld_ = mouseUp_ = false;
  backDown_ = false;
  keysDown_.clear();
  typedText_.clear();
}

void Input::Poll() {
  // Last frame's ended touches leave; the rest become stationary until they move.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    // Deltas restart from zero because the moves below add to them.
    t.deltaPosition = {0, 0};
  }
  // mouseHeld_ is left alone, since it lasts until the release arrives.
  mouseDown_ = mouseUp_ = false;
  backDown_ = false;
  keysDown_.clear();
  typedText_.clear();

  std::vector<int> changed;  // touches that began or ended this frame (-1: the mouse button)
  auto seen = [&](int id) {
    return std::find(changed.begin(), changed.end(), id) != changed.end();
  };

  while (!queue_.empty()) {
    Raw& r = queue_.front();
    bool mouse =
        r.kind == RawKind::MouseDown || r.kind == RawKind::MouseUp || r.kind == RawKind::MouseMove;
    bool mouseTouch = mouse && mouseAsFirstTouch;
    int touchId = mouse ? 0 : r.id;
    bool isDownUp = r.kind == RawKind::TouchDown || r.kind == RawKind::TouchUp ||
                    r.kind == RawKind::TouchCancel || r.kind == RawKind::MouseDown ||
                    r.kind == RawKind::MouseUp;
    // One press or release per touch and frame: the next one waits a frame, so the game sees
    // every phase.
    if (isDownUp && ((mouse && seen(-1)) || ((!mouse || mouseTouch) && seen(touchId)))) break;

    switch (r.kind) {
      case RawKind::MouseDown:
        mousePosition_ = r.position;
        mouseDown_ = mouseHeld_ = true;
        changed.push_back(-1);
        break;
      case RawKind::MouseUp:
        mousePosition_ = r.position;
        // A release without a known press, as after Reset, updates the position but reports no
        // button up.
        if (mouseHeld_) mouseUp_ = true;
        mouseHeld_ = false;
        changed.push_back(-1);
        break;
      case RawKind::MouseMove:
        mousePosition_ = r.position;
        break;
      default:
        break;
    }
    // Key and text events also pass this test, but match no case in the switch below.
    bool touchKind = !mouse || mouseTouch;
    if (touchKind) {
      RawKind k = r.kind;
      if (k == RawKind::MouseDown) k = RawKind::TouchDown;
      if (k == RawKind::MouseUp) k = RawKind::TouchUp;
      if (k == RawKind::MouseMove) k = RawKind::TouchMove;
      Touch* t = FindTouch(touchId);
      switch (k) {
        case RawKind::TouchDown:
          // A repeated down for a touch already present does not restart it, though it still uses
          // up this frame's change.
          if (!t) {
            touches_.push_back({touchId, r.position, {0, 0}, TouchPhase::Began});
          }
          changed.push_back(touchId);
          break;
        case RawKind::TouchMove:
          if (t) {
            // Several moves in one frame add up: from 10 to 14 to 20 gives a delta of 10.
            t->deltaPosition += r.position - t->position;
            t->position = r.position;
            // A touch that began this frame stays Began even if it also moved, or the game would
            // miss the press.
            if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
          }
          break;
        case RawKind::TouchUp:
        case RawKind::TouchCancel:
          // An up or cancel for an unknown finger creates no touch.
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
    if (r.kind == RawKind::Key) {
      // Back is reported twice, by its own flag and in the key list.
      if (r.key == Key::Back) backDown_ = true;
      keysDown_.push_back(r.key);
    } else if (r.kind == RawKind::Text) {
      typedText_ += r.text;
    }
    // The event is removed only now because r refers to the front of the queue until here.
    queue_.pop_front();
  }
}

}  // namespace hexfit
