/*
 * Keeps the scene tree: who owns whom, which objects are active, and where their rectangles lie. A
 * changed transform only marks the subtree stale; `Refresh` computes size and world transform when
 * they are next read, parents first. Activity is pushed instead: a switch or a move updates
 * `active_` down the tree at once and then runs the component hooks. Calls that deal with siblings
 * or world position need an object that has a parent.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace mergehold {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) PropagateActivity();
}

void SceneObject::PropagateActivity() {
  // The whole subtree is marked before any hook runs, since a hook may change the tree again.
  std::vector<Handle<Component>> affected;
  MarkActivity(affected);
  // An earlier hook may have changed things again, so each handle is tested, and `FollowActivity`
  // goes by the state at that moment.
  for (const Handle<Component>& component : affected) {
    if (component) component->FollowActivity();
  }
}

void SceneObject::MarkActivity(std::vector<Handle<Component>>& affected) {
  const bool active = activeSelf_ && (!parent_ || parent_->active_);
  // If this flag stays the same, nothing below can change either: switching off an object under an
  // inactive parent stops here.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) affected.emplace_back(component.get());
  for (const auto& child : children_) child->MarkActivity(affected);
}

void SceneObject::Destroy() { World::Current().doomedObjects_.emplace_back(this); }

void SceneObject::KeepAcrossScenes() { SetParent(&World::Current().PersistentRoot()); }

SceneObject& SceneObject::AddChild(std::string name) {
  SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(name)));
  child.parent_ = this;
  child.active_ = active_;
  return child;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = parent_->children_;
  const auto place = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
  std::unique_ptr<SceneObject> self = std::move(*place);
  siblings.erase(place);
  parent_ = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* parent) {
  if (!parent) parent = &World::Current().SceneRoot();
  // Checked before detaching, so that a refused move leaves the tree as it was.
  if (Contains(*parent)) throw std::logic_error(name_ + " cannot be moved below itself");
  std::unique_ptr<SceneObject> self = Detach();
  parent->children_.push_back(std::move(self));
  parent_ = parent;
  Invalidate();
  PropagateActivity();
}

void SceneObject::SetParentKeepingWorld(SceneObject* parent) {
  const Affine world = ToWorld();
  const Vec3 position = Position();
  const Vec2 size = Size();
  SetParent(parent);
  const Affine local = parent_->ToWorld().Inverse() * world;
  // Lengths carry no sign, so mirroring shows only in the determinant and is put into x. The angle
  // comes from the y axis, which that leaves alone: an axis of (-1, 0) gives atan2(1, 0), 90
  // degrees.
  const float mirror = local.Determinant() < 0 ? -1 : 1;
  SetScale({Length(local.x) * mirror, Length(local.y)});
  SetRotation(std::atan2(-local.y.x, local.y.y) / kRadiansPerDegree);
  SetSize(size);
  SetPosition(position);
}

size_t SceneObject::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(size_t index) {
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + static_cast<ptrdiff_t>(SiblingIndex());
  // `index` is the final place, capped at the last. Of a b c d, moving b to 3 gives a c d b, and
  // moving d to 1 gives a d b c.
  const auto to = siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size() - 1));
  from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
}

void SceneObject::BringToFront() { SetSiblingIndex(parent_->children_.size()); }

bool SceneObject::Contains(const SceneObject& other) const {
  return &other == this || (other.parent_ && Contains(*other.parent_));
}

// Searches breadth first, with the vector as its queue. A path commits to the nearest match of its
// first part: "a/b" is null if that a has no b, even when another a has one.
SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  std::vector<const SceneObject*> nearestFirst{this};
  for (size_t i = 0; i < nearestFirst.size(); ++i) {
    for (const auto& child : nearestFirst[i]->children_) {
      if (child->name_ == name) return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
      nearestFirst.push_back(child.get());
    }
  }
  return nullptr;
}

SceneObject* SceneObject::FindActive(std::string_view name) const {
  for (const auto& child : children_) {
    if (!child->active_) continue;
    if (child->name_ == name) return child.get();
    if (SceneObject* found = child->FindActive(name)) return found;
  }
  return nullptr;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Set before the hooks run, since they reach their object through it.
  attached.object_ = this;
  attached.FollowActivity();
  return attached;
}

void SceneObject::ThrowMissing(const std::type_info& component) const {
  throw std::logic_error(name_ + " has no " + SimpleTypeName(component));
}

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) Invalidate();
}

void SceneObject::SetRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) Invalidate();
}

void SceneObject::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) Invalidate();
}

void SceneObject::SetPosition(Vec3 position) {
  // Undoes the steps of `Refresh`: the parent's transform first, then the anchor point.
  // `ToWorld()` also brings the parent's `worldZ_` up to date for the next line.
  const Vec2 inParent = parent_->ToWorld().Inverse() * Vec2(position);
  SetLocalPosition(Vec3(inParent - AnchorPoint(), position.z - parent_->worldZ_));
}

Vec2 SceneObject::WorldScale() const {
  const Affine& world = ToWorld();
  return {std::copysign(Length(world.x), world.Determinant()), Length(world.y)};
}

void SceneObject::SetAnchors(const Bounds& anchors) {
  if (std::exchange(anchors_, anchors) != anchors) Invalidate();
}

void SceneObject::SetPivot(Vec2 pivot) {
  if (std::exchange(pivot_, pivot) != pivot) Invalidate();
}

// Only the difference from the anchored size is stored: with anchors spanning a parent 200 wide,
// size 150 is kept as -50 and becomes 250 if the parent grows to 300.
void SceneObject::SetSize(Vec2 size) { SetSizeOffset(size - AnchoredSize()); }

void SceneObject::SetSizeOffset(Vec2 offset) {
  if (std::exchange(sizeOffset_, offset) != offset) Invalidate();
}

void SceneObject::Invalidate() {
  // The descendants of a stale object are stale already, so repeated changes stop here without
  // walking the subtree.
  if (std::exchange(stale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

Vec2 SceneObject::AnchoredSize() const { return parent_ ? anchors_.Size() * parent_->Size() : Vec2(0); }

Vec2 SceneObject::AnchorPoint() const {
  // Measured from the parent's pivot. Anchored at x 1 in a parent 200 wide with pivot 0.5, this
  // gives (1 - 0.5) * 200 = 100.
  return (anchors_.min + anchors_.Size() * pivot_ - parent_->pivot_) * parent_->Size();
}

void SceneObject::Refresh() const {
  size_ = AnchoredSize() + sizeOffset_;
  if (parent_) {
    toWorld_ = parent_->ToWorld() * Affine::From(AnchorPoint() + Vec2(position_), rotation_, scale_);
    // Must follow the `ToWorld()` call, which refreshes the parent's `worldZ_`. Depths simply add
    // up, whatever the scale.
    worldZ_ = parent_->worldZ_ + position_.z;
  }
  stale_ = false;
}

}  // namespace mergehold
