// The level editor "UIBlockEditor": the title, the 9 × 6 grid of places on the board's own
// plates (cell images "parentBlockImage/Block<c>_<r>" with the number labels "Block<c>_<r>" over
// them), the readout under the grid, the palette of fourteen hexes ("-1" … "12"), the text field
// `uiTextInput` with its refusal message, and the buttons `restart`, `drawboard`, `PlayLevel`
// and `PlayRotateLevel`.
#pragma once

namespace hexfit {

class GameObject;
class UIBlockEditor;

UIBlockEditor& BuildEditor(GameObject& canvas);

}  // namespace hexfit
