// Turns text sheets, one CSV file for each category, into a sheet asset for each culture.
#pragma once

#include "import/source_file.h"

namespace mergehold::importer {

/// A file's columns are "key", "en", the six translations and any other cultures; a culture without a column
/// gets the English texts. Throws `DataError` for a translation's column or a text that is missing, and for a
/// text whose placeholders differ from the English ones.
ImportedAssets ImportTexts(const fs::path& folder);

}  // namespace mergehold::importer
