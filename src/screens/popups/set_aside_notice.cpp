#include "screens/popups/set_aside_notice.h"

#include <filesystem>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/config/r.h"
#include "game/player/data_player.h"
#include "screens/tutorial/tutorial_hooks.h"

namespace mergehold {
namespace {

/// Each record in words that name all that starting it afresh takes from the player, as the screens call it.
R::Key NameOf(std::string_view key) {
  static constexpr std::pair<std::string_view, R::Key> kNames[] = {
      {KeyUtils::RESOURCE_DATA, R::popup::part_wallet},
      {KeyUtils::INVENTORY_DATA, R::popup::part_inventory},
      {KeyUtils::CHARACTER_DATA, R::popup::part_heroes},
      {KeyUtils::SHOP_DATA, R::popup::part_shop},
      {KeyUtils::DAILY_REWARD_DATA, R::popup::part_daily_rewards},
      {KeyUtils::GACHA_DATA, R::popup::part_free_draws},
      {KeyUtils::ADS_DATA, R::popup::part_videos},
      {KeyUtils::RECRUIT_DATA, R::popup::part_recruit},
      {KeyUtils::CAMPAIGN_DATA, R::popup::part_campaign},
      {KeyUtils::QUEST_DATA, R::popup::part_quests},
      {KeyUtils::TIME_DATA, R::popup::part_last_visit},
      {KeyUtils::SETTING_DATA, R::popup::part_settings},
      {KeyUtils::TUTORIAL, R::popup::part_tutorial},
      {KeyUtils::UNCLAIMED_REWARDS, R::popup::part_unclaimed},
  };
  for (const auto& [record, name] : kNames) {
    if (record == key) return name;
  }
  return {};
}

/// Each part on a line of its own, which reads the same in every language of the sheets.
constexpr std::string_view kPartLine = "\n• {} ({})";

/// A copy's name, and its folder on a line of its own: a long path wraps at its separators.
std::string KeptAs(const std::string& copy) {
  const std::filesystem::path path(copy);
  if (!path.has_parent_path()) return fmt::format(fmt::runtime(R::popup::set_aside_kept_as()), copy);
  return fmt::format(fmt::runtime(R::popup::set_aside_kept_in()), path.filename().string()) + "\n" +
         path.parent_path().string();
}

}  // namespace

void UISetAsideNotice::Describe(Fields<UISetAsideNotice>& fields) {
  fields.Required("notice", &UISetAsideNotice::notice);
  fields.Required("shade", &UISetAsideNotice::shade);
  fields.Required("titleText", &UISetAsideNotice::titleText);
  fields.Required("bodyText", &UISetAsideNotice::bodyText);
  fields.Required("closeBtn", &UISetAsideNotice::closeBtn);
}

void UISetAsideNotice::OnCreate() {
  Show(false);
  closeBtn->clicked.Connect(this, &UISetAsideNotice::Close);
  Prefs().partSetAside.Connect(this, &UISetAsideNotice::Add);
  Localization::Current().CultureInfoChanged.Connect(this, &UISetAsideNotice::Localize);
  for (const SetAsidePart& part : Prefs().SetAsideParts()) Add(part);
}

void UISetAsideNotice::Show(bool shown) {
  notice->SetActive(shown);
  shade->SetActive(shown);
}

void UISetAsideNotice::Add(const SetAsidePart& part) {
  unread_.push_back(part);
  Localize();
  Show(true);
  TutorialHooks::Current().Hold(true);
}

void UISetAsideNotice::Localize() {
  if (unread_.empty()) return;
  // A new game has nothing of the old one to start afresh, whatever else was noted before.
  if (const auto whole = std::ranges::find(unread_, "", &SetAsidePart::key); whole != unread_.end()) {
    titleText->SetText(R::popup::set_aside_whole_save());
    bodyText->SetText(KeptAs(whole->copy));
  } else {
    // The last commits that could not be read come first, and then the records of what was read.
    const auto recent = std::ranges::find(unread_, SetAsidePart::kRecentCommits, &SetAsidePart::key);
    std::string body = recent != unread_.end() ? KeptAs(recent->copy) : "";
    std::string records;
    for (const SetAsidePart& part : unread_) {
      if (part.key == SetAsidePart::kRecentCommits) continue;
      const R::Key name = NameOf(part.key);
      // A record that held nothing left no copy.
      const std::string copy = part.copy.empty() ? R::popup::set_aside_nothing_kept() : part.copy;
      records += fmt::format(kPartLine, name.key.empty() ? part.key : name(), copy);
    }
    if (!records.empty()) body += (body.empty() ? "" : "\n\n") + R::popup::set_aside_afresh() + records;
    titleText->SetText(recent != unread_.end() ? R::popup::set_aside_recent_progress()
                                               : R::popup::set_aside_parts());
    bodyText->SetText(body);
  }
  FitToText();
}

void UISetAsideNotice::FitToText() {
  const SceneObject& body = bodyText->Object();
  const float chrome = notice->Size().y - body.Size().y;
  notice->SetSizeOffset({notice->Size().x, chrome + bodyText->PreferredSize(body.Size().x).y});
}

void UISetAsideNotice::Close() {
  unread_.clear();
  Prefs().ClearSetAsideParts();
  Show(false);
  TutorialHooks::Current().Hold(false);
}

}  // namespace mergehold
