// A CSV file that is being imported, and what comes of it.
#pragma once

#include <filesystem>
#include <map>

#include "framework/csv/csv_text.h"

namespace mergehold::importer {

namespace fs = std::filesystem;

/// The JSON text of each asset, by resource path.
using ImportedAssets = std::map<std::string, std::string>;

/// Empty when the file cannot be read.
std::string ReadText(const fs::path& file);

class SourceFile {
 public:
  explicit SourceFile(fs::path path);
  /// The CSV files below a folder, sorted; none when there is no such folder.
  static std::vector<SourceFile> AllBelow(const fs::path& folder);

  const fs::path& Path() const { return path_; }
  const CsvRows& Rows() const { return rows_; }

  /// These throw a `DataError` that names the file. The header is row 0 here, and row 1 in the message.
  [[noreturn]] void Fail(std::string_view problem) const;
  [[noreturn]] void Fail(size_t row, std::string_view problem) const;

 private:
  fs::path path_;
  std::vector<size_t> lines_;
  CsvRows rows_;
};

}  // namespace mergehold::importer
