// CSV text as rows of cells.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mergehold::inline Pelko::inline CsvTools {

using CsvRow = std::vector<std::string>;
/// Row 0 is the header. Rows may differ in length.
using CsvRows = std::vector<CsvRow>;

class CsvError : public std::runtime_error {
 public:
  CsvError(const std::string& problem, size_t row) : std::runtime_error(problem), row(row) {}

  size_t row;  ///< An index into the rows.
};

/// Any text parses. Blank lines make no row, and a row's last cell is dropped when it is empty and unquoted.
/// Between quotes, `""` and `\"` are a quote and `\n` is a line feed; a closing quote ends the cell.
/// `lines`, if given, receives the line on which each row ends, counted from 1.
CsvRows ParseCsv(std::string_view text, char separator = ',', std::vector<size_t>* lines = nullptr);

}  // namespace mergehold::inline Pelko::inline CsvTools
