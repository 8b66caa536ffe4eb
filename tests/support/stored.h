// Reading a save as another program would, while the game that wrote it has ended.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace mergehold {

/// The value under `key` in the save, as text, or nothing where it holds none. Opens the file for reading
/// only.
std::optional<std::string> StoredText(const std::filesystem::path& save, const std::string& key);

}  // namespace mergehold
