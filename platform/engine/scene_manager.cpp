#include "platform/engine/scene_manager.h"

#include "platform/engine/context.h"
#include "platform/engine/handler_guard.h"
#include "platform/services/log.h"

namespace hexfit {

void SceneManager::RegisterScene(const std::string& name, std::vector<BuildStep> steps) {
  scenes_[name] = std::move(steps);
}

bool SceneManager::LoadScene(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    LogError("no scene named '" + name + "'");
    return false;
  }
  GameObject& root = context_.SceneRoot();
  for (size_t i = 0; i < root.childCount(); ++i) context_.Destroy(root.GetChild(i));
  context_.BeginBuild();
  for (auto& step : it->second) GuardHandler("scene build step", [&] { step(root); });
  context_.EndBuild();
  active_ = name;
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  if (scenes_.find(name) == scenes_.end()) {
    LogError("no scene named '" + name + "'");
    op->isDone = true;
    return op;
  }
  loading_ = std::make_unique<Loading>();
  loading_->name = name;
  // Built off to the side and inactive, so nothing of it runs before activation.
  loading_->staging = std::make_unique<GameObject>(context_, "<loading " + name + ">");
  loading_->staging->SetActive(false);
  loading_->op = op;
  return op;
}

void SceneManager::Tick() {
  if (!loading_) return;
  const auto& steps = scenes_[loading_->name];
  if (loading_->nextStep < steps.size()) {
    context_.BeginBuild();
    GuardHandler("scene build step", [&] { steps[loading_->nextStep](*loading_->staging); });
    context_.EndBuild();
    ++loading_->nextStep;
    loading_->op->progress = 0.9f * static_cast<float>(loading_->nextStep) / steps.size();
    return;
  }
  loading_->op->progress = 0.9f;
  if (!loading_->op->allowSceneActivation) return;
  // Activation waits one more frame, so whatever the old scene showed when it allowed it
  // (its "100%") reaches the screen.
  if (!loading_->activationAllowed) {
    loading_->activationAllowed = true;
    return;
  }
  Activate();
}

void SceneManager::Activate() {
  std::unique_ptr<Loading> loading = std::move(loading_);
  GameObject& root = context_.SceneRoot();
  for (size_t i = 0; i < root.childCount(); ++i) context_.Destroy(root.GetChild(i));
  // The old scene's objects go first, so the new one never meets them.
  context_.FlushDestroys();
  context_.BeginBuild();
  while (loading->staging->childCount() > 0) {
    loading->staging->GetChild(0).SetParent(&root);
  }
  context_.EndBuild();
  active_ = loading->name;
  loading->op->progress = 1;
  loading->op->isDone = true;
}

}  // namespace hexfit
