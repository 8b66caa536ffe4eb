/*
 * Splits the text in one pass, gathering characters into a cell, cells into a row and rows into
 * the result. Whether the pass is inside quotes decides what separators, line ends and backslashes
 * mean.
 */
#include "framework/csv/csv_text.h"

#include <utility>

namespace mergehold::inline Pelko::inline CsvTools {

CsvRows ParseCsv(std::string_view text, char separator, std::vector<size_t>* lines) {
  CsvRows rows;
  CsvRow row;
  std::string cell;
  size_t line = 1;
  bool quoted = false;

  const auto endCell = [&] { row.push_back(std::exchange(cell, {})); };
  const auto endRow = [&] {
    // "a,," gives two cells, "a" and "", because nothing follows the second comma.
    if (!cell.empty()) endCell();
    if (row.empty()) return;
    rows.push_back(std::exchange(row, {}));
    if (lines) lines->push_back(line);
  };

  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto skip = [&](char next) {
      const bool follows = i + 1 < text.size() && text[i + 1] == next;
      i += follows;
      return follows;
    };

    if (!quoted) {
      // For "\r\n" the second call finds an empty row and adds nothing.
      if (c == '\r' || c == '\n') {
        endRow();
      } else if (c == separator) {
        endCell();
      } else if (c == '"') {
        quoted = true;
      } else {
        cell += c;
      }
    } else if ((c == '\\' || c == '"') && skip('"')) {
      cell += '"';
    } else if (c == '"') {
      endCell();
      quoted = false;
      // The cell has already ended, so its separator is swallowed; otherwise it would end another,
      // empty cell.
      skip(separator);
    } else {
      cell += c == '\\' && skip('n') ? '\n' : c;
    }
    // Counted after `endRow`, so a row gets the line it ends on. Line feeds inside quotes count
    // too.
    if (c == '\n') ++line;
  }
  // Ends a last line that has no line feed.
  endRow();
  return rows;
}

}  // namespace mergehold::inline Pelko::inline CsvTools
