// Auras: the stats that the keep and the captain lend to the heroes on the field.
#pragma once

#include "engine/scene/component.h"
#include "game/economy/base_stat.h"

namespace mergehold {

class Ally;

/// The aura of one kind of fighter.
struct StatModifierData {
  int count() const { return static_cast<int>(sources.size()); }

  /// A modifier's `Order` is the `StatType` that it acts on.
  std::vector<StatModifierPtr> statModifiers;
  /// Those who lend it now, each once. Without any, the aura is not handed out.
  std::vector<Handle<Ally>> sources;
};

class StatModifierController : public Component, public SingleInstance<StatModifierController> {
 public:
  /// An empty record when there was none.
  StatModifierData& GetDataWithId(int id) { return auras_[id]; }

  /// The first target fixes the aura at its present stats.
  void AddStatModifer200001(Ally& ally);
  /// The first captain counted hands every aura to the whole field.
  void AddAtkBonus20004(Ally& ally);
  /// The last captain counted takes the bonus from the whole field.
  void RemoveAtkBonus20004(Ally& ally);

  /// These two act only on a hero that is on the field.
  void AddModifiers(Ally& ally);
  void RemoveModifier(Ally& ally);

 private:
  void OnCreate() override { ClaimInstance(); }

  /// Highest id first, so that the captain's percentage also raises the keep's flat bonus.
  std::map<int, StatModifierData, std::greater<>> auras_;
};

}  // namespace mergehold
