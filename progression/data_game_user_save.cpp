#include "progression/data_game_user_save.h"

#include "platform/engine/context.h"
#include "platform/services/clock.h"

namespace hexfit {

int TodayOfMonth() {
  // Without a world there is no device clock; the 1st keeps a fresh record's day at 0.
  return Context::HasCurrent() ? Context::Current().clock().Local().day : 1;
}

DataGameUserSave::DataGameUserSave() : loginTime(TodayOfMonth() - 1) {}

}  // namespace hexfit
