/*
 * Nets two sets of item stats into one change per stat type, and shows such changes as lines that
 * rise and fade. Each showing rebuilds the lines and then runs a timed routine that moves, fades
 * and finally hides them. The routine and both tweens are kept so that a new showing can end them
 * first.
 */
#include "screens/inventory/stat_changes.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/util/color_utils.h"
#include "game/config/load_resource_controller.h"

namespace mergehold {
namespace {

constexpr float kTopInWorld = 3;
constexpr float kRiseSeconds = 2;
constexpr float kFadeSeconds = 0.5f;

std::string_view NameOf(StatType type) {
  static constexpr auto kNames = EnumNames(StatType{});
  const auto entry = std::ranges::find(kNames, static_cast<int64_t>(type), &EnumName::value);
  return entry == kNames.end() ? std::string_view() : entry->name;
}

}  // namespace

std::vector<ItemStat> StatDifferences(std::span<const ItemStat> putOn, std::span<const ItemStat> takenOff) {
  std::vector<ItemStat> changes;
  const auto tally = [&changes](std::span<const ItemStat> stats, float sign) {
    for (const ItemStat& stat : stats) {
      auto change = std::ranges::find(changes, stat.statType, &ItemStat::statType);
      // Insertion may move the vector's storage, so the returned iterator replaces the old one.
      if (change == changes.end()) change = changes.emplace(change, 0.0f, stat.statType);
      change->baseStat.baseValue += sign * stat.baseStat.baseValue;
    }
  };
  tally(putOn, 1);
  // Putting on 5 in place of 8 nets -3; 8 in place of 8 nets 0 and is erased below.
  tally(takenOff, -1);
  std::erase_if(changes, [](const ItemStat& change) { return change.baseStat.Value() == 0; });
  return changes;
}

void StatModifierView::Describe(Fields<StatModifierView>& fields) {
  fields.Required("statTxt", &StatModifierView::statTxt);
  fields.Required("increase", &StatModifierView::increase);
  fields.Required("decrease", &StatModifierView::decrease);
}

void StatModifierView::SetData(const ItemStat& change) {
  const float value = change.baseStat.baseValue;
  const bool isGain = value >= 0;
  const double toOneDecimal = std::nearbyint(value * 10.0) / 10;
  // Negative numbers print their own sign, so only gains need one added: 12.46 reads "+12.5".
  statTxt->SetText(fmt::format("{} {}{}", NameOf(change.statType), isGain ? "+" : "", toOneDecimal));
  statTxt->color = ColorUtils::GetColorWithHex(isGain ? ColorUtils::Color3 : ColorUtils::Color5);
  increase->SetActive(isGain);
  decrease->SetActive(!isGain);
}

void ShowStatModifiers::Describe(Fields<ShowStatModifiers>& fields) {
  fields.Required("statAnchor", &ShowStatModifiers::statAnchor);
}

void ShowStatModifiers::InitOrUpdateView(std::span<const ItemStat> changes) {
  // The earlier showing must end before the reset, or its tweens would go on moving and fading the
  // anchor and its routine would hide the new lines.
  fly_.Stop();
  rise_.Kill();
  fade_.Kill();
  statAnchor->Object().SetLocalPosition(Vec2(0));
  statAnchor->alpha = 1;
  Object().SetActive(true);
  lines_.Show(*LoadResourceController::GetStatModifierView(), statAnchor->Object(), changes);
  fly_ = StartRoutine(Fly());
}

Routine ShowStatModifiers::Fly() {
  co_await EndOfFrame();
  rise_ = Tweens::MoveYTo(statAnchor->Object(), kTopInWorld, kRiseSeconds);
  // The fade begins at 2 - 0.5 = 1.5 seconds, so it ends together with the rise.
  co_await Seconds(kRiseSeconds - kFadeSeconds);
  fade_ = Tweens::To(statAnchor, statAnchor->alpha, 0, kFadeSeconds);
  co_await Seconds(kFadeSeconds);
  Object().SetActive(false);
}

}  // namespace mergehold
