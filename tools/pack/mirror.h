// Keeps the built content folder in step with the files that belong in it.
#pragma once

#include <map>

#include "files.h"

namespace mergehold::pack {

/// Where each file comes from, by its path within the built folder.
using Sources = std::map<fs::path, fs::path>;

/// Copies what differs and removes what an earlier call copied but `sources` no longer has; files that other
/// tools put into `folder` stay. `listing` remembers the copies, and is only rewritten when one changed.
void Mirror(const Sources& sources, const fs::path& folder, const fs::path& listing);

}  // namespace mergehold::pack
