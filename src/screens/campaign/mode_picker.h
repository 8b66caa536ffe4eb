// The campaign's modes, as a carousel of cards.
#pragma once

#include "framework/ui/window_controller.h"

namespace mergehold {

class Image;
class Snap;
class Text;
struct CampaignModeConfig;

class CampaignModeView : public Component {
 public:
  static void Describe(Fields<CampaignModeView>& fields);

  void SetupView(const CampaignModeConfig& mode);

 private:
  Handle<Image> icon;
  Handle<Text> lengthMapTxt, describeMapTxt;
};

/// Mode ids count from 1 in the order of the cards.
class UIModuleModeCampaign : public AWindowController<> {
 public:
  static void Describe(Fields<UIModuleModeCampaign>& fields);

 private:
  void OnCreate() override;
  void OnPropertiesSet() override;
  void RefreshUI();
  void OnClickGo();
  const CampaignModeConfig* CentredMode() const;

  Handle<SceneObject> campaignViewAnchor;
  Handle<Snap> snap;
  Handle<Button> buttonGo;
  Handle<SceneObject> buttonLock;
};

}  // namespace mergehold
