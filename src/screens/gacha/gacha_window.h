// The developer hub's gacha window: a tab for each pack. It checks prices but charges nothing.
#pragma once

#include "framework/ui/window_controller.h"
#include "game/economy/resource.h"
#include "screens/gacha/gacha_offer.h"
#include "widgets/view_list.h"

namespace mergehold {

// Its click handler keeps a reference to the pack given to SetupAction, so the pack must outlive
// the tab's connection.
class GachaTab : public Component {
 public:
  static void Describe(Fields<GachaTab>& fields);

  void SetupAction(const GachaData& data, std::function<void(const GachaData&)> showGacha);

 private:
  Handle<Button> tabBtn;
  Handle<Text> nameTab;
};

// Adds the ten-draw button and its price to the offer it inherits. UpdateView must have run before
// a draw button is used.
class UIGachaLayout : public GachaOffer {
 public:
  static void Describe(Fields<UIGachaLayout>& fields);

  void UpdateView(const GachaData& data);

 private:
  void OnCreate() override;
  // Credits the rewards before it refreshes the view and shows the toast.
  void Grant(const std::vector<Reward>& rewards);

  Handle<Button> gacha10Btn;
  Handle<Image> iconCurrencyGacha10;
  Handle<Text> priceGacha10;
};

class UIModuleGacha : public AWindowController<WindowProperties> {
 public:
  static void Describe(Fields<UIModuleGacha>& fields);

 private:
  void OnPropertiesSet() override;

  Handle<SceneObject> gachaAnchor;
  // Shared by the tabs: each one changes the pack it shows.
  Handle<UIGachaLayout> layout;

  ViewList<GachaTab> gachaTabList_;
};

}  // namespace mergehold
