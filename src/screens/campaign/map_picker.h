// The maps of one mode, as a carousel of islands.
#pragma once

#include "framework/ui/panel_controller.h"
#include "game/config/campaign_tables.h"
#include "widgets/view_list.h"

namespace mergehold {

class Image;
class Snap;
class Text;

class CampaignMapView : public Component {
 public:
  static void Describe(Fields<CampaignMapView>& fields);

  void SetupView(const CampaignMapConfig& map);

 private:
  Handle<Image> icon;
  Handle<SceneObject> iconLock, iconCompleted;
  Handle<Text> mapLengthText, localizeMap;
};

/// A mode's map ids count from 1 in the order of its cards.
class UIModuleMapCampaign : public APanelController<CampaignModeConfig> {
 public:
  static void Describe(Fields<UIModuleMapCampaign>& fields);

  /// Makes the World window show the centred map.
  void OnClickEnter();

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  void RefreshUI();
  const CampaignMapConfig* CentredMap() const;

  Handle<SceneObject> mapViewAnchor;
  Handle<SceneObject> buttonGo;
  Handle<Snap> snap;
  Handle<Text> completeMapToUnLockText, nameMap;
  Handle<Button> enterButton;

  ViewList<CampaignMapView> mapViews_;
};

}  // namespace mergehold
