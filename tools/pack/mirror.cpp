/*
 * Deletes what the listing names and the sources lack, then copies each file whose time or size
 * differs.
 */
#include "mirror.h"

#include <fstream>

namespace mergehold::pack {
namespace {

// This works because Mirror gives each copy its source's time; a fresh copy's own time would
// differ on the next run.
bool IsCopyOf(const fs::path& source, const fs::path& copy) {
  return fs::exists(copy) && fs::last_write_time(copy) == fs::last_write_time(source) &&
         fs::file_size(copy) == fs::file_size(source);
}

}  // namespace

void Mirror(const Sources& sources, const fs::path& folder, const fs::path& listing) {
  // Without a listing the loop below reads nothing, and one gets written even if all copies match.
  bool changed = !fs::exists(listing);
  std::ifstream earlier(listing);
  for (std::string path; std::getline(earlier, path);) {
    if (sources.contains(path)) continue;
    fs::remove(folder / path);
    changed = true;
  }

  std::string paths;
  for (const auto& [path, source] : sources) {
    paths += path.string() + '\n';
    const fs::path copy = folder / path;
    if (IsCopyOf(source, copy)) continue;
    fs::create_directories(copy.parent_path());
    fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
    fs::last_write_time(copy, fs::last_write_time(source));
    changed = true;
  }
  if (changed) WriteFile(listing, paths);
}

}  // namespace mergehold::pack
