// Turns CSV tables into table assets, as the import register directs.
#pragma once

#include "framework/csv/table_types.h"
#include "import/source_file.h"

namespace mergehold::importer {

/// Imports every CSV file below `folder`, which holds the register "define_collection.csv". Each asset is
/// also defined in the run's asset store and read back, so that a table's own checks run now and not in the
/// game. Throws `DataError`.
ImportedAssets ImportTables(const fs::path& folder, const TableTypes& types);

}  // namespace mergehold::importer
