// The summon points that a dying enemy leaves.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Animator;
class Image;
class Resource;
class Text;

class CoinDropEffect : public Component {
 public:
  static void Describe(Fields<CoinDropEffect>& fields);

  /// Shows the amount, and credits it as summon points.
  void SetData(const Resource& resource);
  void ReturnPool();

 private:
  void OnCreate() override;

  Handle<Text> value;
  Handle<Image> icon;
  /// Raises an event when the drop has been shown.
  Handle<Animator> animator;
};

}  // namespace mergehold
