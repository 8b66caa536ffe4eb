// Results of slow work, kept under a hash of all that went into them.
#pragma once

#include <functional>

#include "files.h"

namespace mergehold::pack {

/// Several threads and several builds may share one cache: an entry appears whole or not at all.
class Cache {
 public:
  explicit Cache(fs::path folder);

  /// The folder of the entry for `inputs`. When there is none yet, `make` fills an empty folder first.
  fs::path Entry(std::string_view inputs, const std::function<void(const fs::path&)>& make) const;

 private:
  fs::path folder_;
};

}  // namespace mergehold::pack
