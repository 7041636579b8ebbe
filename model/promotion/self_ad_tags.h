// The corner tags of a promotion ("hot", "new", "free"): pictures of the game's image set "UI",
// drawn with the rest of its art.
#pragma once

#include <string>
#include <vector>

namespace hexfit {

class Context;
struct Sprite;

std::vector<std::string> SelfAdTagNames();
// The tag's picture; null (logged) when the image set has none of that name.
const Sprite* SelfAdTagSprite(Context& context, const std::string& tagName);

}  // namespace hexfit
