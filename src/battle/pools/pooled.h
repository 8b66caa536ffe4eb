// One use of a pooled object. A handle outlives the use that it was taken in; what is here does not.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

/// A component whose object is used over and over.
class Reusable : public Component {
 public:
  /// Owns the work that belongs to the present use, which so never touches a later one.
  Owner Use() const { return &*use_; }

 protected:
  void EndUse() { use_.emplace(); }

 private:
  std::optional<Tracked> use_{std::in_place};
};

/// Refers to a `Reusable`, and reads as empty once that has gone back to its pool.
template <class T>
class ThisUse {
 public:
  ThisUse() = default;
  ThisUse(T* target) : target_(target), use_(target ? target->Use() : Owner()) {}

  T* Get() const { return use_ ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    if (!use_) ThrowEmptyHandle();
    return target_;
  }

 private:
  T* target_ = nullptr;
  Owner use_;
};

/// What the effect pool and the projectile pool add to each of their objects.
class Pooled : public Reusable {
 public:
  /// Remembers the object's parent as its home, and its scale and rotation as those of every new use.
  explicit Pooled(SceneObject& object);
  /// Throws `std::logic_error` for an object that comes from no pool.
  static Pooled& Of(const SceneObject& object) { return object.Require<Pooled>(); }

  /// An object that only hangs under a hidden fighter is still in use.
  bool IsFree() const { return !Object().IsActiveSelf(); }
  /// Switches the object on where it last stood.
  void Take();
  /// Frees the object after `seconds`, unless this use has ended by then. 0 frees it now.
  void Return(float seconds = 0);

 private:
  Handle<SceneObject> home_;
  Vec2 scale_;
  float rotation_;
};

}  // namespace mergehold
