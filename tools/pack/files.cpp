/*
 * Reads and writes in binary mode, so that bytes pass through unchanged.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace mergehold::pack {

std::string ReadFile(const fs::path& file) {
  const std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

void WriteFile(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  // The flush brings out late errors, such as a full disk, while they can still be thrown.
  if (!(out << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
  }
  // The iterator's order is unspecified, and callers build cache keys and job lists from this one.
  std::ranges::sort(files);
  return files;
}

}  // namespace mergehold::pack
