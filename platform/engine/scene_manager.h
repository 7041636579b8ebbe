// Scenes by name. A scene is built by a list of steps; loading it in the background runs one
// step a frame (progress climbs to 0.9), holds there until activation is allowed, then replaces
// the current scene at the end of a frame. Objects moved out with DontDestroyOnLoad survive.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hexfit {

class Context;
class GameObject;

struct AsyncOperation {
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

class SceneManager {
 public:
  using BuildStep = std::function<void(GameObject& sceneRoot)>;
  explicit SceneManager(Context& context) : context_(context) {}

  void RegisterScene(const std::string& name, std::vector<BuildStep> steps);
  bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
  // Replaces the current scene now (at start-up, before the first frame).
  bool LoadScene(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  const std::string& activeSceneName() const { return active_; }

  // Called by the context at the end of every frame.
  void Tick();

 private:
  void Activate();

  Context& context_;
  std::map<std::string, std::vector<BuildStep>> scenes_;
  std::string active_;
  struct Loading {
    std::string name;
    size_t nextStep = 0;
    std::unique_ptr<GameObject> staging;
    std::shared_ptr<AsyncOperation> op;
    bool activationAllowed = false;
  };
  std::unique_ptr<Loading> loading_;
};

}  // namespace hexfit
