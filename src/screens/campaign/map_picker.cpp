/*
 * Lets the player swipe through cards, one for each campaign map, and enter the map in the centre.
 * Setting the properties builds the cards and hands them to the snap, whose callback runs
 * RefreshUI. Both RefreshUI and the enter button ask CentredMap which map is meant. Entering
 * stores the choice in PlayerCampaign, closes the panel and opens the current window.
 */
#include "screens/campaign/map_picker.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_frame.h"
#include "framework/util/color_utils.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/player/player_campaign.h"
#include "screens/campaign/campaign_road.h"
#include "screens/campaign/snap.h"

namespace mergehold {

void CampaignMapView::Describe(Fields<CampaignMapView>& fields) {
  fields.Required("icon", &CampaignMapView::icon);
  fields.Required("iconLock", &CampaignMapView::iconLock);
  fields.Required("iconCompleted", &CampaignMapView::iconCompleted);
  fields.Required("mapLengthText", &CampaignMapView::mapLengthText);
  fields.Required("localizeMap", &CampaignMapView::localizeMap);
}

void CampaignMapView::SetupView(const CampaignMapConfig& map) {
  const MapState state = map.GetState();
  icon->sprite = LoadResourceController::GetCampaignMapIcon(map.mapId);
  // Completed maps are dimmed like locked ones; the two icons below tell them apart.
  icon->color =
      ColorUtils::GetColorWithHex(state == MapState::Opening ? ColorUtils::Color1 : ColorUtils::ColorLockMap);
  iconLock->SetActive(state == MapState::Lock);
  iconCompleted->SetActive(state == MapState::Completed);
  mapLengthText->SetText(fmt::format("Chapter Length: {}", map.stageList.size()));
  localizeMap->SetText(MapName(map.mapId));
}

void UIModuleMapCampaign::Describe(Fields<UIModuleMapCampaign>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("mapViewAnchor", &UIModuleMapCampaign::mapViewAnchor);
  fields.Required("buttonGo", &UIModuleMapCampaign::buttonGo);
  fields.Required("snap", &UIModuleMapCampaign::snap);
  fields.Required("completeMapToUnLockText", &UIModuleMapCampaign::completeMapToUnLockText);
  fields.Required("nameMap", &UIModuleMapCampaign::nameMap);
  fields.Required("enterButton", &UIModuleMapCampaign::enterButton);
}

void UIModuleMapCampaign::AddListeners() {
  APanelController::AddListeners();
  enterButton->clicked.Connect(this, &UIModuleMapCampaign::OnClickEnter);
}

void UIModuleMapCampaign::OnPropertiesSet() {
  mapViews_.Show(*LoadResourceController::GetCampaignMapView(), *mapViewAnchor, Properties().mapList,
                 [this](CampaignMapView& card, const CampaignMapConfig& map) {
                   card.SetupView(map);
                   // The snap knows the cards only by index, so they have to be added in the order
                   // of the map list.
                   snap->AddRectTransform(card.Object());
                 });
  // Comes after the loop over the maps, when the snap has been given its cards.
  snap->SetupSnap([this] { RefreshUI(); });
}

const CampaignMapConfig* UIModuleMapCampaign::CentredMap() const {
  // Indices start at 0 and map ids at 1, so the first card stands for map 1. This holds only while
  // the list runs through the ids in order without a gap. An index with no map gives null, which
  // both callers check.
  return Properties().GetMapWithId(snap->GetIndex() + 1);
}

void UIModuleMapCampaign::RefreshUI() {
  const CampaignMapConfig* map = CentredMap();
  const bool open = map && map->GetState() == MapState::Opening;
  buttonGo->SetActive(open);
  completeMapToUnLockText->Object().SetActive(!open);
  // With no map in the centre the button is already hidden, and there is no name or state to show.
  if (!map) return;
  nameMap->SetText(MapName(map->mapId));
  if (open) return;
  // A locked map names the one before it: map 4 asks the player to clear map 3. The pattern is
  // known only at run time, hence fmt::runtime.
  completeMapToUnLockText->SetText(map->GetState() == MapState::Completed
                                       ? R::map::completed_map()
                                       : fmt::format(fmt::runtime(R::map::clear_map()), map->mapId - 1));
}

void UIModuleMapCampaign::OnClickEnter() {
  const CampaignMapConfig* map = CentredMap();
  if (!map) return;
  PlayerCampaign& campaign = DataPlayer::GetModule<PlayerCampaign>();
  // The map of the last stage passed goes back to the default pick, so the player does not restart
  // it from its first stage. For another map that begins at stage 11, the current stage becomes
  // 10.
  if (map->mapId == campaign.GetMapIdLastStagePass()) {
    campaign.SetDefaultMapPick();
  } else if (!map->stageList.empty()) {
    // The World window shows the stage after the current one.
    campaign.SetCurrentStage(map->stageList.front().stage - 1);
  }
  // The choice is stored before this point, so the window opened next can already read it.
  Close();
  UIFrame::Instance()->OpenCurrentWindow();
}

}  // namespace mergehold
