// The gift-code server's reply. It comes over plain HTTP, so nothing in it is taken on trust.
#pragma once

#include "game/economy/resource.h"

namespace mergehold::inline GiftCode {

struct GiftCodeItem {
  static void Describe(Fields<GiftCodeItem>& fields);
  /// Rejects a negative number, and whatever the game does not have.
  void AfterRead(const DataNode& node) const;

  Reward GetReward() const { return {static_cast<ResourceType>(type), id, number}; }

  int id = 0;
  int number = 0;
  int type = 0;
};

struct GiftCodeReward {
  /// Items and heroes together. Each item is an entry of its own in the save, and is written on its own.
  static constexpr int kMaxPieces = 100;

  static void Describe(Fields<GiftCodeReward>& fields);
  void AfterRead(const DataNode& node) const;

  /// The rewards that `body` lists, with duplicates summed. None, and a warning, when any of it is unsound.
  static std::optional<std::vector<Reward>> Parse(std::string_view body);

  std::vector<GiftCodeItem> items;
};

}  // namespace mergehold::inline GiftCode
