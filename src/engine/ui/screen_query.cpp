#include "engine/ui/screen_query.h"

#include <algorithm>

#include "engine/render/presenter.h"
#include "engine/ui/button.h"
#include "engine/ui/gestures.h"
#include "engine/ui/text.h"

namespace mergehold {
namespace {

/// One look at the screen, for any number of questions. Only one can be in use at a time.
class Snapshot {
 public:
  const View view = Camera::MainView();
  const std::span<const ShownGraphic> shown = Runtime::Get<Scratch>().presenter.Collect(view);

  static bool CatchesPointer(const ShownGraphic& entry) {
    return entry.graphic->raycastTarget && entry.appearance.takesPointer;
  }

  SceneObject* Hit(Vec2 world) const {
    for (auto entry = shown.rbegin(); entry != shown.rend(); ++entry) {
      if (!CatchesPointer(*entry) || !entry->appearance.clip.Contains(world)) continue;
      SceneObject& object = entry->graphic->Object();
      const Affine& toWorld = object.ToWorld();
      if (toWorld.Determinant() != 0 && object.Rect().Contains(toWorld.Inverse() * world)) return &object;
    }
    return nullptr;
  }

  /// Tries a grid of points over what shows of a graphic, the middle first, for one whose hit is accepted.
  template <class Accept>
  std::optional<Vec2> Probe(const ShownGraphic& entry, Accept accept) const {
    constexpr float kFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    const Bounds area = entry.graphic->Object().WorldBounds().Intersection(entry.appearance.clip);
    for (float y : kFractions) {
      for (float x : kFractions) {
        const Vec2 point = area.min + area.Size() * Vec2(x, y);
        if (SceneObject* hit = Hit(point); hit && accept(*hit)) return view.WorldToScreen(point);
      }
    }
    return std::nullopt;
  }

 private:
  /// Keeps its memory from one look to the next, apart from the presenter that draws.
  struct Scratch {
    Presenter presenter;
  };
};

template <class Handler>
std::vector<SceneObject*> Reachable() {
  const Snapshot screen;
  std::vector<SceneObject*> found;
  for (const ShownGraphic& entry : screen.shown) {
    if (!Snapshot::CatchesPointer(entry)) continue;
    SceneObject* target = NearestWith<Handler>(&entry.graphic->Object());
    if (!target || std::ranges::count(found, target) > 0) continue;
    if (screen.Probe(entry, [&](SceneObject& hit) { return NearestWith<Handler>(&hit) == target; })) {
      found.push_back(target);
    }
  }
  return found;
}

}  // namespace

SceneObject* HitTest(Vec2 pixel) {
  const Snapshot screen;
  return screen.Hit(screen.view.ScreenToWorld(pixel));
}

std::optional<Vec2> FindPointOn(const SceneObject& object) {
  const Snapshot screen;
  const bool takesClicks = !HandlersOn<ClickHandler>(object).empty();
  // A point on a button within the object would serve that button and not the object.
  const auto reaches = [&](SceneObject& hit) {
    return takesClicks ? NearestWith<ClickHandler>(&hit) == &object : object.Contains(hit);
  };
  for (const ShownGraphic& entry : screen.shown) {
    if (!Snapshot::CatchesPointer(entry) || !object.Contains(entry.graphic->Object())) continue;
    if (const std::optional<Vec2> point = screen.Probe(entry, reaches)) return point;
  }
  return std::nullopt;
}

std::vector<SceneObject*> ClickableObjects() {
  std::vector<SceneObject*> found = Reachable<ClickHandler>();
  std::erase_if(found, [](const SceneObject* object) {
    const Button* button = object->Get<Button>();
    return button && !button->IsInteractable();
  });
  return found;
}

std::vector<SceneObject*> DraggableObjects() { return Reachable<DragHandler>(); }

std::vector<Text*> VisibleLabels() {
  std::vector<Text*> labels;
  for (const auto& [graphic, look] : Snapshot().shown) {
    auto* label = dynamic_cast<Text*>(graphic);
    if (label && !label->GetText().empty() && label->color.a * look.alpha > 0 &&
        label->Object().ToWorld().Determinant() != 0) {
      labels.push_back(label);
    }
  }
  return labels;
}

}  // namespace mergehold
