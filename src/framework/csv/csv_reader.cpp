/*
 * Fills records from rows by walking the field descriptions of their types. In the array layout,
 * `ArrayLayout` finds the rows where records begin, and `Create` and `CreateElements` call each
 * other to fill nested records and lists. The column of a list's elements and that of their owner
 * decide which rows belong to the list. The id/value layout needs no header and looks up rows by
 * id. Both write their cells through `Cells::ReadInto`.
 */
#include "framework/csv/csv_reader.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "framework/csv/csv_cell.h"
#include "framework/csv/csv_header.h"

namespace mergehold::inline Pelko::inline CsvTools {
namespace {

constexpr size_t kNoColumn = std::numeric_limits<size_t>::max();
/// A type that lists its own kind finds its own row among its elements, and would descend for ever.
constexpr int kMaxDepth = 32;

class Cells {
 public:
  Cells(const CsvRows& rows, CsvDialect dialect) : rows_(rows), dialect_(dialect) {}

  size_t RowCount() const { return rows_.size(); }

  const std::string& At(size_t row, size_t column) const {
    if (column < rows_[row].size()) return rows_[row][column];
    // The message counts columns from 1, while the error's row stays an index from 0.
    throw CsvError(fmt::format("the row has no cell in column {}", column + 1), row);
  }

  /// A row that is too short leaves the field as it is.
  void ReadInto(void* record, const FieldInfo& field, size_t row, size_t column) const {
    if (column >= rows_[row].size()) return;
    const std::string& text = rows_[row][column];
    if (text.empty() && dialect_ == CsvDialect::Lenient) return;
    try {
      SetValue(field.locate(record), field.type(), text);
    } catch (const std::runtime_error& error) {
      // The converter knows nothing of rows, so its error is thrown again with the row added.
      throw CsvError(error.what(), row);
    }
  }

 private:
  // Held by reference, so the rows must outlive this object.
  const CsvRows& rows_;
  CsvDialect dialect_;
};

// Pairs the cells with the header. The header is flat, so a field name that occurs in two types
// means the same column in both.
class ArrayLayout {
 public:
  ArrayLayout(const CsvRows& rows, CsvDialect dialect)
      : cells_(rows, dialect), header_(ReadHeader(rows, dialect)) {}

  // Starts at 1 to skip the header. Passing column 0 as its own parent turns off the owner test,
  // so the scan covers the whole table.
  std::vector<size_t> RecordRows() const { return ElementRows(1, 0, 0); }

  /// `ownColumn` is set on the first row of this record, and again where the next one begins.
  void Create(void* record, const TypeInfo& type, size_t row, size_t ownColumn, int depth = 0) const {
    if (depth > kMaxDepth) throw CsvError("the records are nested too deeply", row);
    for (const FieldInfo& field : type.fields) {
      const TypeInfo& fieldType = field.type();
      if (FitsOneCell(fieldType)) {
        const auto column = header_.find(field.name);
        // Reported at row 0 because the fault lies in the header. This holds in both dialects.
        if (column == header_.end()) throw CsvError(fmt::format("Key is not exist: {}", field.name), 0);
        cells_.ReadInto(record, field, row, column->second);
      } else if (fieldType.kind == ValueKind::List) {
        CreateElements(field, field.locate(record), row, ownColumn, depth + 1);
      } else if (fieldType.kind == ValueKind::Record) {
        // A nested record reads the same row as its owner, but lists inside it are bounded by its
        // own leftmost column, not the owner's.
        Create(field.locate(record), fieldType, row, ElementColumn(fieldType), depth + 1);
      } else {
        throw CsvError("Full name is nil", row);
      }
    }
  }

 private:
  void CreateElements(const FieldInfo& field, void* list, size_t row, size_t parentColumn, int depth) const {
    const TypeInfo& element = field.type().element();
    if (!field.type().append) throw CsvError("Type is null: " + FullTypeName(*element.id), row);
    const size_t column = ElementColumn(element);
    if (column == kNoColumn) throw CsvError(fmt::format("no column holds the elements of {}", field.name), 0);
    for (const size_t elementRow : ElementRows(row, column, parentColumn)) {
      // Each element is filled before the next is appended, since a growing vector may move the
      // elements it already holds.
      Create(field.type().append(list), element, elementRow, column, depth);
    }
  }

  /// The leftmost column of the type's own fields.
  size_t ElementColumn(const TypeInfo& type) const {
    size_t leftmost = kNoColumn;
    for (const FieldInfo& field : type.fields) {
      const auto column = header_.find(field.name);
      if (column != header_.end()) leftmost = std::min(leftmost, column->second);
    }
    return leftmost;
  }

  /// A row without an element is never asked whether the next owner begins there, so the search runs on into
  /// an owner whose first row has none. Tables may rely on that.
  std::vector<size_t> ElementRows(size_t firstRow, size_t column, size_t parentColumn) const {
    std::vector<size_t> found;
    for (size_t row = firstRow; row < cells_.RowCount(); ++row) {
      // `At` throws for a row too short to reach the column, whereas `ReadInto` lets such a row
      // pass.
      if (cells_.At(row, column).empty()) continue;
      // The first row is exempt because its owner cell is set for this very owner. If the two
      // columns are the same, every set cell would look like a new owner, so the test is skipped.
      if (column != parentColumn && row != firstRow && !cells_.At(row, parentColumn).empty()) break;
      found.push_back(row);
    }
    return found;
  }

  Cells cells_;
  CsvHeader header_;
};

}  // namespace

// Records are appended as they are read, so after an error `list` still holds those before it and
// the one being filled.
void CreateArray(void* list, const TypeInfo& listType, const CsvRows& rows, CsvDialect dialect) {
  const ArrayLayout layout(rows, dialect);
  for (const size_t row : layout.RecordRows())
    layout.Create(listType.append(list), listType.element(), row, 0);
}

void CreateSingle(void* record, const TypeInfo& type, const CsvRows& rows, CsvDialect dialect) {
  const ArrayLayout layout(rows, dialect);
  const std::vector<size_t> records = layout.RecordRows();
  // The error points at the second record, or at the header when there is none.
  if (records.size() != 1) throw CsvError("the table must hold one record", records.empty() ? 0 : records[1]);
  layout.Create(record, type, records.front(), 0);
}

void CreateIdValue(void* record, const TypeInfo& type, const CsvRows& rows, size_t idColumn,
                   size_t valueColumn, CsvDialect dialect) {
  const Cells cells(rows, dialect);
  // The keys are views into the cells of `rows`, which outlives this map.
  std::map<std::string_view, size_t> rowOfId;
  for (size_t row = 1; row < rows.size(); ++row) {
    std::string_view id = cells.At(row, idColumn);
    if (id.empty()) continue;
    // Trailing blanks go, but leading ones stay and keep the id from matching. An id of blanks
    // becomes "", and a second one is a duplicate.
    id = id.substr(0, id.find_last_not_of(" \t") + 1);
    if (!rowOfId.emplace(id, row).second) throw CsvError(fmt::format("Key is duplicate: {}", id), row);
  }

  for (const FieldInfo& field : type.fields) {
    // The id must equal the field name as it stands, with no snake_case conversion. An id that
    // names no field is ignored, and a field without a row keeps its value.
    if (const auto row = rowOfId.find(field.name); row != rowOfId.end()) {
      cells.ReadInto(record, field, row->second, valueColumn);
    } else {
      Log::Info("Miss {}", field.name);
    }
  }
}

}  // namespace mergehold::inline Pelko::inline CsvTools
