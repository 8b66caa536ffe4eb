// The day's quests, each with its progress and a button that claims its rewards.
#pragma once

#include "engine/ui/recycling_list.h"
#include "widgets/icon_view.h"

namespace mergehold {

class Button;
struct DailyQuestData;
class TextInput;
class UIModuleChestDailyQuest;

class DailyQuestView : public Component {
 public:
  static void Describe(Fields<DailyQuestView>& fields);

  /// `reloadData` is called with `index` after a claim.
  void SetData(const DailyQuestData& questData, std::function<void(int)> reloadData, int index);
  void InitOrUpdateView();
  /// Pays only a quest that is done, whatever the button shows.
  void OnCickClaim();

 private:
  void OnCreate() override;

  Handle<Image> icon;
  Handle<Text> id;
  Handle<Text> type;
  Handle<Text> progressTxt;
  Handle<Image> progress;
  Handle<Button> claimBtn;
  Handle<SceneObject> claimedMark;
  Handle<SceneObject> rewardAnchor;

  const DailyQuestData* questData_ = nullptr;
  std::function<void(int)> reloadData_;
  int index_ = 0;
  RewardIcons iconViews_;
};

class UIModuleDailyQuest : public Component, public ListDelegate {
 public:
  static void Describe(Fields<UIModuleDailyQuest>& fields);

  void LoadData();
  /// Refreshes the chests and the quests, and shows the list from that row.
  void ReloadData(int index);

 private:
  void OnCreate() override;
  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  Component& GetCellView(RecyclingList& list, int dataIndex) override;
  void PublishTypedProgress();

  Handle<UIModuleChestDailyQuest> chest;
  Handle<RecyclingList> scroller;

  // The developer form, which reports progress as the game would.
  Handle<TextInput> progress;
  Handle<TextInput> subjectType;
  Handle<Button> publishBtn;
};

}  // namespace mergehold
