/*
 * Keeps a tree of scene objects in which a parent owns its children and an object owns its
 * components. Changes to the tree or to active flags are reported to the context, and when the
 * effective state of a subtree flips, PropagateActivation passes the change to its components.
 * Transforms are stored as local values; world matrices, rect sizes and anchored positions are
 * worked out from the parent chain when asked for. Removing a component only flags it at first,
 * which hides it from lookups while the context schedules the rest.
 */
#include "platform/engine/game_object.h"

#include <algorithm>

#include "platform/engine/context.h"
#include "platform/engine/scheduler.h"

namespace hexfit {

GameObject::GameObject(Context& context, std::string name)
    : context_(&context), name_(std::move(name)), serial_(context.NextSerial()) {
  context.RegisterObject(*this);
}

GameObject::~GameObject() {
  // Children first, then our components, so nothing outlives what it points into.
  children_.clear();
  for (auto& c : components_) context_->UnregisterComponent(*c);
  components_.clear();
  context_->UnregisterObject(*this);
}

// A destroyed ancestor counts as inactive, even if its own active flag is still set.
bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (!o->activeSelf_ || o->destroyed_) return false;
  }
  return true;
}

void GameObject::Touch() {}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  context_->HierarchyChanged();
  // Under an inactive parent only the flag changes; the components follow when the parent itself
  // is activated.
  if (parentActive && !destroyed_) PropagateActivation(active);
}

void GameObject::PropagateActivation(bool nowActive) {
  if (destroyed_) return;
  // Hooks may add components and make the vector reallocate, so the loop uses an index and reads
  // the size afresh.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.destroyed_) continue;
    if (nowActive) {
      if (context_->building()) {
        // While the context is building, activation is queued instead of being run in the middle
        // of construction.
        context_->QueueActivation(c);
      } else {
        context_->ActivateComponent(c);
      }
    } else {
      context_->scheduler().StopAllOf(c);
      // OnDisable runs only after a matching OnEnable. The flag is cleared first, so a nested
      // deactivation cannot call it twice.
      if (c.onEnableCalled_) {
        c.onEnableCalled_ = false;
        c.OnDisable();
      }
    }
  }
  // Only the part of the subtree whose state really changes: a child that is itself inactive
  // stays inactive either way.
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->activeSelf_) children_[i]->PropagateActivation(nowActive);
  }
}

GameObject& GameObject::AddChild(std::string name) {
  auto child = std::make_unique<GameObject>(*context_, std::move(name));
  // The reference is to the heap object, so it stays valid when the child list grows.
  GameObject& ref = *child;
  child->parent_ = this;
  children_.push_back(std::move(child));
  context_->HierarchyChanged();
  return ref;
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<GameObject>& p) { return p.get() == this; });
  if (it == siblings.end()) return nullptr;
  // Ownership moves to the caller before the erase, which would otherwise delete this object.
  // Dropping the returned pointer deletes it.
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (!parent) parent = &context_->SceneRoot();
  // Moving an object under itself or one of its descendants would make a loop that owns itself, so
  // such calls do nothing.
  if (parent == parent_ || parent == this || parent->IsChildOf(*this)) return;
  // The active state and world matrix depend on the old parent, so they are taken before
  // detaching.
  bool wasActive = activeInHierarchy();
  Affine world = WorldMatrix();
  std::unique_ptr<GameObject> self = DetachFromParent();
  if (!self) return;
  parent_ = parent;
  parent->children_.push_back(std::move(self));
  if (worldPositionStays) {
    // Solves parent * local = world: at world (7, 3), under an unrotated, unscaled parent at (5,
    // 1), the local position becomes (2, 2). Depth z is left alone.
    Affine local = parent->WorldMatrix().Inverse() * world;
    localPosition_.x = local.tx;
    localPosition_.y = local.ty;
    localRotation_ = local.RotationDegrees();
    localScale_.x = local.ScaleX();
    localScale_.y = local.ScaleY();
  }
  context_->HierarchyChanged();
  bool nowActive = activeInHierarchy();
  if (wasActive != nowActive) PropagateActivation(nowActive);
}

int GameObject::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i].get() == this) return static_cast<int>(i);
  }
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int current = GetSiblingIndex();
  std::unique_ptr<GameObject> self = std::move(s[current]);
  s.erase(s.begin() + current);
  // The index applies to the list without this object: moving A to 1 in A, B, C gives B, A, C.
  // Larger values clamp to the end, which SetAsLastSibling relies on.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, std::move(self));
  context_->HierarchyChanged();
}

// Strict: an object is not its own child, so SetParent tests that case separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

GameObject* GameObject::Find(std::string_view name) const {
  for (auto& c : children_) {
    if (!c->destroyed_ && c->name_ == name) return c.get();
  }
  return nullptr;
}

GameObject* GameObject::FindDeep(std::string_view name, bool includeInactive) const {
  for (auto& c : children_) {
    if (c->destroyed_) continue;
    // Skipping an inactive child skips its whole subtree. Only the flags below this object are
    // tested, so a search can start from an inactive one.
    if (!includeInactive && !c->activeSelf_) continue;
    if (c->name_ == name) return c.get();
    // A match deep under the first child comes before a direct child further along.
    if (GameObject* found = c->FindDeep(name, includeInactive)) return found;
  }
  return nullptr;
}

void GameObject::Walk(const std::function<bool(GameObject&)>& fn) {
  if (!fn(*this)) return;
  // The size is read on each pass, so children that fn appends here are visited too.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Walk(fn);
}

// --- transform

Affine GameObject::LocalMatrix() const {
  return Affine::Compose(localPosition_.xy(), localRotation_, {localScale_.x, localScale_.y});
}

Affine GameObject::WorldMatrix() const {
  Affine m = LocalMatrix();
  // Outer parents are multiplied on the left, so a point goes through the innermost transform
  // first.
  for (const GameObject* o = parent_; o; o = o->parent_) m = o->LocalMatrix() * m;
  return m;
}

Vec3 GameObject::position() const {
  Vec2 p = parent_ ? parent_->WorldMatrix().Apply(localPosition_.xy()) : localPosition_.xy();
  return {p.x, p.y, localPosition_.z};
}

void GameObject::SetPosition(Vec3 world) {
  Vec2 local = parent_ ? parent_->WorldMatrix().Inverse().Apply(world.xy()) : world.xy();
  // Depth z is not passed through the parents: it is stored as given, and position() returns it
  // unchanged.
  localPosition_ = {local.x, local.y, world.z};
}

float GameObject::rotation() const {
  float r = 0;
  for (const GameObject* o = this; o; o = o->parent_) r += o->localRotation_;
  return r;
}

// Multiplies the scales axis by axis and leaves rotation out of account, so under a rotated parent
// the axes may not match those on screen.
Vec2 GameObject::lossyScale() const {
  Vec2 s{1, 1};
  for (const GameObject* o = this; o; o = o->parent_) {
    s.x *= o->localScale_.x;
    s.y *= o->localScale_.y;
  }
  return s;
}

// --- rect

RectData& GameObject::rect() {
  // Asking for the rect creates it, so an object of size 0 becomes 100 by 100 under the default
  // anchors. Use rectData() to look without adding one.
  if (!rect_) rect_ = std::make_unique<RectData>();
  return *rect_;
}

Vec2 GameObject::RectSize() const {
  if (!rect_) return {0, 0};
  Vec2 parentSize = (parent_ && parent_->rect_) ? parent_->RectSize() : Vec2{0, 0};
  // The anchors take a share of the parent and sizeDelta is added: in a parent 400 wide, anchors 0
  // to 1 with sizeDelta -20 give 380. With equal anchors the size is sizeDelta itself.
  return {parentSize.x * (rect_->anchorMax.x - rect_->anchorMin.x) + rect_->sizeDelta.x,
          parentSize.y * (rect_->anchorMax.y - rect_->anchorMin.y) + rect_->sizeDelta.y};
}

void GameObject::SetSize(Vec2 size) {
  RectData& r = rect();
  Vec2 parentSize = (parent_ && parent_->rect_) ? parent_->RectSize() : Vec2{0, 0};
  // The inverse of RectSize: for a width of 300 in a parent 400 wide with anchors 0 to 0.5, the
  // anchors give 200 and sizeDelta becomes 100.
  r.sizeDelta = {size.x - parentSize.x * (r.anchorMax.x - r.anchorMin.x),
                 size.y - parentSize.y * (r.anchorMax.y - r.anchorMin.y)};
}

std::pair<Vec2, Vec2> GameObject::LocalRect() const {
  Vec2 size = RectSize();
  Vec2 pivot = rect_ ? rect_->pivot : Vec2{0.5f, 0.5f};
  // The pivot is the local origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {{-pivot.x * size.x, -pivot.y * size.y}, {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}};
}

Vec2 GameObject::AnchorReference() const {
  if (!rect_ || !parent_ || !parent_->rect_) return {0, 0};
  auto [pmin, pmax] = parent_->LocalRect();
  Vec2 psize = pmax - pmin;
  // The anchor box in the parent, then the point of it where our pivot sits.
  Vec2 amin{pmin.x + psize.x * rect_->anchorMin.x, pmin.y + psize.y * rect_->anchorMin.y};
  Vec2 amax{pmin.x + psize.x * rect_->anchorMax.x, pmin.y + psize.y * rect_->anchorMax.y};
  // For a parent spanning -200 to 200, anchors 0.25 and 0.75 give a box from -100 to 100; pivot 0
  // then picks -100 and pivot 0.5 picks 0.
  return {Lerp(amin.x, amax.x, rect_->pivot.x), Lerp(amin.y, amax.y, rect_->pivot.y)};
}

Vec2 GameObject::anchoredPosition() const {
  // Derived from localPosition_, not stored, so changing anchors or pivot leaves the object in
  // place and alters this value.
  return localPosition_.xy() - AnchorReference();
}

void GameObject::SetAnchoredPosition(Vec2 p) {
  Vec2 ref = AnchorReference();
  localPosition_.x = ref.x + p.x;
  localPosition_.y = ref.y + p.y;
}

// --- components

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.gameObject_ = this;
  // The owner and serial are set before registration, so the context receives a component that can
  // already be identified.
  c.serial_ = context_->NextSerial();
  components_.push_back(std::move(component));
  context_->RegisterComponent(c);
  context_->HierarchyChanged();
  // On an inactive object the component just waits; PropagateActivation reaches it later.
  if (activeInHierarchy()) {
    if (context_->building()) {
      context_->QueueActivation(c);
    } else {
      context_->ActivateComponent(c);
    }
  }
}

void GameObject::RemoveComponent(Component& component) {
  if (component.gameObject_ != this || component.destroyed_) return;
  context_->scheduler().StopAllOf(component);
  // The component stays in the list for now, so loops over it remain valid; lookups skip it by
  // this flag.
  component.destroyed_ = true;
  context_->HierarchyChanged();
  context_->ScheduleComponentRemoval(component);
}

// Flags the whole subtree and stops its scheduled work, but frees nothing and calls no OnDisable
// here.
void GameObject::MarkDestroyed() {
  destroyed_ = true;
  for (auto& c : components_) context_->scheduler().StopAllOf(*c);
  for (auto& child : children_) child->MarkDestroyed();
}

// --- reference map

GameObject* ReferenceMap::Map(const GameObject* original) const {
  auto it = objects_.find(original);
  // nullptr means the object is not part of the copied subtree, and Fix then leaves the pointer as
  // it is.
  return it == objects_.end() ? nullptr : it->second;
}

Component* ReferenceMap::Map(const Component* original) const {
  auto it = components_.find(original);
  return it == components_.end() ? nullptr : it->second;
}

}  // namespace hexfit
