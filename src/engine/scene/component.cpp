/*
 * Moves a component through its hooks as its switch and its object's activity change, and finds
 * the objects that templates refer to by name. Each flag is set before its hook runs, so a hook
 * that calls back in here does not set itself off again.
 */
#include "engine/scene/component.h"

#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace mergehold {

void Component::SetEnabled(bool enabled) {
  switchedOn_ = enabled;
  FollowActivity();
}

void Component::Destroy() { World::Current().doomedComponents_.emplace_back(this); }

void Component::FollowActivity() {
  if (retired_) return;
  if (object_->IsActive() && !std::exchange(created_, true)) Guarded([this] { OnCreate(); });
  // Worked out only after `OnCreate`, which may itself switch the component or its object off;
  // `OnEnable` is then skipped.
  const bool enabled = switchedOn_ && object_->IsActive();
  if (std::exchange(enabled_, enabled) == enabled) return;
  if (enabled) World::Current().Enlist(*this);
  Guarded([&] { enabled ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
  // From here on `FollowActivity` does nothing, so no hook can enable the component again.
  if (std::exchange(retired_, true)) return;
  if (std::exchange(enabled_, false)) Guarded([this] { OnDisable(); });
  if (created_) Guarded([this] { OnDestroy(); });
}

SceneObject& ResolveReference(const DataNode& node) {
  const std::string& name = node.String();
  auto* scope = dynamic_cast<SceneObject*>(node.Scope());
  if (scope && name == ".") return *scope;
  // Descendants win over the object itself, and nearer ancestors over farther ones.
  for (; scope; scope = scope->Parent()) {
    if (SceneObject* found = scope->Find(name)) return *found;
    if (scope->Name() == name) return *scope;
  }
  node.Fail(fmt::format("there is no object \"{}\"", name));
}

void FailMissingComponent(const DataNode& node, const std::type_info& component) {
  node.Fail(fmt::format("the object \"{}\" has no {}", node.String(), SimpleTypeName(component)));
}

}  // namespace mergehold
