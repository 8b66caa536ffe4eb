// Upper and lower case for UTF-8 text, the same on every system.
#pragma once

#include <string>

namespace mergehold {

/// These change the Latin, Greek and Cyrillic letters of the translated languages, and leave rich-text tags
/// alone.
std::string ToUpperCase(std::string text);
std::string ToLowerCase(std::string text);

}  // namespace mergehold
