// The game's entry: reads the command line, picks the front end and runs.
#pragma once

namespace hexfit {

int RunApp(int argc, char** argv);

}  // namespace hexfit
