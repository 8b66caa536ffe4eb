// Behaviour that lives on a scene object.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/routine.h"
#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace mergehold {

class Presenter;

/// An exception that leaves a hook is logged, and the frame goes on.
class Component : public Tracked {
 public:
  static void Describe(Fields<Component>&) {}

  SceneObject& Object() const { return *object_; }

  /// Whether the component is switched on and its object is active.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Removes this component alone from its object, at the end of the step.
  void Destroy();

  /// Lets an enabled component take part in drawing its object.
  virtual void Present(Presenter&) {}

 protected:
  /// Runs once, when the object is first active: parents before children, in file order, and after every
  /// reference of the template is resolved.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Runs once, before the first update, and never inside instantiation.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Runs only when `OnCreate` did. Objects that are destroyed together can all still be reached.
  virtual void OnDestroy() {}
  /// These two reach every component that has been created.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

  /// Starts a routine that ends with this component. Disabling the component does not stop it.
  RunningRoutine StartRoutine(Routine routine) { return mergehold::StartRoutine(this, std::move(routine)); }
  RunningRoutine CallAfter(float seconds, std::function<void()> callback) {
    return mergehold::CallAfter(this, seconds, std::move(callback));
  }

 private:
  friend class SceneObject;
  friend class World;

  /// Where a component stands with one of the two per-step lists.
  struct Ticket {
    bool wanted = true;
    bool listed = false;
  };

  // A component that does not override these takes itself off the list, so thousands of images cost nothing.
  virtual void OnUpdate() { update_.wanted = false; }
  virtual void OnLateUpdate() { lateUpdate_.wanted = false; }

  /// Runs the hooks that bring the component in line with its switch and its object.
  void FollowActivity();
  void Retire();

  SceneObject* object_ = nullptr;
  bool switchedOn_ = true;
  bool created_ = false;
  bool enabled_ = false;
  bool started_ = false;
  bool retired_ = false;
  Ticket update_, lateUpdate_;
};

/// Gives a component class one instance that others can reach, for as long as that instance lives.
template <class T>
class SingleInstance {
 public:
  static Handle<T> instance() { return Runtime::Get<Slot>().holder; }

 protected:
  /// Becomes the instance unless another lives; answers whether this is it.
  bool ClaimInstance() {
    if (!instance()) TakeInstance();
    return instance().Get() == this;
  }
  /// Becomes the instance in any case.
  void TakeInstance() { Runtime::Get<Slot>().holder = static_cast<T*>(this); }
  /// The first one becomes the instance and survives scene switches; a later one removes itself.
  bool ClaimPersistentInstance() {
    T& self = static_cast<T&>(*this);
    const bool first = ClaimInstance();
    if (first) {
      self.Object().KeepAcrossScenes();
    } else {
      self.SetEnabled(false);
      self.Destroy();
    }
    return first;
  }

 private:
  struct Slot {
    Handle<T> holder;
  };
};

/// The object that a template's reference names: "." is the object itself; any other name is looked for
/// below it, then below each of its ancestors in turn.
SceneObject& ResolveReference(const DataNode& node);
[[noreturn]] void FailMissingComponent(const DataNode& node, const std::type_info& component);

/// A field of type `Handle<T>` names an object of the template, and for a component that object's `T`.
template <class T>
struct Codec<Handle<T>> {
  static void Read(Handle<T>& handle, const DataNode& node) {
    if (node.IsNull()) return;
    SceneObject& object = ResolveReference(node);
    if constexpr (std::same_as<T, SceneObject>) {
      handle = &object;
    } else {
      handle = object.Get<T>();
      if (!handle) FailMissingComponent(node, typeid(T));
    }
  }
};

}  // namespace mergehold
