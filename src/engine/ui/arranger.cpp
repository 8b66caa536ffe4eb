#include "engine/ui/arranger.h"

#include <algorithm>

#include "engine/assets/rect_data.h"

namespace mergehold {

void Codec<Alignment>::Read(Alignment& alignment, const DataNode& node) {
  alignment.point = ReadAs<AnchorData>(node).area.Centre();
}

/// The run's enabled arrangers.
class Arranger::Schedule : public Tracked {
 public:
  Schedule() {
    Runtime::At(Phase::Layout).Connect(this, &Schedule::Run);
    // A new scene is built after the layout phase, and is drawn before the next one.
    Runtime::At(Phase::Commit).Connect(this, [this] {
      if (hasNewcomers_) Run();
    });
  }

  void Add(Arranger& arranger) {
    if (!std::exchange(arranger.scheduled_, true)) arrangers_.emplace_back(&arranger);
    hasNewcomers_ = true;
  }

  void Run() {
    if (std::exchange(running_, true)) return;
    // Arranging a list enables cells, which may hold lists and layouts of their own.
    constexpr int kMaxPasses = 5;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
      hasNewcomers_ = false;
      Pass();
      if (!hasNewcomers_) break;
    }
    running_ = false;
  }

 private:
  void Pass() {
    std::erase_if(arrangers_, [](const Handle<Arranger>& arranger) {
      return !arranger || !(arranger->scheduled_ = arranger->IsEnabled());
    });
    std::vector<std::pair<int, Arranger*>> byDepth;
    for (const Handle<Arranger>& arranger : arrangers_) {
      int depth = 0;
      for (const SceneObject* object = &arranger->Object(); object; object = object->Parent()) ++depth;
      byDepth.emplace_back(depth, arranger.Get());
    }
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, Arranger*>::first);
    const auto call = [](Arranger* arranger, void (Arranger::*hook)()) {
      if (arranger->IsEnabled()) Guarded([&] { (arranger->*hook)(); });
    };
    for (auto deepest = byDepth.rbegin(); deepest != byDepth.rend(); ++deepest) {
      call(deepest->second, &Arranger::Measure);
    }
    for (const auto& shallowest : byDepth) call(shallowest.second, &Arranger::Arrange);
  }

  std::vector<Handle<Arranger>> arrangers_;
  bool hasNewcomers_ = false;
  bool running_ = false;
};

void Arranger::OnEnable() { Runtime::Get<Schedule>().Add(*this); }

Vec2 Arranger::CornerOf(const SceneObject& child) {
  const SceneObject& parent = *child.Parent();
  const Bounds& anchors = child.Anchors();
  const Vec2 anchor = (anchors.min + anchors.Size() * child.Pivot()) * parent.Size();
  const Vec2 bottomLeft = anchor + Vec2(child.LocalPosition()) + child.Rect().min;
  return {bottomLeft.x, parent.Size().y - bottomLeft.y - child.Size().y};
}

void Arranger::MoveCorner(SceneObject& child, int axis, float place) {
  // Rounding must not move a child that is in place, or its transform would be worked out anew every step.
  constexpr float kCloseEnough = 0.001f;
  const float distance = place - CornerOf(child)[axis];
  if (std::abs(distance) < kCloseEnough) return;
  Vec3 position = child.LocalPosition();
  position[axis] += axis == 0 ? distance : -distance;
  child.SetLocalPosition(position);
}

}  // namespace mergehold
