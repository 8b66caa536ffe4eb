// Whole files, read and written at once. Failures throw `std::runtime_error`.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mergehold::pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view text);
/// The files below `folder`, relative to it and sorted. A missing folder has none.
std::vector<fs::path> FilesBelow(const fs::path& folder);

}  // namespace mergehold::pack
