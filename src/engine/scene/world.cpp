/*
 * Calls component hooks at the phases of a step and frees objects and components marked as doomed.
 * Enlist queues a component, StartNewcomers runs its start hook once, and Tick then calls the
 * update hooks and drops entries that no longer want them. The lists hold handles, so an entry
 * whose component is gone reads as null and is skipped.
 */
#include "engine/scene/world.h"

namespace mergehold {
namespace {

void CollectComponents(const SceneObject& object, std::vector<Handle<Component>>& found) {
  for (const auto& component : object.Components()) found.emplace_back(component.get());
  for (const auto& child : object.Children()) CollectComponents(*child, found);
}

}  // namespace

World::World() {
  Runtime::At(Phase::Start).Connect(this, &World::StartNewcomers);
  Runtime::At(Phase::Update).Connect(this, [this] {
    Tick(updating_, &Component::update_, &Component::OnUpdate);
  });
  Runtime::At(Phase::LateUpdate).Connect(this, [this] {
    Tick(lateUpdating_, &Component::lateUpdate_, &Component::OnLateUpdate);
  });
  Runtime::At(Phase::Destruction).Connect(this, &World::DestroyDoomed);

  Runtime& runtime = Runtime::Current();
  runtime.pauseChanged.Connect(this, [this](bool paused) {
    for (const auto& component : CreatedComponents()) Guarded([&] { component->OnPause(paused); });
  });
  runtime.quitting.Connect(this, [this] {
    for (const auto& component : CreatedComponents()) Guarded([&] { component->OnQuit(); });
  });
  runtime.closing.Connect(this, [this] {
    Clear(sceneRoot_);
    Clear(persistentRoot_);
  });
}

// Enlisting twice does no harm: `listed` bars a second entry in a tick list, and a duplicate in
// unstarted_ is skipped once the first has set started_.
void World::Enlist(Component& component) {
  if (!component.started_) unstarted_.emplace_back(&component);
  const auto enlist = [&](Component::Ticket& ticket, ComponentList& list) {
    if (ticket.wanted && !std::exchange(ticket.listed, true)) list.emplace_back(&component);
  };
  enlist(component.update_, updating_);
  enlist(component.lateUpdate_, lateUpdating_);
}

void World::StartNewcomers() {
  // Components enabled by a start hook are appended, and so start in the same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i].Get();
    // A component found disabled keeps started_ false, so a later Enlist queues it again. The flag
    // is set before the hook runs, so no duplicate entry can start it twice.
    if (!component || !component->enabled_ || std::exchange(component->started_, true)) continue;
    Guarded([&] { component->OnStart(); });
  }
  unstarted_.clear();
}

void World::Tick(ComponentList& list, Component::Ticket Component::*ticket, void (Component::*hook)()) {
  // The count is taken first, so a component that a hook adds waits for the next tick. Indices
  // stay valid when the list grows, as iterators would not.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i].Get();
    if (component && component->enabled_ && component->started_) Guarded([&] { (component->*hook)(); });
  }
  std::erase_if(list, [ticket](const Handle<Component>& component) {
    if (!component) return true;
    Component::Ticket& own = (*component).*ticket;
    // Clearing `listed` along with the entry is what lets Enlist add the component again.
    own.listed = own.wanted && component->enabled_;
    return !own.listed;
  });
}

World::ComponentList World::CreatedComponents() {
  ComponentList components;
  CollectComponents(root_, components);
  std::erase_if(components, [](const Handle<Component>& component) { return !component->created_; });
  return components;
}

void World::Clear(SceneObject& root) {
  // Hooks that run during destruction may add children, so this repeats until none are left.
  while (!root.Children().empty()) {
    for (const auto& child : root.Children()) child->Destroy();
    DestroyDoomed();
  }
}

void World::DestroyDoomed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    // The members are left empty to collect whatever the hooks doom meanwhile, which the outer
    // loop takes up next.
    const auto objects = std::exchange(doomedObjects_, {});
    const auto components = std::exchange(doomedComponents_, {});

    // A hook may move objects into a doomed tree, so the trees are searched until nothing new turns up.
    for (bool retiredAny = true; std::exchange(retiredAny, false);) {
      ComponentList leaving = components;
      for (const auto& object : objects) {
        if (object) CollectComponents(*object, leaving);
      }
      for (const auto& component : leaving) {
        // A doomed component inside a doomed tree is found twice; retired_ keeps it to one Retire,
        // and lets the search end.
        if (!component || component->retired_) continue;
        component->Retire();
        retiredAny = true;
      }
    }

    for (const auto& handle : components) {
      if (const Component* component = handle.Get()) {
        std::erase_if(component->object_->components_,
                      [=](const auto& own) { return own.get() == component; });
      }
    }
    // An object freed along with a doomed ancestor has a null handle by now.
    for (const auto& object : objects) {
      if (object) object->Detach().reset();
    }
  }
}

}  // namespace mergehold
