// Scene objects: a name, an active flag, a place in the hierarchy, a transform, optional rect
// data for UI layout, and components.
//
//   hierarchy   parent(), children, SetParent, sibling order, Find / FindDeep
//   activity    SetActive, activeSelf, activeInHierarchy
//   transform   localPosition / localScale / localRotation, world position and matrix
//   rect        anchors, pivot, sizeDelta, anchoredPosition, RectSize
//   components  AddComponent<T>, GetComponent<T>, GetComponentsInChildren<T>
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace hexfit {

class Context;

struct RectData {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
};

class GameObject {
 public:
  GameObject(Context& context, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Context& context() const { return *context_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  uint64_t serial() const { return serial_; }

  // --- activity
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool isDestroyed() const { return destroyed_; }

  // --- hierarchy
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject& GetChild(size_t index) const { return *children_[index]; }
  // Makes a new child at the end of the sibling list.
  GameObject& AddChild(std::string name);
  void SetParent(GameObject* parent, bool worldPositionStays = false);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(1u << 30)); }
  bool IsChildOf(const GameObject& ancestor) const;
  // A direct child by name (first match), or nullptr.
  GameObject* Find(std::string_view name) const;
  // A descendant by name, depth first in sibling order; inactive ones only when asked.
  GameObject* FindDeep(std::string_view name, bool includeInactive = false) const;
  // Visits this object and its descendants depth first; return false from `fn` to skip a
  // subtree.
  void Walk(const std::function<bool(GameObject&)>& fn);

  // --- transform
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    Touch();
  }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) {
    localScale_ = s;
    Touch();
  }
  void SetLocalScale(float s) { SetLocalScale(Vec3{s, s, s}); }
  // Degrees about the axis through the screen, counter-clockwise.
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Touch();
  }
  void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

  Affine LocalMatrix() const;
  Affine WorldMatrix() const;
  Vec3 position() const;  // world
  void SetPosition(Vec3 world);
  float rotation() const;  // world degrees
  Vec2 lossyScale() const;

  // --- rect (UI layout)
  bool hasRect() const { return rect_ != nullptr; }
  RectData& rect();  // adds default rect data on first use
  const RectData* rectData() const { return rect_.get(); }
  Vec2 RectSize() const;
  void SetSize(Vec2 size);  // sizeDelta for unstretched anchors
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // Local rect corners relative to the pivot: {min, max}.
  std::pair<Vec2, Vec2> LocalRect() const;
  // Where the anchors put the pivot in the parent's local space, before anchoredPosition.
  Vec2 AnchorReference() const;

  // --- components
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    const_cast<GameObject*>(this)->Walk([&](GameObject& o) {
      if (found) return false;
      if (!includeInactive && !o.activeInHierarchy()) return false;
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->Walk([&](GameObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return false;
      for (auto& c : o.components_) {
        if (c->destroyed_) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
      }
      return true;
    });
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Removes the component at the end of the frame; it stops receiving hooks at once.
  void RemoveComponent(Component& component);

 private:
  friend class Context;
  friend class Component;
  void AttachComponent(std::unique_ptr<Component> component);
  void Touch();
  void MarkDestroyed();
  // Called when this subtree's active-in-hierarchy state may have changed.
  void PropagateActivation(bool nowActive);
  std::unique_ptr<GameObject> DetachFromParent();

  Context* context_;
  std::string name_;
  uint64_t serial_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;
  std::unique_ptr<RectData> rect_;
};

// Maps objects and components of an original subtree to their copies.
class ReferenceMap {
 public:
  void Add(const GameObject* from, GameObject* to) { objects_.emplace(from, to); }
  void Add(const Component* from, Component* to) { components_.emplace(from, to); }
  GameObject* Map(const GameObject* original) const;
  Component* Map(const Component* original) const;
  // Swaps a pointer into the original subtree for its copy; others stay.
  template <class T>
  void Fix(T*& pointer) const {
    if (!pointer) return;
    if constexpr (std::is_base_of_v<GameObject, T>) {
      if (GameObject* m = Map(pointer)) pointer = static_cast<T*>(m);
    } else {
      if (Component* m = Map(static_cast<const Component*>(pointer))) {
        pointer = dynamic_cast<T*>(m);
      }
    }
  }

 private:
  std::unordered_map<const GameObject*, GameObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace hexfit
