// Packs the drawings of one folder into pages.
#pragma once

#include "drawing.h"

namespace mergehold::pack {

/// Raise it with every change to how atlases are made, or builds keep the cached ones.
inline constexpr int kAtlasVersion = 3;

/// Writes `0.png`, `1.png`… and the `index.json` that `Sprite::Load` reads.
void WriteAtlas(const std::vector<Drawing>& drawings, const Cache& cache, const fs::path& folder);

}  // namespace mergehold::pack
