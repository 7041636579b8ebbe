// A list of listeners called in the order they were added (a button's onClick, a scroll view's
// position-changed event). Listeners added while it fires wait for the next time.
#pragma once

#include <functional>
#include <vector>

namespace hexfit {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;
  int AddListener(Listener l) {
    listeners_.push_back({++nextId_, std::move(l)});
    return nextId_;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](auto& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& e : copy) e.fn(args...);
  }
  // Shorthand for a single listener: button.onClick = [] { ... };
  Signal& operator=(Listener l) {
    listeners_.clear();
    AddListener(std::move(l));
    return *this;
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 0;
};

}  // namespace hexfit
