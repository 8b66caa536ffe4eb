// The packs that the shop sells for real money.
#pragma once

#include <typeinfo>

#include "framework/csv/serializable_dictionary.h"
#include "game/config/table.h"
#include "game/economy/resource.h"

namespace mergehold {

struct RawPackInfo {
  static void Describe(Fields<RawPackInfo>& fields);

  int id = 0;
  std::vector<Reward> rewards;
  int stock = 0;            ///< The shop does not limit paid purchases by it.
  float cost = 0;           ///< The list price. The shop shows the store's own.
  std::string packnameIap;  ///< The store's product id; empty or one blank for none.
  int stockFree = 0;        ///< How often the free offer can be taken; -1 for no limit.
  bool free = false;
};

using BundlePackInfo = RawPackInfo;

/// The packs of one shop. Purchases are counted by a row's position, so add new rows at the end.
struct ShopBase {
  using ProductCallback = std::function<void(const std::string& productId)>;

  virtual ~ShopBase() = default;
  /// Reports the product id of each pack that has one.
  void AddConsumableIds(const ProductCallback& addConsumableAction) const;

  std::vector<RawPackInfo> dataGroups;
};

struct ShopRawPackCollection : ShopBase {
  static void Describe(Fields<ShopRawPackCollection>& fields);
};

struct ShopBundleCollection : ShopBase {
  static void Describe(Fields<ShopBundleCollection>& fields);
};

using ShopBaseDictionary = SerializableDictionary<std::string, const ShopBase*>;

/// Names the table of each shop.
struct ShopAllDataCollection {
  struct Entry {
    static void Describe(Fields<Entry>& fields);
    void AfterRead(const DataNode& node) const;

    std::string className;
    std::string assetPath;
  };

  static void Describe(Fields<ShopAllDataCollection>& fields);

  /// The shops by class name.
  ShopBaseDictionary ShopDict() const;
  /// Null, with a line in the log, when there is no shop of that class.
  const ShopBase* GetShopWithType(const std::type_info& type) const;
  void AddConsumableIds(const ShopBase::ProductCallback& addConsumableAction) const;

  std::vector<Entry> shops;
};

}  // namespace mergehold
