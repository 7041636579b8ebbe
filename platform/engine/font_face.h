// The two roles a text's face can have: the body face for sentences, the display face for
// titles, buttons and numbers. The font library says which files they are.
#pragma once

namespace hexfit {

enum class FontFace { Body, Display };

}  // namespace hexfit
