// One hero on show: the rig, stars, name, level and stats, and the next level's price.
#pragma once

#include "game/economy/character_resource.h"
#include "widgets/price_views.h"

namespace mergehold {

class Button;
class ShowStatModifiers;
class SkeletonGraphic;
class StarConfig;
struct CharacterLevelData;

/// One stat of a hero, as an icon and a value.
class StatView : public IconView {
 public:
  using IconView::SetData;
  void SetData(const ItemStat& stat);
};

/// A template that only shows heroes leaves out the stars, the price and the buttons.
class UIModuleCharacterInfoView : public Component {
 public:
  static void Describe(Fields<UIModuleCharacterInfoView>& fields);
  static bool CanShowStatWithType(StatType type) {
    return type == StatType::Atk || type == StatType::AtkSpeed;
  }

  /// Shows the roster's current hero, and rebuilds its stats for the star being previewed.
  void UpdateCharacterView();
  /// Shows any hero at level 1. The name and the price stay as they are.
  void UpdateCharacterViewWithId(int id);
  void UpdateName();

  /// Previews the next star, and after the highest the first.
  void AddStar();
  void OnClickUpgrade();

  void Equip(const ItemResource& item);
  void UnEquip(const ItemResource& item);
  /// Lets the changes of putting one item on and taking another off float up. Either may be null.
  void ShowStatModifier(const ItemPtr& equip, const ItemPtr& unEquip);

  Signal<> levelledUp;

 private:
  void OnCreate() override;

  /// Null at the last level.
  const CharacterLevelData* NextLevel() const;
  void UpdateLevel();
  void UpdateAlly();
  void UpdateUpgradeView();
  void UpdateStatView();

  Handle<SkeletonGraphic> ally;
  Handle<Text> level, nameHero;
  Handle<SceneObject> statAnchor, moneyBarAnchor;
  /// Takes the price's place at the last level.
  Handle<SceneObject> maxLevelNote;
  Handle<StarConfig> starConfig;
  Handle<Button> addStarBtn, upgradeBtn;

  CharacterPtr hero_;
  int star_ = 1;
  ViewList<MoneyBarRequireView> prices_;
  ViewList<StatView> statViews_;
  Handle<ShowStatModifiers> showStats_;
};

}  // namespace mergehold
