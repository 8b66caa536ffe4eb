// Readable names of types, for keys and messages.
#pragma once

#include <string>
#include <typeinfo>

namespace mergehold {

/// A type's name as written in the code, without its namespaces and enclosing classes.
std::string SimpleTypeName(const std::type_info& type);
/// A type's name with its namespaces and enclosing classes, less the project's own namespace.
std::string FullTypeName(const std::type_info& type);

}  // namespace mergehold
