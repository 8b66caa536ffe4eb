/*
 * Folds a sorted list of modifiers, front to back, into one number on top of `baseValue`. Adding
 * or removing a modifier only marks the stat dirty, and the next `Value()` does the work.
 * `MaxValue()` computes afresh and leaves the cache alone.
 */
#include "game/economy/base_stat.h"

#include <algorithm>
#include <cmath>

namespace mergehold {

// In the default rounding mode 1.0625 becomes 1062.5, then 1062, and so 1.062.
float RoundStat(float value) {
  constexpr double kThousandths = 1000;
  return static_cast<float>(std::nearbyint(value * kThousandths) / kThousandths);
}

float BaseStat::Value() const {
  // `baseValue` is public and may change without setting the flag, so it is also compared with the
  // base last used.
  if (isDirty_ || lastBaseValue_ != baseValue) {
    lastBaseValue_ = baseValue;
    value_ = CalculateFinalValue();
    isDirty_ = false;
  }
  return LastValue();
}

void BaseStat::RefreshStat(bool isDirty) {
  isDirty_ = isDirty;
  SetLastValue(Value());
}

// Base 100 with Flat 20, PercentAdd 10 and 20, and PercentMult 0.5 gives 120, then 156, then 234.
float BaseStat::CalculateFinalValue() const {
  float value = baseValue;
  float percentSum = 0;
  for (size_t i = 0; i < statModifiers_.size(); ++i) {
    const StatModifier& modifier = *statModifiers_[i];
    switch (modifier.Type) {
      case StatModType::Flat:
        value += modifier.Value;
        break;
      case StatModType::PercentAdd:
        percentSum += modifier.Value / 100;
        if (i + 1 == statModifiers_.size() || statModifiers_[i + 1]->Type != StatModType::PercentAdd) {
          // The run of neighbours ends here. The sum goes back to 0, so that a later run, parted
          // from this one by its `Order`, does not apply these percentages again.
          value *= 1 + std::exchange(percentSum, 0.0f);
        }
        break;
      case StatModType::PercentMult:
        value *= 1 + modifier.Value;
        break;
    }
  }
  return RoundStat(value);
}

void BaseStat::AddModifier(StatModifierPtr modifier) {
  // The upper bound puts a modifier behind those of equal `Order`, which thus apply in the order
  // they were added.
  const auto place = std::ranges::upper_bound(statModifiers_, modifier, [](const auto& a, const auto& b) {
    return CompareModifierOrder(*a, *b) < 0;
  });
  statModifiers_.insert(place, std::move(modifier));
  isDirty_ = true;
}

bool BaseStat::RemoveModifier(const StatModifierPtr& modifier) {
  const auto found = std::ranges::find(statModifiers_, modifier);
  if (found == statModifiers_.end()) return false;
  statModifiers_.erase(found);
  isDirty_ = true;
  return true;
}

bool BaseStat::ContainerModifier(const StatModifierPtr& modifier) const {
  return std::ranges::find(statModifiers_, modifier) != statModifiers_.end();
}

bool BaseStat::RemoveAllModifiersFromSource(const void* source) {
  // A null `source` matches the modifiers that were built without one.
  const bool any = std::erase_if(statModifiers_,
                                 [source](const auto& modifier) { return modifier->Source == source; }) > 0;
  isDirty_ |= any;
  return any;
}

void BaseStat::RemoveAllModifiers() {
  isDirty_ |= !statModifiers_.empty();
  statModifiers_.clear();
}

int BaseStat::CompareModifierOrder(const StatModifier& a, const StatModifier& b) {
  // Gives -1, 0 or 1 without subtracting the orders, which could overflow.
  return (a.Order > b.Order) - (a.Order < b.Order);
}

}  // namespace mergehold
