// A resource as a framed icon with its amount, and rows of them.
#pragma once

#include "game/economy/resource.h"
#include "widgets/view_list.h"

namespace mergehold {

class Image;
class Text;

/// Also the base of the other widgets that pair an icon with a value. Those need no frame.
class IconView : public Component {
 public:
  static void Describe(Fields<IconView>& fields);

  virtual void SetData(const Resource& shown);
  /// Does nothing on a widget without a tick mark.
  virtual void SetActiveIconTick(bool on);

  /// The type, id and amount that `IconView::SetData` was last given.
  Resource resource;

 protected:
  Handle<Image> icon;
  Handle<Image> frame;
  Handle<Text> value;
  Handle<SceneObject> iconTick;
};

/// The icons of some rewards, under an anchor that lays them out.
class RewardIcons : public ViewList<IconView> {
 public:
  void Show(SceneObject& anchor, std::span<const Reward> rewards);
};

}  // namespace mergehold
