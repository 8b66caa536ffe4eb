// The whole import, from the content sources to the built content folder.
#pragma once

#include "framework/csv/table_types.h"
#include "import/source_file.h"

namespace mergehold::importer {

/// Imports `source`/tables and `source`/texts into `built`, and throws when that fails. Nothing is written
/// unless every file is sound. `listing` remembers what was written, so that an asset goes with its source.
/// Needs a run with an asset store.
void Import(const fs::path& source, const fs::path& built, const fs::path& listing, const TableTypes& types);

}  // namespace mergehold::importer
