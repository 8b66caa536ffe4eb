// A gacha pack's card in the shop.
#pragma once

#include "screens/gacha/gacha_offer.h"
#include "widgets/icon_view.h"

namespace mergehold {

class GachaView : public GachaOffer {
 public:
  static void Describe(Fields<GachaView>& fields);

  void InitOrUpdateView(const GachaData& data);

 private:
  /// What one opening takes from the player, besides giving its rewards.
  using Settlement = void (GachaView::*)() const;

  void OnCreate() override;
  void OnClickGacha();
  void OnClickFreeGacha() { Open(&GachaView::SettleFreeOpening); }
  void OnClickHelp() const;
  void Open(Settlement settle);
  /// Draws one opening's rewards, and reports the opening.
  std::vector<Reward> GetRewards() const;
  virtual void ReportOpening() const;
  void SettlePaidOpening() const;
  void SettleFreeOpening() const;
  void Charge() const;

  Handle<Text> nameTxt;
  Handle<Button> helpBtn;
  Handle<SceneObject> iconContainer;
};

/// Hero packs do not count for the gacha quest.
class GachaHeroView : public GachaView {
  void ReportOpening() const override;
};

}  // namespace mergehold
