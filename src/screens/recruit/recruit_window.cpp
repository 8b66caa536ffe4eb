/*
 * Shows one of three panels according to the state stored in PlayerRecruitHero. A panel changes
 * that stored state and then emits stateChanged, upon which the window reads the state again and
 * switches panels. The panels therefore never call each other, and the window keeps no state of
 * its own that could disagree with the stored one.
 */
#include "screens/recruit/recruit_window.h"

#include "engine/ui/button.h"
#include "game/bootstrap/utility_manager.h"
#include "game/player/player_character.h"
#include "game/player/player_recruit_hero.h"
#include "game/player/player_time.h"
#include "screens/inventory/hero_info_view.h"
#include "screens/recruit/research_panel.h"

namespace mergehold {

void UIFindingHero::Describe(Fields<UIFindingHero>& fields) {
  fields.Required("findBtn", &UIFindingHero::findBtn);
}

void UIFindingHero::OnCreate() { findBtn->clicked.Connect(this, &UIFindingHero::Find); }

void UIFindingHero::Find() {
  auto& search = DataPlayer::GetModule<PlayerRecruitHero>();
  search.SetRecruitType(RecruitType::IsFindable);
  search.SetIdHero(UtilityManager::GetRandomAllyId());
  search.SetLastTime(DataPlayer::GetModule<PlayerTime>().GetCurrentTime());
  // The window reads the state and the hero in answer to this, so both must be stored first.
  stateChanged.Emit();
}

void UIResultRecruit::Describe(Fields<UIResultRecruit>& fields) {
  fields.Required("successBtn", &UIResultRecruit::successBtn);
  fields.Required("failBtn", &UIResultRecruit::failBtn);
  fields.Required("successGroup", &UIResultRecruit::successGroup);
  fields.Required("failGroup", &UIResultRecruit::failGroup);
  fields.Required("characterInfo", &UIResultRecruit::characterInfo);
}

void UIResultRecruit::OnCreate() {
  successBtn->clicked.Connect(this, &UIResultRecruit::Conclude);
  failBtn->clicked.Connect(this, &UIResultRecruit::Conclude);
}

void UIResultRecruit::UpdateView() {
  const auto& search = DataPlayer::GetModule<PlayerRecruitHero>();
  // Both groups are set each time, because the panel is used again for later searches with another
  // outcome.
  successGroup->SetActive(search.GetSuccess());
  failGroup->SetActive(!search.GetSuccess());
  characterInfo->UpdateCharacterViewWithId(search.GetIdHero());
  characterInfo->UpdateName();
}

// Both buttons lead here. The stored outcome, not the button pressed, decides whether the hero
// joins.
void UIResultRecruit::Conclude() {
  auto& search = DataPlayer::GetModule<PlayerRecruitHero>();
  if (search.GetSuccess()) {
    DataPlayer::GetModule<PlayerCharacter>().AddCharacter(
        CharacterResource::CreateInstance(ResourceType::CharacterType, search.GetIdHero(), 1, 1));
  }
  // The reset comes after the grant, which needs the hero's id, and before the signal, which would
  // otherwise bring the same result up again.
  search.Reset();
  stateChanged.Emit();
}

void UIModuleRecruitHero::Describe(Fields<UIModuleRecruitHero>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("findingHero", &UIModuleRecruitHero::findingHero);
  fields.Required("mainRecruit", &UIModuleRecruitHero::mainRecruit);
  fields.Required("result", &UIModuleRecruitHero::result);
}

void UIModuleRecruitHero::AddListeners() {
  AWindowController::AddListeners();
  findingHero->stateChanged.Connect(this, &UIModuleRecruitHero::UpdateView);
  mainRecruit->stateChanged.Connect(this, &UIModuleRecruitHero::UpdateView);
  result->stateChanged.Connect(this, &UIModuleRecruitHero::UpdateView);
}

void UIModuleRecruitHero::OnPropertiesSet() {
  UpdateView();
  OnChangePositionInOut(Properties().In, Properties().Out);
}

void UIModuleRecruitHero::UpdateView() {
  using enum RecruitType;
  const RecruitType state = DataPlayer::GetModule<PlayerRecruitHero>().GetRecruitType();
  findingHero->Object().SetActive(state == None);
  // The offer and the running research share a panel, so moving from one to the other only
  // refreshes it.
  mainRecruit->Object().SetActive(state == IsFindable || state == IsResearching);
  result->Object().SetActive(state == IsDoneResearching);

  if (state == IsFindable) mainRecruit->ShowOffer();
  // This may find the research already over and emit stateChanged, which enters UpdateView again
  // and shows the result from there. The local state still says IsResearching afterwards, so the
  // next line does not refresh the result a second time.
  if (state == IsResearching) mainRecruit->UpdateCollection();
  if (state == IsDoneResearching) result->UpdateView();
}

}  // namespace mergehold
