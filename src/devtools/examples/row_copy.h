// How the example screens build their lists.
#pragma once

#include "engine/assets/template.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

/// Copies a hidden sample row beside itself, switches the copy on and answers its `T`.
template <class T>
T& ShowCopyOf(const SceneObject& sample) {
  SceneObject& copy = Duplicate(sample, sample.Parent());
  copy.SetActive(true);
  return copy.Require<T>();
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
