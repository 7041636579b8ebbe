#include "app/app.h"

namespace hexfit {

int RunApp(int, char**) { return 0; }

}  // namespace hexfit
