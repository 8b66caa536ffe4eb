// The run's tree of scene objects, and the per-step calls to its components.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class World : public Tracked {
 public:
  World();
  static World& Current() { return Runtime::Get<World>(); }

  /// Holds the other two roots.
  SceneObject& Root() { return root_; }
  SceneObject& SceneRoot() { return sceneRoot_; }
  SceneObject& PersistentRoot() { return persistentRoot_; }

  /// Destroys the scene's objects now. Only safe between phases, where no component is running.
  void ClearScene() { Clear(sceneRoot_); }

 private:
  friend class Component;
  friend class SceneObject;
  using ComponentList = std::vector<Handle<Component>>;

  void Enlist(Component& component);
  void StartNewcomers();
  void Tick(ComponentList& list, Component::Ticket Component::*ticket, void (Component::*hook)());
  ComponentList CreatedComponents();
  void Clear(SceneObject& root);
  void DestroyDoomed();

  SceneObject root_{"root"};
  SceneObject& sceneRoot_ = root_.AddChild("scene");
  SceneObject& persistentRoot_ = root_.AddChild("persistent");
  ComponentList unstarted_, updating_, lateUpdating_, doomedComponents_;
  std::vector<Handle<SceneObject>> doomedObjects_;
};

}  // namespace mergehold
