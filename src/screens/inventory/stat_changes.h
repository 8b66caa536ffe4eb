// The lines that float up from a hero to say what a change of equipment did.
#pragma once

#include "engine/animation/tween.h"
#include "game/economy/item_stat.h"
#include "widgets/view_list.h"

namespace mergehold {

class CanvasGroup;
class Text;

/// For each stat type, what `putOn` gives less what `takenOff` gave, in the order in which the types first
/// appear. Types that do not change are left out.
std::vector<ItemStat> StatDifferences(std::span<const ItemStat> putOn, std::span<const ItemStat> takenOff);

/// One line, such as "Atk +12.5" beside an arrow.
class StatModifierView : public Component {
 public:
  static void Describe(Fields<StatModifierView>& fields);

  /// The stat's base value is the change.
  void SetData(const ItemStat& change);

 private:
  Handle<Text> statTxt;
  Handle<SceneObject> increase, decrease;
};

class ShowStatModifiers : public Component {
 public:
  static void Describe(Fields<ShowStatModifiers>& fields);

  /// Starts afresh, cutting the last showing short.
  void InitOrUpdateView(std::span<const ItemStat> changes);

 private:
  Routine Fly();

  /// Its object moves, and holds the lines.
  Handle<CanvasGroup> statAnchor;

  ViewList<StatModifierView> lines_;
  RunningRoutine fly_;
  Tween rise_, fade_;
};

}  // namespace mergehold
