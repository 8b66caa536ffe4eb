// The two shapes that configuration tables have.
#pragma once

#include <vector>

#include "engine/core/fields.h"

namespace mergehold {

/// The first row whose `key` equals `value`, or null.
template <class Row, class Key, class Holder>
const Row* FindRow(const std::vector<Row>& rows, Key Holder::*key, std::type_identity_t<Key> value) {
  for (const Row& row : rows) {
    if (row.*key == value) return &row;
  }
  return nullptr;
}

/// Base of the table class `Self`. `Data` is its list of rows, or its only record.
template <class Self, class Data>
struct Table {
  static void Describe(Fields<Self>& fields) { fields.Required("dataGroups", &Table::dataGroups); }

  Data dataGroups;
};

template <class Self, class Row>
using RowTable = Table<Self, std::vector<Row>>;

}  // namespace mergehold
