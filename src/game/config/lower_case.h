// Names of enumeration values as file names and text keys have them.
#pragma once

#include <string>

#include "engine/core/fields.h"
#include "framework/localization/letter_case.h"

namespace mergehold {

template <NamedEnum E>
std::string LowerCaseName(E value) {
  return ToLowerCase(std::string(NameOf(value)));
}

}  // namespace mergehold
