// The table classes that the import register may name.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/type_name.h"

namespace mergehold {

/// A table class is a record whose first field takes the rows of its CSV file: a list of records, or one
/// record. Whatever it derives from the rows, it builds in `AfterRead`.
class TableTypes {
 public:
  struct Entry {
    const TypeInfo* type;
    std::shared_ptr<void> (*create)();
  };

  template <Record... Tables>
  void Add() {
    (entries_.emplace(SimpleTypeName(typeid(Tables)), Entry{&TypeOf<Tables>(), &Create<Tables>}), ...);
  }

  /// Null when no table class has that name.
  const Entry* Find(std::string_view name) const {
    const auto entry = entries_.find(name);
    return entry == entries_.end() ? nullptr : &entry->second;
  }

 private:
  template <class Table>
  static std::shared_ptr<void> Create() {
    return std::make_shared<Table>();
  }

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace mergehold
