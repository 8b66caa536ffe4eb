// The shop tab and its four sections of cards.
#pragma once

#include "framework/ui/window_controller.h"

namespace mergehold {

// Each section builds its cards as its own children, named pack_0, pack_1 and so on by their table rows.

class UIModuleBundleShop : public Component {
 public:
  void InitBundleItems();
};

class UIModuleRawPackShop : public Component {
 public:
  void InitRawPacks();
};

/// All packs of the gacha table but the last two.
class UIModuleGachaShop : public Component {
 public:
  void InitGachaPack();
};

/// All packs of the gacha table but the first two.
class UIModuleGachaHeroShop : public Component {
 public:
  void InitGachaPack();
};

class UIModuleShopView : public AWindowController<SlideProperty> {
 public:
  static void Describe(Fields<UIModuleShopView>& fields);

 private:
  void OnCreate() override;
  void OnPropertiesSet() override { OnChangePositionInOut(Properties().In, Properties().Out); }

  Handle<UIModuleBundleShop> bundleShop;
  Handle<UIModuleRawPackShop> rawPackShop;
  Handle<UIModuleGachaShop> gachaShop;
  Handle<UIModuleGachaHeroShop> gachaHeroShop;
};

}  // namespace mergehold
