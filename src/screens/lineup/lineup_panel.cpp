/*
 * Runs the panel where heroes are moved between the roster grid and the line-up slots before a
 * battle. Taps from both views arrive here, and the slots view decides whether a change is
 * possible. The fight button works only with a full line-up, then calls the opener's callback and
 * sets up the summon points.
 */
#include "screens/lineup/lineup_panel.h"

#include "engine/ui/button.h"
#include "game/player/player_money.h"
#include "game/quests/publisher_service.h"
#include "screens/inventory/grid_view.h"
#include "screens/lineup/lineup_slots.h"
#include "screens/popups/notifications.h"
#include "screens/tutorial/tutorial_manager.h"

namespace mergehold {
namespace {

constexpr int kRosterColumns = 6;
constexpr float kTutorialRetrySeconds = 0.25f;
constexpr int kStartingSummonPoints = 40;

}  // namespace

void UIModuleFoundation::Describe(Fields<UIModuleFoundation>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("characterView", &UIModuleFoundation::characterView);
  fields.Required("equipCharacterView", &UIModuleFoundation::equipCharacterView);
  fields.Required("fightBtn", &UIModuleFoundation::fightBtn);
}

void UIModuleFoundation::AddListeners() {
  APanelController::AddListeners();
  characterView->OnRightClickEvent = std::bind_front(&UIModuleFoundation::OnEquipCharacter, this);
  equipCharacterView->OnRightClickEvent = std::bind_front(&UIModuleFoundation::OnUnEquipCharacter, this);
  fightBtn->clicked.Connect(this, &UIModuleFoundation::Fight);
}

void UIModuleFoundation::OnPropertiesSet() {
  fightStarted_ = false;
  // The slots come first, so that the roster marks the heroes that they have just been filled with.
  equipCharacterView->InitOrUpdateView();
  characterView->InitData(kRosterColumns);
  CallAfter(kTutorialRetrySeconds, TutorialStepManager::SetupTutorial);
}

// The roster reloads itself after every tap.
void UIModuleFoundation::OnEquipCharacter(const ResourcePtr& tapped) {
  // A tapped resource that is not a hero is ignored.
  if (const auto hero = std::dynamic_pointer_cast<CharacterResource>(tapped))
    equipCharacterView->AddToEquip(hero);
}

void UIModuleFoundation::OnUnEquipCharacter(const ResourcePtr& tapped) {
  // The roster did not receive this tap, so it is reloaded here to update its marks, and only if a
  // hero really left.
  if (equipCharacterView->RemoveToUnequip(tapped->id)) characterView->ReloadData();
}

void UIModuleFoundation::Fight() {
  if (!equipCharacterView->IsEnoughHeroPool()) return ShowShortNotification("Not enough hero in pool.");
  // The flag is set and tested in one step, after the pool check, so a refused tap does not use up
  // the showing's one start.
  if (std::exchange(fightStarted_, true)) return;
  if (Properties().fight) Properties().fight();
  // The points are set, not added, so whatever was left over is replaced.
  DataPlayer::GetModule<PlayerMoney>().SetOne(MoneyType::SummonPoint, kStartingSummonPoints);
  PublisherService::NotifyListener(CampaignListenerData(1));
}

}  // namespace mergehold
