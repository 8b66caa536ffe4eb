// Names of enumeration values as file names and text keys have them.
#pragma once

#include <cctype>
#include <string>

#include "engine/core/fields.h"

namespace mergehold {

template <NamedEnum E>
std::string LowerCaseName(E value) {
  std::string name(NameOf(value));
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name;
}

}  // namespace mergehold
