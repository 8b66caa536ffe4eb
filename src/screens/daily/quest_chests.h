// The row of chests that the day's quest points open.
#pragma once

#include "widgets/view_list.h"

namespace mergehold {

class Button;
struct ChestDailyQuestCollection;
struct ChestDailyQuestData;
class Image;
struct Sprite;
class Text;

class ChestDailyQuestView : public Component {
 public:
  static void Describe(Fields<ChestDailyQuestView>& fields);

  /// `fill` is the segment of the bar that leads up to this chest.
  void SetData(const ChestDailyQuestData& data, const ChestDailyQuestCollection& collection,
               Handle<Image> fill);
  void UpdateView();
  bool IsClaimable() const;
  /// Does nothing unless the chest is claimable.
  void Claim();

 private:
  void OnCreate() override;

  const Sprite* openSprite = nullptr;
  const Sprite* lockSprite = nullptr;
  Handle<Text> requirePoint;
  Handle<Button> claimBtn;
  Handle<Image> icon;
  Handle<SceneObject> readyMark;

  const ChestDailyQuestData* data_ = nullptr;
  const ChestDailyQuestCollection* collection_ = nullptr;
  Handle<Image> fill_;
};

class UIModuleChestDailyQuest : public Component {
 public:
  static void Describe(Fields<UIModuleChestDailyQuest>& fields);

  void InitOrUpdateView();

 private:
  Handle<SceneObject> chestAnchor;
  Handle<Text> currentPoint;
  /// At least one for each chest. Each lies on a track, its parent, which is hidden when there is no chest.
  std::vector<Handle<Image>> fills;

  ViewList<ChestDailyQuestView> chestViews_;
};

}  // namespace mergehold
