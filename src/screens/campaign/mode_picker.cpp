/*
 * Fills a carousel with one card for each configured mode and opens the maps of the card at the
 * centre. The cards are made once, in table order, and handed to `Snap`; each showing restarts the
 * carousel, which then calls `RefreshUI` every frame, so the buttons follow the player's drag. The
 * selection is not stored here: it is worked out from the carousel's index whenever it is needed.
 */
#include "screens/campaign/mode_picker.h"

#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_frame.h"
#include "game/config/load_resource_controller.h"
#include "screens/campaign/campaign_road.h"
#include "screens/campaign/snap.h"

namespace mergehold {

void CampaignModeView::Describe(Fields<CampaignModeView>& fields) {
  fields.Required("icon", &CampaignModeView::icon);
  fields.Required("lengthMapTxt", &CampaignModeView::lengthMapTxt);
  fields.Required("describeMapTxt", &CampaignModeView::describeMapTxt);
}

void CampaignModeView::SetupView(const CampaignModeConfig& mode) {
  icon->sprite = LoadResourceController::GetCampaignModeIcon(mode.modeId);
  describeMapTxt->SetText(fmt::format("Describe mode: {}", mode.modeId));
  lengthMapTxt->SetText(fmt::format("Length: {}", mode.mapList.size()));
}

void UIModuleModeCampaign::Describe(Fields<UIModuleModeCampaign>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("campaignViewAnchor", &UIModuleModeCampaign::campaignViewAnchor);
  fields.Required("snap", &UIModuleModeCampaign::snap);
  fields.Required("buttonGo", &UIModuleModeCampaign::buttonGo);
  fields.Required("buttonLock", &UIModuleModeCampaign::buttonLock);
}

void UIModuleModeCampaign::OnCreate() {
  AWindowController::OnCreate();
  buttonGo->clicked.Connect(this, &UIModuleModeCampaign::OnClickGo);
  // The cards must join the carousel in the order of the mode ids, because `CentredMode` turns a
  // position straight into an id.
  for (const CampaignModeConfig& mode : CampaignTable().worldConfig.modeConfigList) {
    auto& card = Instantiate<CampaignModeView>(*LoadResourceController::GetCampaignModeView(),
                                               campaignViewAnchor.Get());
    card.SetupView(mode);
    snap->AddRectTransform(card.Object());
  }
}

// Hiding the window stops the carousel, so every showing starts it again.
void UIModuleModeCampaign::OnPropertiesSet() {
  snap->SetupSnap([this] { RefreshUI(); });
}

// Positions count from 0 and ids from 1, so the third card, at index 2, gives mode 3. The result
// can be null, and both callers check for that.
const CampaignModeConfig* UIModuleModeCampaign::CentredMode() const {
  return CampaignTable().GetModeCampaignWithId(snap->GetIndex() + 1);
}

void UIModuleModeCampaign::RefreshUI() {
  const CampaignModeConfig* mode = CentredMode();
  if (!mode) Log::Info("comming soon");
  // A card without a mode counts as coming soon, so it shows the lock instead of the button.
  const ModeState state = mode ? mode->GetStateWithModeId() : ModeState::CommingSoon;
  const bool open = state == ModeState::Completed || state == ModeState::Opening;
  buttonGo->Object().SetActive(open);
  buttonLock->SetActive(!open);
}

void UIModuleModeCampaign::OnClickGo() {
  const CampaignModeConfig* mode = CentredMode();
  if (!mode) return;
  Close();
  UIFrame::Instance()->ShowPanel(PanelIds::MapCampaign, *mode);
}

}  // namespace mergehold
