/*
 * Names the corner tags and looks their sprites up in the context's resources; a missing picture
 * is only a warning, so callers must check for null before drawing.
 */
#include "model/promotion/self_ad_tags.h"

#include "platform/engine/context.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"

namespace hexfit {

std::vector<std::string> SelfAdTagNames() {
  return {"ad_tip_hot", "ad_tip_new", "ad_tip_free"};
}

const Sprite* SelfAdTagSprite(Context& context, const std::string& tagName) {
  const Sprite* sprite = context.resources().FindSprite("UI", tagName);
  if (!sprite) LogWarning("Cross-promotion: the image set has no tag picture " + tagName);
  return sprite;
}

}  // namespace hexfit
