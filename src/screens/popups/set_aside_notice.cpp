#include "screens/popups/set_aside_notice.h"

#include <filesystem>

#include "engine/core/utf8.h"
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
      {KeyUtils::PURCHASES_CREDITED, R::popup::part_purchases_credited},
      {KeyUtils::PURCHASE_ASKED, R::popup::part_purchase_asked},
      {KeyUtils::GIFT_CODE_CLAIM, R::popup::part_gift_code_claim},
      {Preferences::kSetAsideKey, R::popup::part_unread},
  };
  // Followed by a product id.
  static constexpr std::pair<std::string_view, R::Key> kNamesByPrefix[] = {
      {KeyUtils::TEST_STORE_UNCONSUMED, R::popup::part_store_unconsumed},
      {KeyUtils::TEST_STORE_CONSUMED, R::popup::part_store_consumed},
  };
  for (const auto& [record, name] : kNames) {
    if (record == key) return name;
  }
  for (const auto& [prefix, name] : kNamesByPrefix) {
    if (key.starts_with(prefix)) return name;
  }
  return {};
}

/// Each part on a line of its own, which reads the same in every language of the sheets.
constexpr std::string_view kPartLine = "\n• {} ({})";
/// A part after another on the same line, where a line for each would make the panel too tall. The bullet
/// keeps to its part where the line wraps.
constexpr std::string_view kPartAfterPart = "   •\u00a0{} ({})";
/// The height that the panel may grow to and still stay clear of the menu's bars, from its place a little
/// above the middle of the screen.
constexpr float kTallestPanel = 750;

/// A copy's name, and its folder on a line of its own: a long path wraps at its separators. A newline or
/// another control character of a name is shown escaped, as the log shows it.
std::string KeptAs(const std::string& copy) {
  const std::filesystem::path path(copy);
  if (!path.has_parent_path())
    return fmt::format(fmt::runtime(R::popup::set_aside_kept_as()), OnOneLine(copy));
  return fmt::format(fmt::runtime(R::popup::set_aside_kept_in()), OnOneLine(path.filename().string())) +
         "\n" + OnOneLine(path.parent_path().string());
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
    const std::string head = recent != unread_.end() ? KeptAs(recent->copy) : "";
    std::vector<std::pair<std::string, std::string>> parts;
    for (const SetAsidePart& part : unread_) {
      if (part.key == SetAsidePart::kRecentCommits) continue;
      const R::Key name = NameOf(part.key);
      // A record that held nothing left no copy.
      parts.emplace_back(name.key.empty() ? OnOneLine(part.key) : name(),
                         part.copy.empty() ? R::popup::set_aside_nothing_kept() : OnOneLine(part.copy));
    }
    titleText->SetText(recent != unread_.end() ? R::popup::set_aside_recent_progress()
                                               : R::popup::set_aside_parts());
    for (const bool lineEach : {true, false}) {
      std::string body = head;
      if (!parts.empty()) body += (body.empty() ? "" : "\n\n") + R::popup::set_aside_afresh();
      for (size_t part = 0; part < parts.size(); ++part) {
        body += fmt::format(fmt::runtime(lineEach || part == 0 ? kPartLine : kPartAfterPart),
                            parts[part].first, parts[part].second);
      }
      bodyText->SetText(body);
      FitToText();
      if (notice->Size().y <= kTallestPanel) break;
    }
    return;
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
