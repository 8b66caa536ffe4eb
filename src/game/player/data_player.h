// The registry of the player modules, and how each keeps its record in the preference store.
#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "engine/core/fields.h"
#include "engine/core/runtime.h"

namespace mergehold {

namespace KeyUtils {
inline constexpr std::string_view RESOURCE_DATA = "RESOURCE_DATA";
inline constexpr std::string_view INVENTORY_DATA = "INVENTORY_DATA";
inline constexpr std::string_view CHARACTER_DATA = "CHARACTER_DATA";
inline constexpr std::string_view SHOP_DATA = "SHOP_DATA";
inline constexpr std::string_view DAILY_REWARD_DATA = "DAILY_REWARD_DATA";
inline constexpr std::string_view GACHA_DATA = "GACHA_DATA";
inline constexpr std::string_view ADS_DATA = "ADS_DATA";
inline constexpr std::string_view RECRUIT_DATA = "RECRUIT_DATA";
inline constexpr std::string_view CAMPAIGN_DATA = "CAMPAIGN_DATA";
inline constexpr std::string_view QUEST_DATA = "QUEST_DATA";
inline constexpr std::string_view TIME_DATA = "TIME_DATA";
inline constexpr std::string_view SETTING_DATA = "SETTING_DATA";
inline constexpr std::string_view TUTORIAL = "TUTORIAL";
/// The rewards of a won battle until they are paid.
inline constexpr std::string_view UNCLAIMED_REWARDS = "UNCLAIMED_REWARDS";
/// The product of the last purchase asked for, on disk before the store is asked.
inline constexpr std::string_view PURCHASE_ASKED = "PURCHASE_ASKED";
/// The gift codes that were sent and whose replies have not been taken in, in the order sent.
inline constexpr std::string_view GIFT_CODE_CLAIM = "GIFT_CODE_CLAIM";
/// The last transactions credited, so that a purchase that the store delivers again is credited once.
inline constexpr std::string_view PURCHASES_CREDITED = "PURCHASES_CREDITED";
/// Followed by a product id, the test store's records of that product's purchases: those that the game has
/// not consumed yet, which a real store keeps itself, and how many it has consumed.
inline constexpr char TEST_STORE_UNCONSUMED[] = "TEST_STORE_UNCONSUMED_";
inline constexpr char TEST_STORE_CONSUMED[] = "TEST_STORE_CONSUMED_";
}  // namespace KeyUtils

namespace DataPlayer {

/// The run's one module of that type. It loads its record at the first request.
template <class T>
T& GetModule() {
  return Runtime::Get<T>();
}

/// Hands the record under `key` to `read`; false when there is none. A string that is no JSON, or that
/// `read` rejects with `DataError`, counts as none, and is first copied to a key of its own.
bool ReadRecord(std::string_view key, const std::function<void(const DataNode&)>& read);
/// The whole number under `key`, when it lies from `least` to `most`; none when there is none. A text, or a
/// number out of that range, counts as none, and is first copied to a key of its own as a damaged record is.
std::optional<int64_t> ReadNumber(std::string_view key, int64_t least,
                                  int64_t most = std::numeric_limits<int64_t>::max());
void WriteRecord(std::string_view key, const std::string& json);

/// The save is local and there is no server for it, so this sends nothing.
inline void SendDataToServer() {}

}  // namespace DataPlayer

/// Base of the modules. A record's members are stored under digits: never renumber one.
template <class Saved>
class PlayerModule {
 public:
  PlayerModule(const PlayerModule&) = delete;
  PlayerModule& operator=(const PlayerModule&) = delete;

  /// Writes the whole record.
  void Save() const { DataPlayer::WriteRecord(key_, ToJson(record_)); }

 protected:
  explicit PlayerModule(std::string_view key) : key_(key) {}

  /// False when the store holds no usable record; the module then builds its default.
  bool Load() {
    return DataPlayer::ReadRecord(key_, [this](const DataNode& node) { record_ = ReadAs<Saved>(node); });
  }

  Saved record_;

 private:
  std::string_view key_;
};

/// A saved list of objects whose identity matters.
template <class T>
struct DataSave {
  static void Describe(Fields<DataSave>& fields) {
    fields.IgnoreUnknown();
    fields.Optional("0", &DataSave::dataList);
  }
  void AfterRead() { std::erase(dataList, nullptr); }

  void AddData(std::shared_ptr<T> element) { dataList.push_back(std::move(element)); }
  /// Takes its own reference, because the caller's may be the one in the list.
  void RemoveData(std::shared_ptr<T> element) { std::erase(dataList, element); }

  std::vector<std::shared_ptr<T>> dataList;
};

}  // namespace mergehold
