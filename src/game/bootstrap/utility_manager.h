// The component that boots the game's services, and a few operations that screens and battle share.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

/// Lives for the whole run, so it is also the owner of routines that must outlive their scene.
class UtilityManager : public Component, public SingleInstance<UtilityManager> {
 public:
  static void Describe(Fields<UtilityManager>& fields);

  /// "999", "1K", "25M", "2B": truncated, without decimals.
  static std::string FormatNumber(int64_t value);
  /// "Map 1 - Stage 3", in the current language.
  static std::string FormatCampaignStageToLocalize(int stage);

  static int GetRandomAllyId();
  static int GetTestAllyId() { return GetRandomAllyId(); }
  /// Never the dragon.
  static int GetRandomEnemyId();
  /// A hero of the line-up, weighted by rarity; any hero when the line-up is empty.
  static int RollRandomAlly();

 private:
  void OnCreate() override;
  void OnUpdate() override;

  /// False where the scene has a bootstrap of its own, which registers the update loop and the localization.
  bool registersServices = true;
};

}  // namespace mergehold
