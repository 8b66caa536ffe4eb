// The cards of the packs that cost real money or a video.
#pragma once

#include "game/config/shop_tables.h"
#include "game/player/player_shop.h"
#include "widgets/icon_view.h"

namespace mergehold {

class Button;
struct Sprite;

class ShopPackView : public Component {
 public:
  static void Describe(Fields<ShopPackView>& fields);

  /// `info` is a row of a shop table, and `id` its position there.
  virtual void InitView(const RawPackInfo& info, int id) = 0;

 protected:
  ShopPackView() = default;

  void OnCreate() override;
  /// `namePrefix` is completed to a key of the shop's sheet by the pack's number.
  void Bind(const RawPackInfo& info, int id, const Sprite* picture, std::string_view namePrefix);
  /// The action that counts and credits the free offer, even when this card is gone by then.
  std::function<void()> AddFreePack();
  virtual void RefreshUI() {}

  Handle<Button> purchaseBtn;

  const RawPackInfo* info_ = nullptr;
  int id_ = 0;

 private:
  void OnClickPurchase();

  Handle<Image> icon;
  Handle<Text> packNameTxt;
  Handle<Text> priceTxt;
};

class BundleItemView : public ShopPackView {
 public:
  static void Describe(Fields<BundleItemView>& fields);

  void InitView(const BundlePackInfo& info, int id) override;

 private:
  Handle<SceneObject> rewardAnchor;

  RewardIcons rewardIcons_;
};

/// A gem pack. While its free stock lasts, it is had for a video instead of its price.
class RawPackView : public ShopPackView {
 public:
  static void Describe(Fields<RawPackView>& fields);

  void InitView(const RawPackInfo& info, int id) override;

 private:
  void OnCreate() override;
  void RefreshUI() override;
  void OnClickFreeBtn();

  Handle<Button> freeBtn;
  Handle<Text> freeCountTxt;
  Handle<Text> boughtCountTxt;
  Handle<Text> valuePackTxt;
};

}  // namespace mergehold
