// Reads CSV tables into records, by the fields that their types list. docs/tables.md describes the layouts.
#pragma once

#include <variant>

#include "engine/core/fields.h"
#include "framework/csv/csv_text.h"

namespace mergehold::inline Pelko::inline CsvTools {

enum class CsvDialect {
  /// A bad header is an error, and an empty cell is converted like any other.
  Strict,
  /// A bad header key is logged and ends the header, only a key's first underscore is converted, and an empty
  /// cell leaves its field alone.
  Lenient,
};

/// The array layout: appends a record to `list` for each data row whose first cell is set. Like all that
/// follows it throws `CsvError`, and runs no `AfterRead`.
void CreateArray(void* list, const TypeInfo& listType, const CsvRows& rows, CsvDialect dialect);
/// The array layout for a table that must hold exactly one record.
void CreateSingle(void* record, const TypeInfo& type, const CsvRows& rows, CsvDialect dialect);
/// The id/value layout: each field takes the value of the row whose id is its name.
void CreateIdValue(void* record, const TypeInfo& type, const CsvRows& rows, size_t idColumn,
                   size_t valueColumn, CsvDialect dialect);

template <CsvDialect kDialect>
struct BasicCsvReader {
  static CsvRows ParseCsv(std::string_view text, char separator = ',') {
    return CsvTools::ParseCsv(text, separator);
  }

  template <Record T>
  static std::vector<T> Deserialize(const CsvRows& rows) {
    std::vector<T> records;
    CreateArray(&records, TypeOf<std::vector<T>>(), rows, kDialect);
    return records;
  }
  template <Record T>
  static std::vector<T> Deserialize(std::string_view text, char separator = ',') {
    return Deserialize<T>(ParseCsv(text, separator));
  }

  template <Record T>
  static T DeserializeIdValue(const CsvRows& rows, size_t idColumn = 0, size_t valueColumn = 1) {
    T record{};
    CreateIdValue(&record, TypeOf<T>(), rows, idColumn, valueColumn, kDialect);
    return record;
  }
  template <Record T>
  static T DeserializeIdValue(std::string_view text, size_t idColumn = 0, size_t valueColumn = 1) {
    return DeserializeIdValue<T>(ParseCsv(text), idColumn, valueColumn);
  }
};

using CsvReader = BasicCsvReader<CsvDialect::Strict>;

struct CSVSerializer : BasicCsvReader<CsvDialect::Lenient> {
  /// From CSV text or from rows. A table of one record gives that record itself, and one of none is an error.
  template <Record T, class Source>
  static std::variant<T, std::vector<T>> Deserialize(const Source& source) {
    std::vector<T> records = BasicCsvReader::Deserialize<T>(source);
    if (records.empty()) throw CsvError("the table holds no record", 0);
    if (records.size() == 1) return std::move(records.front());
    return records;
  }
};

}  // namespace mergehold::inline Pelko::inline CsvTools
