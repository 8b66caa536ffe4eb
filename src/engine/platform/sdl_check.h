// SDL's failures as exceptions.
#pragma once

#include <stdexcept>
#include <string>

#include <SDL_error.h>

namespace mergehold {

/// Throws `std::runtime_error` with `problem` and SDL's reason unless `succeeded`.
inline void CheckSdl(bool succeeded, const char* problem) {
  if (!succeeded) throw std::runtime_error(std::string(problem) + ": " + SDL_GetError());
}

}  // namespace mergehold
