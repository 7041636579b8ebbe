// What an adapter may ask of the one that started it, besides its event callback: a line for
// the mediation debugger's list of recent ad events, and the screens that can show a promoted
// app. The ad manager is the host; an adapter never needs to know more of it.
#pragma once

#include <string>

namespace hexfit {

class AdScreens;

class AdHost {
 public:
  virtual ~AdHost() = default;
  virtual void NoteAdEvent(const std::string& what) = 0;
  // Null while the controller has handed none over.
  virtual AdScreens* Screens() = 0;
};

}  // namespace hexfit
