/*
 * Keeps the balances as one entry per currency id, and changes them by finding or creating the
 * entry, saving the record and posting an event for the screens. Price checks read through
 * GetMoney, which can itself create and save an empty entry. Stamina is refilled here both while
 * the game runs and for the time it was away.
 */
#include "game/player/player_money.h"

#include <algorithm>

#include "framework/ui/screen_ids.h"
#include "framework/ui/ui_frame.h"
#include "framework/util/event_dispatcher.h"
#include "framework/util/game_constant.h"
#include "game/config/campaign_tables.h"
#include "game/config/load_resource_controller.h"
#include "game/economy/notification_properties.h"
#include "game/economy/saturating.h"

namespace mergehold {

namespace {

constexpr std::pair<int, int64_t> kFirstBalances[] = {{MoneyType::Coin, 10'000},
                                                      {MoneyType::Gem, 0},
                                                      {MoneyType::Stamina, 120},
                                                      {MoneyType::Exp, 25},
                                                      {MoneyType::DailyQuestPoint, 0}};

/// An earlier last time online means that the game has never run with a clock.
constexpr int64_t kEarliestTimeOnline = 10'000;

const StaminaConfigData& StaminaRules() {
  return LoadResourceController::GetStaminaConfigCollection()->dataGroups;
}

void Announce(EventID event = EventID::UpdateResource) { PostEvent(nullptr, event); }

}  // namespace

PlayerMoney::PlayerMoney() : PlayerModule(KeyUtils::RESOURCE_DATA) {
  if (!Load()) {
    // Amounts of 0 are added as well, since that is what creates their entries.
    for (const auto& [id, amount] : kFirstBalances) AddOne(id, amount);
    return;
  }
  // No operation leaves a balance below 0, and every price check would take it for a debt.
  for (const std::shared_ptr<Resource>& held : record_.dataList)
    held->number = std::max<int64_t>(held->number, 0);
}

Resource* PlayerMoney::Find(int id) const {
  const auto entry = std::ranges::find(record_.dataList, id, &Resource::id);
  return entry == record_.dataList.end() ? nullptr : entry->get();
}

Resource& PlayerMoney::FindOrAdd(int id) {
  if (Resource* held = Find(id)) return *held;
  // The list holds pointers to separate objects, so references to balances given out earlier
  // survive its growth.
  record_.AddData(std::make_shared<Resource>(Resource::Money(id, 0)));
  return *record_.dataList.back();
}

const Resource& PlayerMoney::GetMoney(int id) {
  if (const Resource* held = Find(id)) return *held;
  const Resource& added = FindOrAdd(id);
  Save();
  return added;
}

bool PlayerMoney::AddOne(int id, int64_t value) {
  if (value < 0 || !FindOrAdd(id).Add(value)) return false;
  Save();
  Announce();
  return true;
}

bool PlayerMoney::CanAddOne(int id, int64_t value) const {
  const Resource* held = Find(id);
  // The sign is tested first, because subtracting a negative value from the maximum would
  // overflow. A missing entry counts as 0, which leaves room for any amount.
  return value >= 0 && (!held || held->number <= std::numeric_limits<int64_t>::max() - value);
}

bool PlayerMoney::SubOne(int id, int64_t value) {
  if (value < 0) return false;
  // Must be asked before FindOrAdd creates the entry. A refused payment still saves a newly
  // created one, and the events go out either way.
  const bool isNew = !Find(id);
  const bool paid = FindOrAdd(id).Sub(value);
  if (paid || isNew) Save();
  Announce();
  if (id == MoneyType::Stamina) Announce(EventID::ReduceStamina);
  return paid;
}

void PlayerMoney::SetOne(int id, int64_t value) {
  FindOrAdd(id).Set(value);
  Save();
  Announce();
}

void PlayerMoney::AddManyMoney(std::span<const Resource> amounts) {
  for (const Resource& amount : amounts) {
    // An amount that is negative or refused is skipped without stopping the rest, and one write at
    // the end covers them all.
    if (amount.number >= 0) FindOrAdd(amount.id).Add(amount.number);
  }
  Announce();
  Save();
}

void PlayerMoney::SubManyMoney(std::span<const Resource> amounts) {
  // Results are not reported and nothing is rolled back, so ask IsEnoughManyMoney before calling
  // this.
  for (const Resource& amount : amounts) FindOrAdd(amount.id).Sub(amount.number);
  Announce();
  Save();
}

bool PlayerMoney::IsEnoughMoney(const Resource& requireResource, bool showPopup) {
  const Resource& held = GetMoney(requireResource.id);
  if (held.number >= requireResource.number) return true;
  if (showPopup && UIFrame::Instance()) {
    // Unsigned, because the gap to a stored balance below zero may not fit a signed number.
    const uint64_t shortfall =
        static_cast<uint64_t>(requireResource.number) - static_cast<uint64_t>(held.number);
    // With 120 held and a price of 500, the popup names 380, the missing part and not the price.
    UIFrame::Instance()->ShowPanel(
        PanelIds::RewardRequirement,
        RewardRequirementProperties(fmt::format("Not enough, you need {}", shortfall), held.id, false));
  }
  return false;
}

bool PlayerMoney::IsEnoughManyMoney(std::span<const Resource> requireResources, bool showPopup) {
  // Stops at the first price not met, so at most one popup opens. Each price is compared with the
  // whole balance, so list a currency once: with 100 held, two prices of 60 would both pass.
  return std::ranges::all_of(requireResources,
                             [&](const Resource& price) { return IsEnoughMoney(price, showPopup); });
}

bool PlayerMoney::StaminaIsMax() { return GetMoney(MoneyType::Stamina).number >= StaminaRules().maxStamina; }

void PlayerMoney::AddStaminaPerTimeInterval(int64_t currentTime) {
  const StaminaConfigData& rules = StaminaRules();
  // Pays only when the time is an exact multiple of the interval, so a call that skips over the
  // multiple pays nothing for it.
  if (currentTime % rules.timeInterval == 0 && !StaminaIsMax())
    AddOne(MoneyType::Stamina, rules.staminaBonus);
}

void PlayerMoney::AddStaminaOffLine(int64_t oldTime, int64_t currentTime) {
  // Leaving early at the maximum also protects a surplus above it, which the SetOne below would
  // cut down.
  if (StaminaIsMax() || oldTime < kEarliestTimeOnline) return;
  const StaminaConfigData& rules = StaminaRules();
  // Counts the interval boundaries passed, not the time divided by the interval: with an interval
  // of 300, going from 590 to 910 passes 600 and 900 and gives 3 - 1 = 2. If the clock went back
  // the result is 0 or negative, and AddOne refuses a negative amount.
  const int64_t gained = currentTime / rules.timeInterval - oldTime / rules.timeInterval;
  if (SaturatingAdd(GetMoney(MoneyType::Stamina).number, gained) < rules.maxStamina) {
    AddOne(MoneyType::Stamina, gained);
  } else {
    SetOne(MoneyType::Stamina, rules.maxStamina);
  }
}

// Integer division drops the remainder, so ids within one block of the constant give the same
// result.
int PlayerMoney::GetRealItemId(int id) { return id / GameConstant::ITEM_ID_CONSTANT; }

}  // namespace mergehold
