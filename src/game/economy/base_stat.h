// A numeric stat: a base value and the modifiers that equipment, auras and skills lay on it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/fields.h"

namespace mergehold {

enum class StatType {
  Atk = 0,
  Hp = 1,
  Def = 2,
  AtkSpeed = 3,
  Speed = 4,
  SkillSpeed = 5,
  SummonPointDrop = 6
};

constexpr auto EnumNames(StatType) {
  using enum StatType;
  return std::to_array<EnumName>({{"Atk", Atk},
                                  {"Hp", Hp},
                                  {"Def", Def},
                                  {"AtkSpeed", AtkSpeed},
                                  {"Speed", Speed},
                                  {"SkillSpeed", SkillSpeed},
                                  {"SummonPointDrop", SummonPointDrop}});
}

/// The value is also the default order.
enum class StatModType {
  Flat = 100,
  PercentAdd = 200,   ///< 10 means +10 %. Neighbours in the list are summed before they apply.
  PercentMult = 300,  ///< 0.1 means times 1.1.
};

struct StatModifier {
  StatModifier(float value, StatModType type, int order, const void* source = nullptr)
      : Value(value), Type(type), Order(order), Source(source) {}
  StatModifier(float value, StatModType type, const void* source = nullptr)
      : StatModifier(value, type, static_cast<int>(type), source) {}

  const float Value;
  const StatModType Type;
  const int Order;
  const void* const Source;  ///< The item or skill that added it. Only compared, never followed.
};

/// Modifiers are told apart by identity, and one may lie on several stats.
using StatModifierPtr = std::shared_ptr<const StatModifier>;

/// To three decimals, halves to even.
float RoundStat(float value);

class BaseStat {
 public:
  explicit BaseStat(float baseValue = 0) : baseValue(baseValue) {}
  static BaseStat CreateInstance(float baseValue) { return BaseStat(baseValue); }

  /// The final value, computed again only after a change.
  float Value() const;
  /// The final value, past the cache.
  float MaxValue() const { return CalculateFinalValue(); }
  float LastValue() const { return RoundStat(value_); }
  void SetLastValue(float value) { value_ = value; }
  void RefreshStat(bool isDirty);
  float CalculateFinalValue() const;

  void AddModifier(StatModifierPtr modifier);
  bool RemoveModifier(const StatModifierPtr& modifier);
  bool ContainerModifier(const StatModifierPtr& modifier) const;
  bool RemoveAllModifiersFromSource(const void* source);
  void RemoveAllModifiers();
  const std::vector<StatModifierPtr>& GetStatModifierList() const { return statModifiers_; }
  static int CompareModifierOrder(const StatModifier& a, const StatModifier& b);

  /// The same base without the modifiers.
  BaseStat GetCopy() const { return BaseStat(baseValue); }

  float baseValue;

 private:
  std::vector<StatModifierPtr> statModifiers_;  ///< Sorted by `Order`.
  mutable bool isDirty_ = true;
  mutable float lastBaseValue_ = 0;
  mutable float value_ = 0;
};

}  // namespace mergehold
