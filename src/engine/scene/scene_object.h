// The objects of the one tree that holds world and interface alike.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace mergehold {

class Component;

/// A named place in the tree. It owns its children and its components.
///
/// Every object has a rectangle, of no size unless it is given one. Its anchors pick a point or an area of
/// the parent's rectangle (by default the centre), and its local position is the offset from there to its
/// own pivot, about which it turns and scales.
class SceneObject final : public Tracked {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // ---- Life ----

  /// Whether this object is switched on, whatever its ancestors are.
  bool IsActiveSelf() const { return activeSelf_; }
  /// Whether this object and all its ancestors are switched on.
  bool IsActive() const { return active_; }
  void SetActive(bool active);
  /// Destroys this object and its descendants at the end of the step.
  void Destroy();
  /// Moves this object out of the scene, so that it survives scene switches.
  void KeepAcrossScenes();

  // ---- Tree ----

  SceneObject* Parent() const { return parent_; }
  /// Do not re-parent or reorder children while walking this list.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  SceneObject& AddChild(std::string name);
  /// Makes this the last child of `parent` (null: the scene). Its local position, rotation and scale stay.
  void SetParent(SceneObject* parent);
  /// Like `SetParent`, but its place, rotation and size in the world stay.
  void SetParentKeepingWorld(SceneObject* parent);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  /// Makes this the last of its siblings, which is drawn in front.
  void BringToFront();
  /// Whether `other` is this object or lies below it.
  bool Contains(const SceneObject& other) const;
  /// The nearest descendant of that name, active or not. "a/b" is the nearest b below the nearest a.
  SceneObject* Find(std::string_view path) const;
  /// The first active descendant of that name, in tree order.
  SceneObject* FindActive(std::string_view name) const;

  // ---- Components ----

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Adds a component; on an active object its create and enable hooks run at once.
  Component& Attach(std::unique_ptr<Component> component);
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// Like `Get`, but throws `std::logic_error` when there is none.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) ThrowMissing(typeid(T));
    return *component;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }
  /// The `T` of this object or of its nearest ancestor that has one.
  template <class T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !parent_ ? component : parent_->GetInParents<T>();
  }
  /// The first `T` of this object and its descendants, active or not, in tree order.
  template <class T>
  T* GetInChildren() const {
    T* component = Get<T>();
    for (size_t i = 0; !component && i < children_.size(); ++i) component = children_[i]->GetInChildren<T>();
    return component;
  }
  /// The `T` of this object and of each descendant that has one, active or not, in tree order.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> found;
    if (T* component = Get<T>()) found.push_back(component);
    for (const auto& child : children_) {
      for (T* component : child->GetAllInChildren<T>()) found.push_back(component);
    }
    return found;
  }

  // ---- Transform ----

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  /// Leaves z as it is.
  void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, position_.z)); }
  /// Degrees anticlockwise, relative to the parent.
  float Rotation() const { return rotation_; }
  void SetRotation(float degrees);
  Vec2 Scale() const { return scale_; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }

  /// Where the pivot is in the world.
  Vec3 Position() const { return {ToWorld().origin, worldZ_}; }
  void SetPosition(Vec3 position);
  /// How many world units one local unit spans; x is negative where the object is mirrored.
  Vec2 WorldScale() const;
  /// From local coordinates, whose origin is the pivot, to the world.
  const Affine& ToWorld() const {
    if (stale_) Refresh();
    return toWorld_;
  }

  // ---- Rectangle ----

  /// Fractions of the parent's rectangle, from (0, 0) at its bottom left to (1, 1).
  const Bounds& Anchors() const { return anchors_; }
  void SetAnchors(const Bounds& anchors);
  /// A fraction of the own rectangle.
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  /// The anchored area's size plus the size offset.
  Vec2 Size() const {
    if (stale_) Refresh();
    return size_;
  }
  void SetSize(Vec2 size);
  void SetSizeOffset(Vec2 offset);
  /// The rectangle in local coordinates.
  Bounds Rect() const { return {-pivot_ * Size(), (1.0f - pivot_) * Size()}; }
  Bounds WorldBounds() const { return ToWorld() * Rect(); }

  /// The part of a template that this object was built from, if any.
  const std::optional<DataNode>& Source() const { return source_; }
  void SetSource(const DataNode& source) { source_ = source; }

 private:
  friend class World;

  [[noreturn]] void ThrowMissing(const std::type_info& component) const;
  std::unique_ptr<SceneObject> Detach();
  void PropagateActivity();
  void MarkActivity(std::vector<Handle<Component>>& affected);
  void Invalidate();
  void Refresh() const;
  Vec2 AnchorPoint() const;
  Vec2 AnchoredSize() const;

  SceneObject* parent_ = nullptr;
  bool activeSelf_ = true;
  bool active_ = true;
  mutable bool stale_ = true;  ///< When set, it is set on every descendant too.
  mutable Affine toWorld_;
  mutable float worldZ_ = 0;
  mutable Vec2 size_{0};
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<SceneObject>> children_;

  Vec3 position_{0};
  float rotation_ = 0;
  Vec2 scale_{1};
  Bounds anchors_{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot_{0.5f};
  Vec2 sizeOffset_{0};

  std::string name_;
  std::optional<DataNode> source_;
};

}  // namespace mergehold
