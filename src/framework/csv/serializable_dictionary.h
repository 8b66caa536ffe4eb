// A dictionary that assets hold as two parallel lists.
#pragma once

#include "engine/core/fields.h"

namespace mergehold::inline Pelko::inline CsvTools {

/// Stored as `{"keys": [...], "values": [...]}`. Of a repeated key the later value holds, and entries beyond
/// the shorter list are ignored.
template <class Key, class Value>
class SerializableDictionary : public std::map<Key, Value, std::less<>> {
 public:
  using std::map<Key, Value, std::less<>>::map;
};

using StringIntDictionary = SerializableDictionary<std::string, int>;
using StringStringDictionary = SerializableDictionary<std::string, std::string>;

}  // namespace mergehold::inline Pelko::inline CsvTools

namespace mergehold {

template <class Key, class Value>
struct Codec<SerializableDictionary<Key, Value>> {
  struct Lists {
    static void Describe(Fields<Lists>& fields) {
      fields.Required("keys", &Lists::keys);
      fields.Required("values", &Lists::values);
    }
    std::vector<Key> keys;
    std::vector<Value> values;
  };

  static void Read(SerializableDictionary<Key, Value>& dictionary, const DataNode& node) {
    auto [keys, values] = ReadAs<Lists>(node);
    dictionary.clear();
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      dictionary.insert_or_assign(std::move(keys[i]), std::move(values[i]));
    }
  }

  static void Write(const SerializableDictionary<Key, Value>& dictionary, DataWriter out) {
    Lists lists;
    for (const auto& [key, value] : dictionary) {
      lists.keys.push_back(key);
      lists.values.push_back(value);
    }
    Codec<Lists>::Write(lists, out);
  }
};

}  // namespace mergehold
