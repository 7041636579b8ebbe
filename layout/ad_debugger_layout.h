// The mediation debugger's look: a canvas of its own among the persistent objects (so it lies
// over the test ads of a simulated device too), a dimmed backdrop and a tall rounded panel with
// the four sections. Built once per run by the app when it runs on a device.
#pragma once

namespace hexfit {

class Context;
class UIAdDebugger;

UIAdDebugger& BuildAdDebugger(Context& context);

}  // namespace hexfit
