// The wallet: currencies, stamina, experience, quest points and the battle's summon points.
#pragma once

#include "game/economy/resource.h"
#include "game/player/data_player.h"

namespace mergehold {

/// Ids are `MoneyType` values. Every change is saved at once and posts `EventID::UpdateResource`.
class PlayerMoney : public PlayerModule<DataSave<Resource>> {
 public:
  PlayerMoney();

  /// The balance, which stays up to date for as long as the run lasts. A money never held starts at 0.
  const Resource& GetMoney(int id);
  const std::vector<std::shared_ptr<Resource>>& GetMoneyList() const { return record_.dataList; }

  /// Refuses a negative value and a sum that would overflow.
  bool AddOne(int id, int64_t value);
  /// Whether `AddOne` would credit `value` in full. A trade asks this before it takes anything in return.
  bool CanAddOne(int id, int64_t value) const;
  /// Refuses a negative value and more than there is. Stamina also posts `EventID::ReduceStamina`.
  bool SubOne(int id, int64_t value);
  void SetOne(int id, int64_t value);
  /// One event and one write for the whole list. An element that is refused does not stop the others.
  void AddManyMoney(std::span<const Resource> amounts);
  void SubManyMoney(std::span<const Resource> amounts);

  /// With `showPopup`, a shortfall opens the panel that says how much is missing.
  bool IsEnoughMoney(const Resource& requireResource, bool showPopup);
  bool IsEnoughManyMoney(std::span<const Resource> requireResources, bool showPopup);

  bool StaminaIsMax();
  /// Called for each second of the clock. A step may end above the cap.
  void AddStaminaPerTimeInterval(int64_t currentTime);
  /// One stamina for each step between the two times, up to the cap.
  void AddStaminaOffLine(int64_t oldTime, int64_t currentTime);

  /// The `ItemType` of an item id.
  static int GetRealItemId(int id);

 private:
  Resource* Find(int id) const;
  Resource& FindOrAdd(int id);
};

}  // namespace mergehold
