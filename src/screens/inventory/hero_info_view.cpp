/*
 * Draws one hero and carries out the level-ups, star previews and equipment changes made on it.
 * UpdateCharacterView takes the current hero from the roster, while UpdateCharacterViewWithId
 * makes a separate one just to look at. Both store it in hero_, which the smaller update steps
 * read unchecked, so one of the two must have found a hero before those steps run. Price and stat
 * views are filled again as needed, and the view for stat changes is made at first use and kept.
 */
#include "screens/inventory/hero_info_view.h"

#include "battle/characters/skins.h"
#include "battle/pools/object_pools.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "framework/util/color_utils.h"
#include "game/config/battle_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/config/stat_tables.h"
#include "game/economy/saturating.h"
#include "game/player/player_character.h"
#include "game/player/player_money.h"
#include "screens/inventory/star_bar.h"
#include "screens/inventory/stat_changes.h"

namespace mergehold {
namespace {

constexpr int kLevelUpEffectId = 1;
constexpr float kLevelUpEffectSeconds = 1.5f;

/// The rig that the hero wears in battle.
const SkeletonData& RigOfHero(int id) {
  // The rig is looked up in the fighter's own template, so this screen needs no list of rigs.
  const Template* fighter = LoadResourceController::GetAllyWithId(id);
  const std::optional<DataNode> rig =
      fighter ? fighter->FindField("SkeletonAnimation", "data") : std::nullopt;
  // A missing template and a template without the rig field both end here, with the hero's id in
  // the message.
  if (!rig) throw DataError(fmt::format("hero {} has no rig", id));
  return Assets().Require<SkeletonData>(rig->String());
}

// No item counts as an item without stats. The span points into the item, which must outlive it.
std::span<const ItemStat> StatsOf(const ItemPtr& item) {
  return item ? std::span<const ItemStat>(item->itemStats) : std::span<const ItemStat>();
}

}  // namespace

void StatView::SetData(const ItemStat& stat) {
  icon->sprite = LoadResourceController::GetStatIcon(static_cast<int>(stat.statType));
  value->SetText(stat.GetLocalize());
}

void UIModuleCharacterInfoView::Describe(Fields<UIModuleCharacterInfoView>& fields) {
  fields.Required("ally", &UIModuleCharacterInfoView::ally);
  fields.Required("level", &UIModuleCharacterInfoView::level);
  fields.Required("nameHero", &UIModuleCharacterInfoView::nameHero);
  fields.Required("statAnchor", &UIModuleCharacterInfoView::statAnchor);
  fields.Optional("moneyBarAnchor", &UIModuleCharacterInfoView::moneyBarAnchor);
  fields.Optional("maxLevelNote", &UIModuleCharacterInfoView::maxLevelNote);
  fields.Optional("starConfig", &UIModuleCharacterInfoView::starConfig);
  fields.Optional("addStarBtn", &UIModuleCharacterInfoView::addStarBtn);
  fields.Optional("upgradeBtn", &UIModuleCharacterInfoView::upgradeBtn);
}

void UIModuleCharacterInfoView::OnCreate() {
  if (addStarBtn) addStarBtn->clicked.Connect(this, &UIModuleCharacterInfoView::AddStar);
  if (upgradeBtn) upgradeBtn->clicked.Connect(this, &UIModuleCharacterInfoView::OnClickUpgrade);
}

void UIModuleCharacterInfoView::UpdateCharacterView() {
  hero_ = DataPlayer::GetModule<PlayerCharacter>().GetCurrentCharacter();
  if (!hero_) return;
  // The star is set before the stats are rebuilt, so that they match the previewed star.
  hero_->star = star_;
  hero_->ReloadCharacterStat();
  UpdateLevel();
  UpdateName();
  UpdateAlly();
  UpdateUpgradeView();
  UpdateStatView();
}

void UIModuleCharacterInfoView::UpdateCharacterViewWithId(int id) {
  // A new instance leaves the roster's hero untouched. Equip and UnEquip act on this instance
  // until the view is updated from the roster again.
  hero_ = CharacterResource::CreateInstance(ResourceType::CharacterType, id, 1, 1);
  UpdateLevel();
  UpdateAlly();
  UpdateStatView();
}

void UIModuleCharacterInfoView::UpdateName() {
  nameHero->SetText(Localization::Current().Get("hero_name", fmt::format("hero_{}", hero_->id)));
}

void UIModuleCharacterInfoView::UpdateLevel() {
  std::string text = fmt::format("{}{}", R::common::level_short_cut(), hero_->level);
  // Shows the copies beyond the first, so a number of 3 adds "(+2)" and a number of 1 adds
  // nothing.
  if (hero_->number > 1) {
    text += ColorUtils::GetStringWithColor(ColorUtils::Color3, fmt::format(" (+{})", hero_->number - 1));
  }
  level->SetText(text);
}

void UIModuleCharacterInfoView::UpdateAlly() {
  const SkeletonData& rig = RigOfHero(hero_->id);
  // The same hero keeps breathing, rather than starting the animation again.
  if (ally->Data() != &rig) ally->SetData(&rig);
  // Set even when the rig is unchanged, since the star may be different. It follows SetData
  // because the skin is chosen from the new rig.
  ally->SetSkin(SkinForStar(rig, hero_->star));
  if (starConfig) starConfig->SetStar(hero_->star);
}

const CharacterLevelData* UIModuleCharacterInfoView::NextLevel() const {
  // At the highest integer the sum stays there instead of overflowing.
  const int next = SaturatingAdd(hero_->level, 1);
  return LoadResourceController::GetCharacterLevelCollection()->GetCharacterLevelData(next);
}

void UIModuleCharacterInfoView::UpdateUpgradeView() {
  // This one lookup decides the whole state. With a next level the button works and the price
  // shows; without one the button is off and the note shows instead.
  const CharacterLevelData* next = NextLevel();
  if (upgradeBtn) upgradeBtn->SetInteractable(next != nullptr);
  if (maxLevelNote) maxLevelNote->SetActive(next == nullptr);
  if (!moneyBarAnchor) return;
  moneyBarAnchor->SetActive(next != nullptr);
  // At the last level the old prices are not cleared, as their anchor has just been hidden.
  if (next)
    prices_.Show(*LoadResourceController::GetMoneyBarRequireView(), *moneyBarAnchor, next->GetResources());
}

void UIModuleCharacterInfoView::UpdateStatView() {
  std::vector<ItemStat> shown;
  for (const auto& [type, stat] : hero_->characterStats) {
    // Only attack and attack speed get a row, in the order in which the hero's stats are stored.
    if (CanShowStatWithType(type)) shown.push_back(stat);
  }
  statViews_.Show(*LoadResourceController::GetStatView(), *statAnchor, shown);
}

void UIModuleCharacterInfoView::AddStar() {
  const int highest = LoadResourceController::GetGamePlayCommonConfig()->dataGroups.mergeMax;
  // With a highest star of 5, repeated calls from 1 give 2, 3, 4, 5 and then 1 again.
  star_ = star_ < highest ? star_ + 1 : 1;
  UpdateCharacterView();
}

void UIModuleCharacterInfoView::OnClickUpgrade() {
  // Covers a click before any hero is shown as well as one at the last level.
  const CharacterLevelData* next = hero_ ? NextLevel() : nullptr;
  if (!next) return;
  auto& wallet = DataPlayer::GetModule<PlayerMoney>();
  // Taken before AddLevel, after which NextLevel would give a later level. Going from level 4 to 5
  // costs what the entry for level 5 says.
  const std::vector<Resource> price = next->GetResources();
  if (!wallet.IsEnoughManyMoney(price, true)) return;

  hero_->AddLevel(1);
  // Redraws the level and stats, and moves the price on to the level after the new one.
  UpdateCharacterView();
  DataPlayer::GetModule<PlayerCharacter>().Save();
  wallet.SubManyMoney(price);
  // Emitted after the payment, so listeners find both the new level and the reduced balance.
  levelledUp.Emit();
  // Without an effect pool the level-up still counts and just goes without the effect.
  if (const auto effects = EffectPool::instance()) {
    effects->Show(EffectType::Level_Up, kLevelUpEffectId, ally->Object().Position(), kLevelUpEffectSeconds);
  }
}

void UIModuleCharacterInfoView::Equip(const ItemResource& item) {
  // A hero must be on show already. Redrawing the stats is enough, because the level, name and rig
  // are drawn from other fields.
  hero_->Equip(item);
  UpdateStatView();
}

void UIModuleCharacterInfoView::UnEquip(const ItemResource& item) {
  hero_->UnEquip(item);
  UpdateStatView();
}

void UIModuleCharacterInfoView::ShowStatModifier(const ItemPtr& equip, const ItemPtr& unEquip) {
  if (!equip && !unEquip) return;
  if (!showStats_) {
    // Made once under this object and used again for later changes.
    showStats_ = &Instantiate<ShowStatModifiers>(*LoadResourceController::GetShowStatModifier(), &Object());
  }
  // A null item brings an empty list of stats, so putting on or taking off alone is compared with
  // nothing.
  showStats_->InitOrUpdateView(StatDifferences(StatsOf(equip), StatsOf(unEquip)));
}

}  // namespace mergehold
