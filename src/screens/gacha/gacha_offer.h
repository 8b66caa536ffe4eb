// What the shop's gacha cards and the developer's gacha window share: a pack, its price and its free draw.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Button;
class Image;
class Text;
class TimeBarView;
struct GachaData;

class GachaOffer : public Component {
 public:
  static void Describe(Fields<GachaOffer>& fields);

  /// Whether the pack's waiting time is over. Never without a clock.
  bool IsFreeGacha() const;

 protected:
  /// Shows either the free button or the paid one with the time left. `pack` is a row of the gacha table.
  void ShowPack(const GachaData& pack, bool hasFreeDraw);
  /// Shows the same pack again, as things stand now.
  void Refresh();
  /// Begins the wait for the next free draw.
  void UseFreeDraw() const;
  /// A shortfall opens the wallet's panel.
  bool CanAfford() const;

  Handle<Button> gachaFreeBtn;
  Handle<Button> gacha1Btn;

  const GachaData* gachaData_ = nullptr;

 private:
  /// Minus the seconds until the free draw.
  int64_t RangeTime() const;

  Handle<Image> background;
  Handle<Image> iconGacha;
  Handle<Image> iconCurrencyGacha1;
  Handle<Text> priceGacha1;
  Handle<TimeBarView> timeGacha1;

  bool hasFreeDraw_ = false;
};

}  // namespace mergehold
