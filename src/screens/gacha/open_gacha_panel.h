// Where a gacha pack is opened: a chest bursts, and the rewards fly out of it as cards.
#pragma once

#include "framework/ui/panel_controller.h"
#include "widgets/icon_view.h"

namespace mergehold {

class MoneyBarRequireView;
class SkeletonAnimation;

struct OpenGachaProperties : PanelProperties {
  using Draw = std::function<std::vector<Reward>()>;
  using Action = std::function<void(std::span<const Reward>)>;

  OpenGachaProperties(std::vector<Reward> rewards, Draw GetRewards, Action gachaAction, const Reward& consume)
      : rewards(std::move(rewards)),
        GetRewards(std::move(GetRewards)),
        gachaAction(std::move(gachaAction)),
        consume(consume) {}

  std::vector<Reward> rewards;  ///< Of the first opening.
  Draw GetRewards;              ///< Draws for each further one.
  Action gachaAction;           ///< Credits an opening's rewards and charges for it.
  Reward consume;               ///< The price of one opening.
};

/// One reward as a card, which flies face down and then turns over.
class IconViewInGacha : public IconView {
 public:
  static void Describe(Fields<IconViewInGacha>& fields);

  /// Face down, and of no size.
  void SetupDefault();
  void Fly(Vec3 target, float scale);

 private:
  void ShowFace(bool faceUp);
  Routine FlyAndTurn(Vec3 target, float scale);

  Handle<SceneObject> close;
  Handle<SceneObject> open;
  Handle<SceneObject> glow;
  Handle<Text> itemName;

  RunningRoutine flight_;
};

class UIOpenGachaShop : public APanelController<OpenGachaProperties> {
 public:
  static void Describe(Fields<UIOpenGachaShop>& fields);

 private:
  void AddListeners() override;
  void OnPropertiesSet() override;
  void OnClickOpenGacha();
  /// Settles the opening at once, so that nothing depends on the show being watched to its end.
  void OpenGacha(const std::vector<Reward>& rewards);
  void SetOpening(bool opening);
  Routine DoAnim();

  Handle<SceneObject> prevent;
  Handle<SkeletonAnimation> chest;
  Handle<SceneObject> centerPos;
  Handle<Button> openGacha;
  Handle<MoneyBarRequireView> requireView;

  ViewList<IconViewInGacha> gachaViews_;
  RunningRoutine show_;
};

}  // namespace mergehold
