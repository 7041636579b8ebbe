// A template made under a parent and the component of it the caller wants, in one step.
//
//   auto* card = InstantiateAs<UILevelItem>(parent, "Prefabs/UILevelItem",
//                                           "The template Prefabs/UILevelItem has no card on it");
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/context.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/services/log.h"

namespace hexfit {

// Builds the template at `path` under `parent` and answers its T. nullptr when there is no such
// template (Resources says so) or when the made object has no T; then `whenMissing`, if given,
// is logged as an error. The made object stays where it was made either way.
template <class T>
T* InstantiateAs(GameObject& parent, const std::string& path, std::string_view whenMissing = {}) {
  Context& ctx = parent.context();
  GameObject* made = ctx.resources().Instantiate(ctx, path, parent);
  if (!made) return nullptr;
  T* component = made->GetComponent<T>();
  if (!component && !whenMissing.empty()) LogError(whenMissing);
  return component;
}

}  // namespace hexfit
