/*
 * Turns tree data into task objects and ticks them in the Behaviour phase. Names are checked when
 * the data is read, so building can rely on them. Each component builds its own tasks once, on
 * creation, and its stage decides whether a tick starts, continues or skips the tree.
 */
#include "engine/behaviour/behaviour_tree.h"

#include "engine/assets/asset_store.h"
#include "engine/core/type_name.h"

namespace mergehold {
namespace {

constexpr std::string_view kReactiveSequence = "ReactiveSequence";

/// The status on which a composite of that name goes on to its next child; none for a leaf's name.
std::optional<TaskStatus> GoesOnAfter(std::string_view task) {
  // This also tells composites from leaves: AfterRead and Build take a name without a status to be
  // a registered task.
  if (task == "Sequence" || task == kReactiveSequence) return TaskStatus::Success;
  if (task == "Selector") return TaskStatus::Failure;
  return std::nullopt;
}

class Composite : public Task {
 public:
  Composite(TaskStatus goesOnAfter, bool reactive, const std::vector<BehaviourTreeData>& children)
      : goesOnAfter_(goesOnAfter), reactive_(reactive) {
    for (const BehaviourTreeData& child : children) children_.push_back(child.Build());
  }

  void OnStart(SceneObject& owner) override {
    next_ = 0;
    // All children start together with the composite, even those a tick may not reach. They are
    // not started again when the composite returns to its first child.
    for (const auto& child : children_) child->OnStart(owner);
  }

  TaskStatus OnTick() override {
    // An empty composite returns this value: Success for a Sequence, Failure for a Selector.
    TaskStatus status = goesOnAfter_;
    while (next_ < children_.size() && (status = children_[next_]->OnTick()) == goesOnAfter_) ++next_;
    // The position is kept only for a running child of a composite that is not reactive. If the
    // second child is running, a Sequence resumes at index 1, while a ReactiveSequence begins at 0
    // again.
    if (reactive_ || status != TaskStatus::Running) next_ = 0;
    return status;
  }

 private:
  TaskStatus goesOnAfter_;
  bool reactive_;
  std::vector<std::unique_ptr<Task>> children_;
  size_t next_ = 0;
};

}  // namespace

TaskTypes::Factory TaskTypes::Find(std::string_view name) const {
  const auto factory = factories_.find(name);
  return factory == factories_.end() ? nullptr : factory->second;
}

void TaskTypes::Add(const std::type_info& type, Factory factory) {
  // Adding a name again replaces its factory.
  factories_[SimpleTypeName(type)] = factory;
}

void BehaviourTreeData::Describe(Fields<BehaviourTreeData>& fields) {
  fields.Required("task", &BehaviourTreeData::task);
  fields.Optional("children", &BehaviourTreeData::children);
}

void BehaviourTreeData::AfterRead(const DataNode& node) const {
  if (GoesOnAfter(task)) return;
  if (!Runtime::Get<TaskTypes>().Find(task)) node.Fail("unknown task \"" + task + "\"");
  if (!children.empty()) node.Fail("only a Sequence or a Selector has children");
}

std::unique_ptr<Task> BehaviourTreeData::Build() const {
  if (const auto status = GoesOnAfter(task)) {
    return std::make_unique<Composite>(*status, task == kReactiveSequence, children);
  }
  // AfterRead has refused unknown names, so the factory is called without a null check.
  return Runtime::Get<TaskTypes>().Find(task)();
}

void BehaviourTree::Describe(Fields<BehaviourTree>& fields) { fields.Required("tree", &BehaviourTree::tree); }

void BehaviourTree::OnCreate() {
  root_ = tree->Build();
  Runtime::At(Phase::Behaviour).Connect(this, &BehaviourTree::Tick);
}

void BehaviourTree::Tick() {
  if (!IsEnabled() || stage_ == Stage::Stopped) return;
  // The exchange yields the former stage, so OnStart runs once for each enabling. A success leaves
  // the stage at Running, and the next tick goes on without another OnStart.
  if (std::exchange(stage_, Stage::Running) == Stage::Fresh) root_->OnStart(Object());
  // A task may have switched the object off and on, and that fresh start must stand.
  if (root_->OnTick() == TaskStatus::Failure && stage_ == Stage::Running) stage_ = Stage::Stopped;
}

}  // namespace mergehold
