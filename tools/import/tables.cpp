/*
 * The register is itself read as a CSV table, and its rows say which table type and asset path
 * each other file has. Add converts one file at a time to JSON and keeps the document; Finish then
 * checks that no registered asset is missing, defines them all and reads them back. Finish must
 * come after the last Add.
 */
#include "import/tables.h"

#include "engine/assets/asset_store.h"
#include "framework/csv/csv_reader.h"
#include "framework/csv/define_collection.h"

namespace mergehold::importer {
namespace {

constexpr std::string_view kRegisterFile = "define_collection.csv";

/// Fills the table's first field, which is a list of records or one record.
void ReadRows(void* table, const TypeInfo& tableType, const SourceFile& file) try {
  // Needs a table type with at least one field. TableOf makes sure of that through RowTypeOf
  // before Add gets here.
  const FieldInfo& field = tableType.fields.front();
  void* data = field.locate(table);
  if (field.type().kind == ValueKind::List) {
    CreateArray(data, field.type(), file.Rows(), CsvDialect::Strict);
  } else if (file.Rows().front() == CsvRow{"id", "value"}) {
    CreateIdValue(data, field.type(), file.Rows(), 0, 1, CsvDialect::Strict);
  } else {
    CreateSingle(data, field.type(), file.Rows(), CsvDialect::Strict);
  }
} catch (const CsvError& error) {
  // A CsvError knows only its row, so the file's path and line are added here.
  file.Fail(error.row, error.what());
}

/// Null when the table's first field takes no records.
const TypeInfo* RowTypeOf(const TypeInfo& tableType) {
  if (tableType.fields.empty()) return nullptr;
  const TypeInfo& data = tableType.fields.front().type();
  // A list counts by its elements: both a list of records and a single record give the record's
  // type, while a list of numbers gives null.
  const TypeInfo& row = data.kind == ValueKind::List ? data.element() : data;
  return row.kind == ValueKind::Record ? &row : nullptr;
}

bool StaysInsideContent(const fs::path& assetPath) {
  // Compares whole path components, so "Tables/../x" is refused but "Tables/a..b" is accepted.
  return assetPath.is_relative() && std::find(assetPath.begin(), assetPath.end(), "..") == assetPath.end();
}

class TableImport {
 public:
  TableImport(const fs::path& folder, const TableTypes& types)
      : types_(types), registerFile_(folder / kRegisterFile) {
    ReadRows(&register_, TypeOf<DefineCollection>(), registerFile_);
    // Stored first, so a file registered under the register's own asset path is refused in Add as
    // a duplicate.
    assets_[DefineCollection::kAssetPath] = ToJson(register_);
  }

  void Add(const SourceFile& file) {
    // Looks up the bare file name, without its folder. Files of the same name in two folders share
    // one row, and the second fails at the emplace below.
    const DefineData* entry = register_.GetDefineCollectionData(file.Path().filename().string());
    if (!entry) file.Fail(fmt::format("{} has no row for this file", kRegisterFile));
    const TableTypes::Entry& table = TableOf(*entry);

    const std::shared_ptr<void> rows = table.create();
    ReadRows(rows.get(), *table.type, file);
    Document document(file.Path().string());
    table.type->write(rows.get(), document.Writer());
    if (!assets_.emplace(entry->assetPath, document.ToString()).second)
      file.Fail("another file has this name");
    // Only the document is kept. The rows are dropped, since Finish reads into new ones.
    written_.emplace_back(&table, std::move(document));
  }

  ImportedAssets Finish() const {
    for (const DefineData& entry : register_.dataGroups) {
      if (!assets_.contains(entry.assetPath)) Fail(entry, "no file was imported as " + entry.assetPath);
    }
    // All are defined before any is read back, because a table may name another.
    for (const auto& [path, json] : assets_) Assets().Define(path, json);
    // The tables read here are thrown away; the reading matters for the errors it raises.
    for (const auto& [table, document] : written_) table->type->read(table->create().get(), document.Root());
    return assets_;
  }

 private:
  const TableTypes::Entry& TableOf(const DefineData& entry) const {
    if (!StaysInsideContent(entry.assetPath)) Fail(entry, "the asset path leaves the content folder");
    const TableTypes::Entry* table = types_.Find(entry.classCollection);
    const TypeInfo* row = table ? RowTypeOf(*table->type) : nullptr;
    if (!row) Fail(entry, "Type is null: " + entry.classCollection);
    // The register names the row class as well as the table, and the two must agree.
    if (const std::string rowName = SimpleTypeName(*row->id); rowName != entry.classData) {
      Fail(entry, fmt::format("Type is null: {} (this table's row class is {})", entry.classData, rowName));
    }
    return *table;
  }

  [[noreturn]] void Fail(const DefineData& entry, std::string_view problem) const {
    // Works out the row from the entry's address, so `entry` must be a reference into dataGroups
    // and not a copy. The first entry has index 0 and is row 1, after the header.
    registerFile_.Fail(&entry - register_.dataGroups.data() + 1, problem);
  }

  const TableTypes& types_;
  SourceFile registerFile_;
  DefineCollection register_;
  ImportedAssets assets_;
  std::vector<std::pair<const TableTypes::Entry*, Document>> written_;
};

}  // namespace

ImportedAssets ImportTables(const fs::path& folder, const TableTypes& types) {
  TableImport tables(folder, types);
  for (const SourceFile& file : SourceFile::AllBelow(folder)) {
    if (file.Path() != folder / kRegisterFile) tables.Add(file);
  }
  return tables.Finish();
}

}  // namespace mergehold::importer
