// Behaviour trees. A tree is a file under content/Trees whose leaves are tasks that the game supplies:
//
//   { "task": "Sequence", "children": [{ "task": "SkillAction" }, { "task": "AttackAction" }] }
//
// A "Sequence" goes on to its next child after a success, a "Selector" after a failure. Both come back to
// a running child on the next tick. A "ReactiveSequence" begins every tick with its first child, so that an
// earlier child takes over from a later one.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

enum class TaskStatus { Failure = 1, Success = 2, Running = 3 };

class Task {
 public:
  virtual ~Task() = default;
  /// Called whenever the tree starts.
  virtual void OnStart(SceneObject& /*owner*/) {}
  virtual TaskStatus OnTick() = 0;
};

/// The leaves that trees may name, each by its class name.
class TaskTypes {
 public:
  using Factory = std::unique_ptr<Task> (*)();

  template <class... Ts>
  void Add() {
    (Add(typeid(Ts), []() -> std::unique_ptr<Task> { return std::make_unique<Ts>(); }), ...);
  }
  /// Null for an unknown name.
  Factory Find(std::string_view name) const;

 private:
  void Add(const std::type_info& type, Factory factory);

  std::map<std::string, Factory, std::less<>> factories_;
};

struct BehaviourTreeData {
  static void Describe(Fields<BehaviourTreeData>& fields);
  void AfterRead(const DataNode& node) const;
  std::unique_ptr<Task> Build() const;

  std::string task;
  std::vector<BehaviourTreeData> children;
};

/// Ticks a tree once a step, from its beginning whenever the component is enabled. A tree that succeeds
/// begins again; one that fails stays stopped until it is enabled anew.
class BehaviourTree : public Component {
 public:
  static void Describe(Fields<BehaviourTree>& fields);

 private:
  void OnCreate() override;
  void OnEnable() override { stage_ = Stage::Fresh; }
  void Tick();

  enum class Stage { Fresh, Running, Stopped };

  const BehaviourTreeData* tree = nullptr;

  std::unique_ptr<Task> root_;
  Stage stage_ = Stage::Fresh;
};

}  // namespace mergehold
