// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace mergehold {

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

/// `Owned<SDL_Window, SDL_DestroyWindow>` destroys its window.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace mergehold
