// Converting the text of one CSV cell into a field.
#pragma once

#include "engine/core/fields.h"

namespace mergehold::inline Pelko::inline CsvTools {

/// Whether the type is a scalar or a list of scalars, and so is written in one cell.
bool FitsOneCell(const TypeInfo& type);

/// A list is split at ',' and '~'. Throws `std::runtime_error` when `text` is no value of that type.
void SetValue(void* value, const TypeInfo& type, std::string_view text);

}  // namespace mergehold::inline Pelko::inline CsvTools
