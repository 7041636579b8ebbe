// The test card: every image of the set with its name, a text sample with a colour tag, and a
// button for each sound.
#pragma once

namespace hexfit {

class Context;

inline constexpr const char* kTestCardScene = "TestCard";

void RegisterTestCard(Context& context);

}  // namespace hexfit
