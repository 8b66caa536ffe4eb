/*
 * Names each entry's folder by a hash of its inputs, and fills a draft beside it that is renamed
 * once complete.
 */
#include "cache.h"

#include <cstdlib>
#include <system_error>

#include <fmt/core.h>

namespace mergehold::pack {

Cache::Cache(fs::path folder) : folder_(std::move(folder)) { fs::create_directories(folder_); }

fs::path Cache::Entry(std::string_view inputs, const std::function<void(const fs::path&)>& make) const {
  const fs::path entry = folder_ / fmt::format("{:016x}", std::hash<std::string_view>()(inputs));
  if (fs::exists(entry)) return entry;

  std::string draft = entry.string() + ".XXXXXX";
  if (!mkdtemp(draft.data())) throw std::system_error(errno, std::generic_category(), draft);
  try {
    make(draft);
    // Fails if another build has already put a filled folder there; the handler then drops this
    // draft and that folder is the answer.
    fs::rename(draft, entry);
  } catch (const std::exception&) {
    fs::remove_all(draft);
    // Another build may have got there first.
    if (!fs::exists(entry)) throw;
  }
  return entry;
}

}  // namespace mergehold::pack
