/*
 * Holds the log lines Singleton<T> writes when it finds, makes or refuses an instance. These
 * functions only log: returning null or adopting a manager stays with the caller.
 */
#include "foundation/singleton.h"

#include "platform/services/log.h"

namespace hexfit::singleton_log {

void AlreadyDestroyed(const std::string& className) {
  LogWarning("[Singleton] Instance '" + className +
             "' already destroyed on application quit. Won't create again - returning null.");
}

// Not fatal: Instance() has already adopted the first manager found when it logs this, and still
// returns it.
void MoreThanOne() {
  LogError(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
      "Reopenning the scene might fix it.");
}

void Created(const std::string& className, const std::string& objectName) {
  LogInfo("[Singleton] An instance of " + className + " is needed in the scene, so '" + objectName +
          "' was created with DontDestroyOnLoad.");
}

void UsingExisting(const std::string& objectName) {
  LogInfo("[Singleton] Using instance already created: " + objectName);
}

void NoContext(const std::string& className) {
  LogError("[Singleton] No game world is running; no instance of " + className + " can exist.");
}

}  // namespace hexfit::singleton_log
