// A table's header row, whose snake_case keys name camelCase fields.
#pragma once

#include "framework/csv/csv_reader.h"

namespace mergehold::inline Pelko::inline CsvTools {

/// The column of each field name.
using CsvHeader = std::map<std::string, size_t, std::less<>>;

/// Throws `CsvError`.
CsvHeader ReadHeader(const CsvRows& rows, CsvDialect dialect);

}  // namespace mergehold::inline Pelko::inline CsvTools
