// Tables that show each shape that the CSV import fills. Their files are in content/tables/samples/.
//
// All of it is in this header, so that the import need not link the layers between the game and this one.
#pragma once

#include "framework/csv/serializable_dictionary.h"
#include "framework/csv/table_types.h"
#include "game/config/table.h"

namespace mergehold {

/// Flat rows.
struct CSVImportExample {
  // One row of the table. The strings here are the names that the data must use, and each is tied
  // to the member that receives its value.
  struct Sample {
    static void Describe(Fields<Sample>& fields) {
      fields.Required("year", &Sample::year);
      fields.Required("make", &Sample::make);
      fields.Required("model", &Sample::model);
      fields.Required("description", &Sample::description);
      fields.Required("price", &Sample::price);
    }

    int year = 0;
    std::string make;
    std::string model;
    std::string description;
    float price = 0;
  };

  static void Describe(Fields<CSVImportExample>& fields) {
    fields.Required("m_Sample", &CSVImportExample::m_Sample);
  }

  // The rows in a plain list, with no index by any column and no check for duplicates.
  std::vector<Sample> m_Sample;
};

/// One record with lists in its cells, in the id/value layout.
struct ConstData {
  // Unlike the row types in this header, this describes a single record, whose lists are fields of
  // their own and not child records.
  static void Describe(Fields<ConstData>& fields) {
    fields.Required("maxhp", &ConstData::maxhp);
    fields.Required("type", &ConstData::type);
    fields.Required("intarray", &ConstData::intarray);
    fields.Required("floatarray", &ConstData::floatarray);
    fields.Required("stringarray", &ConstData::stringarray);
  }

  int maxhp = 0;
  std::string type;
  // The three lists are independent: nothing here requires them to have the same length.
  std::vector<int> intarray;
  std::vector<float> floatarray;
  std::vector<std::string> stringarray;
};

// Passes itself as the first argument, so that the base knows the table's own type as well as that
// of its record. It is this type, not the record, that is registered below.
struct ConstDataTable : Table<ConstDataTable, ConstData> {};

/// Rows nested four deep, with one child record beside a list of them.
struct ShopGroupExample {
  // The innermost level. The path down to it is shop group, shop, reward stock, resource, and the
  // types are declared from the inside out because each one uses those before it.
  struct Resource {
    static void Describe(Fields<Resource>& fields) {
      fields.Required("resType", &Resource::resType);
      fields.Required("resId", &Resource::resId);
      fields.Required("resNumber", &Resource::resNumber);
    }

    int resType = 0;
    int resId = 0;
    int resNumber = 0;
  };

  // The child that a stock holds by value, so it has to be a complete type before the stock is
  // declared.
  struct Reward {
    static void Describe(Fields<Reward>& fields) {
      fields.Required("moneyType", &Reward::moneyType);
      fields.Required("moneyValue", &Reward::moneyValue);
    }

    int moneyType = 0;
    int moneyValue = 0;
  };

  // Shows both kinds of child side by side: `resources` may hold no, one or many records, while
  // `reward` is exactly one.
  struct RewardStock {
    static void Describe(Fields<RewardStock>& fields) {
      fields.Required("id", &RewardStock::id);
      fields.Required("rate", &RewardStock::rate);
      fields.Required("stock", &RewardStock::stock);
      fields.Required("resources", &RewardStock::resources);
      fields.Required("reward", &RewardStock::reward);
    }

    int id = 0;
    int rate = 0;
    int stock = 0;
    std::vector<Resource> resources;
    Reward reward;
  };

  struct Shop {
    static void Describe(Fields<Shop>& fields) {
      fields.Required("shopType", &Shop::shopType);
      fields.Required("groupRate", &Shop::groupRate);
      fields.Required("rewardStocks", &Shop::rewardStocks);
    }

    int shopType = 0;
    int groupRate = 0;
    std::vector<RewardStock> rewardStocks;
  };

  struct ShopGroup {
    static void Describe(Fields<ShopGroup>& fields) {
      fields.Required("groupId", &ShopGroup::groupId);
      fields.Required("stageMin", &ShopGroup::stageMin);
      fields.Required("stageMax", &ShopGroup::stageMax);
      fields.Required("shops", &ShopGroup::shops);
    }

    int groupId = 0;
    // A list of numbers, although `stageMax` beside it is a single one. Code that compares the two
    // must pick an element first, and the list may be empty.
    std::vector<int> stageMin;
    int stageMax = 0;
    std::vector<Shop> shops;
  };

  static void Describe(Fields<ShopGroupExample>& fields) {
    fields.Required("shopGroups", &ShopGroupExample::shopGroups);
  }

  std::vector<ShopGroup> shopGroups;
};

/// Rows with a list of child rows.
struct SpawnEnemyExample {
  // The child row. Its six fields are whole numbers, so a fraction has no place in this table.
  struct Bonus {
    static void Describe(Fields<Bonus>& fields) {
      fields.Required("typeId", &Bonus::typeId);
      fields.Required("number", &Bonus::number);
      fields.Required("interval", &Bonus::interval);
      fields.Required("bonusHp", &Bonus::bonusHp);
      fields.Required("bonusMoveSpeed", &Bonus::bonusMoveSpeed);
      fields.Required("bonusAtk", &Bonus::bonusAtk);
    }

    int typeId = 0;
    int number = 0;
    int interval = 0;
    int bonusHp = 0;
    int bonusMoveSpeed = 0;
    int bonusAtk = 0;
  };

  // The parent row. It holds two lists of different kinds: `zoneId` has bare numbers and `bonuses`
  // has records with named fields.
  struct SpawnEnemy {
    static void Describe(Fields<SpawnEnemy>& fields) {
      fields.Required("timeStart", &SpawnEnemy::timeStart);
      fields.Required("timeEnd", &SpawnEnemy::timeEnd);
      fields.Required("zoneId", &SpawnEnemy::zoneId);
      fields.Required("bonuses", &SpawnEnemy::bonuses);
    }

    int timeStart = 0;
    int timeEnd = 0;
    std::vector<int> zoneId;
    std::vector<Bonus> bonuses;
  };

  static void Describe(Fields<SpawnEnemyExample>& fields) {
    fields.Required("spawnEnemies", &SpawnEnemyExample::spawnEnemies);
  }

  std::vector<SpawnEnemy> spawnEnemies;
};

/// A map, built from the rows.
struct RankingData {
  // Counts from 1, so `de` is 2, `fi` is 3 and `be` is 4, and a zero matches none of them.
  enum class Country { gb = 1, de, fi, be };

  // A friend and not a static member, so that a call with a `Country` finds it by
  // argument-dependent lookup although the enum is nested. A new country needs an entry here too,
  // or it has no name in the data.
  friend constexpr auto EnumNames(Country) {
    using enum Country;
    return std::to_array<EnumName>({{"gb", gb}, {"de", de}, {"fi", fi}, {"be", be}});
  }

  struct Item {
    static void Describe(Fields<Item>& fields) {
      fields.Required("ranking", &Item::ranking);
      fields.Required("driver", &Item::driver);
      fields.Required("constructor", &Item::constructor);
      fields.Required("score", &Item::score);
      fields.Required("podium", &Item::podium);
      fields.Required("country", &Item::country);
      fields.Required("win", &Item::win);
    }

    int ranking = 0;
    std::string driver;
    std::string constructor;
    int score = 0;
    int podium = 0;
    // Starts as a named country, since zero-initializing the enum would give a value without a
    // name.
    Country country = Country::gb;
    std::vector<std::string> win;
  };

  using ItemDictionary = SerializableDictionary<int, Item>;

  // Names only the list. The map is not part of the data and is filled from the list afterwards.
  static void Describe(Fields<RankingData>& fields) { fields.Required("items", &RankingData::items); }
  // Copies each item into the map under its ranking. When two items have the ranking 3, the list
  // keeps both, but the map holds only the later one. Being copies, the map's items do not follow
  // later changes to the list.
  void AfterRead() {
    for (const Item& item : items) itemDict[item.ranking] = item;
  }

  std::vector<Item> items;
  ItemDictionary itemDict;  ///< By ranking.
};

// A new sample table has to be added to this list as well. Nested row types are left out, since
// their tables reach them through their own fields.
inline void AddSampleTables(TableTypes& types) {
  types.Add<CSVImportExample, ConstDataTable, ShopGroupExample, SpawnEnemyExample, RankingData>();
}

}  // namespace mergehold
