#include "screens/popups/set_aside_notice.h"

#include "engine/assets/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/window_controller.h"
#include "game/config/r.h"
#include "screens/tutorial/tutorial_hooks.h"

namespace mergehold {
namespace {

/// Each record in the words of the screens that show it; the wallet, the free draws and the like have no
/// screen of their own and have words of the notice's.
R::Key NameOf(std::string_view key) {
  static constexpr std::pair<std::string_view, R::Key> kNames[] = {
      {"RESOURCE_DATA", R::popup::part_wallet},
      {"INVENTORY_DATA", R::inventory::inventory_title},
      {"CHARACTER_DATA", R::inventory::heroes},
      {"SHOP_DATA", R::shop::shop_title},
      {"DAILY_REWARD_DATA", R::daily_reward::daily_reward_title},
      {"GACHA_DATA", R::popup::part_free_draws},
      {"ADS_DATA", R::popup::part_videos},
      {"RECRUIT_DATA", R::recruit::recruit_title},
      {"CAMPAIGN_DATA", R::popup::part_campaign},
      {"QUEST_DATA", R::quest::daily_quest_title},
      {"TIME_DATA", R::popup::part_last_visit},
      {"SETTING_DATA", R::setting::setting_title},
      {"TUTORIAL", R::popup::part_tutorial},
      {"UNCLAIMED_REWARDS", R::popup::part_unclaimed},
  };
  for (const auto& [record, name] : kNames) {
    if (record == key) return name;
  }
  return {};
}

/// A list reads the same in every language of the sheets with this between its items.
constexpr std::string_view kBetweenItems = " · ";

/// Whether `object`, or one of its descendants down to `depth` below it, is a panel or a window that pops up,
/// and showing.
bool HoldsADialog(const SceneObject& object, int depth) {
  if (const auto* screen = object.Get<AUIScreenController>(); screen && screen->IsVisible()) {
    if (dynamic_cast<const PanelControllerBase*>(screen)) return true;
    const auto* window = dynamic_cast<const WindowControllerBase*>(screen);
    if (window && window->IsPopup()) return true;
  }
  return depth > 0 && std::ranges::any_of(object.Children(),
                                          [&](const auto& child) { return HoldsADialog(*child, depth - 1); });
}

/// A dialog is over the scene's screens. The frame's layers hold their screens, at most one group deep, so
/// there is no need to look inside the screens, which would cost as much as the rest of a step.
bool ADialogIsUp() {
  constexpr int kScreenDepth = 3;  // The frame, a layer, a group of a priority, the screen.
  const Handle<UIFrame> frame = UIFrame::Instance();
  return frame && HoldsADialog(frame->Object(), kScreenDepth);
}

}  // namespace

void UISetAsideNotice::Describe(Fields<UISetAsideNotice>& fields) {
  fields.Required("notice", &UISetAsideNotice::notice);
  fields.Required("places", &UISetAsideNotice::places);
  fields.Required("titleText", &UISetAsideNotice::titleText);
  fields.Required("bodyText", &UISetAsideNotice::bodyText);
  fields.Required("closeBtn", &UISetAsideNotice::closeBtn);
}

void UISetAsideNotice::OnCreate() {
  places_.Take(*notice, *places);
  notice->SetActive(false);
  closeBtn->clicked.Connect(this, &UISetAsideNotice::Close);
  Prefs().partSetAside.Connect(this, &UISetAsideNotice::Add);
  Localization::Current().CultureInfoChanged.Connect(this, &UISetAsideNotice::Localize);
  Scenes::Current().switched.Connect(this, [this] { places_.MoveToTheScenesPlace(); });
  places_.MoveToTheScenesPlace();
  for (const SetAsidePart& part : Prefs().SetAsideParts()) Add(part);
}

void UISetAsideNotice::OnUpdate() {
  if (!unread_.empty()) notice->SetActive(!ADialogIsUp());
}

void UISetAsideNotice::Add(const SetAsidePart& part) {
  unread_.push_back(part);
  Localize();
  TutorialHooks::Current().Hold(true);
}

void UISetAsideNotice::Localize() {
  if (unread_.empty()) return;
  std::string names, copies, whole;
  for (const SetAsidePart& part : unread_) {
    if (part.key.empty()) {
      whole = part.copy;
      continue;
    }
    const R::Key name = NameOf(part.key);
    for (auto [list, item] :
         {std::pair{&names, name.key.empty() ? part.key : name()}, {&copies, part.copy}}) {
      if (item.empty()) continue;
      if (!list->empty()) *list += kBetweenItems;
      *list += item;
    }
  }
  // A new game has nothing of the old one to start afresh, whatever else was noted before.
  if (!whole.empty()) {
    titleText->SetText(R::popup::set_aside_whole_save());
    bodyText->SetText(fmt::format(fmt::runtime(R::popup::set_aside_kept_as()), whole));
    return;
  }
  titleText->SetText(R::popup::set_aside_parts());
  // A record that held nothing left no copy.
  bodyText->SetText(copies.empty() ? fmt::format(fmt::runtime(R::popup::set_aside_nothing_kept()), names)
                                   : fmt::format(fmt::runtime(R::popup::set_aside_afresh()), names, copies));
}

void UISetAsideNotice::Close() {
  unread_.clear();
  Prefs().ClearSetAsideParts();
  notice->SetActive(false);
  TutorialHooks::Current().Hold(false);
}

}  // namespace mergehold
