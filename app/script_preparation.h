// Stored progress a script can ask for before it plays, so a flow that needs thirty won levels
// or a given diamond balance does not have to play its way there:
//
//   prepare stars N        the first N normal levels won, chapter after chapter, as wins record
//                          them (levels finished, next levels and chapters opened)
//   prepare diamonds N     the diamond balance set to N
//   prepare hints N        the hint balance set to N
//
// It goes through the managers' own operations, so what is stored is what play would store.
#pragma once

#include <string>
#include <vector>

namespace hexfit {

class Context;
class ScriptRunner;

bool PrepareStoredProgress(Context& context, const std::vector<std::string>& args,
                           std::string& error);
void InstallStorePreparation(ScriptRunner& runner);

}  // namespace hexfit
