/*
 * Turns compiler type names into readable ones by demangling them and then trimming scopes.
 */
#include "engine/core/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace mergehold {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  // The raw name stands in when demangling yields null.
  std::string name = readable ? readable.get() : type.name();
  constexpr std::string_view kOwnNamespace = "mergehold::";
  for (size_t at; (at = name.find(kOwnNamespace)) != name.npos;) name.erase(at, kOwnNamespace.size());
  return name;
}

std::string SimpleTypeName(const std::type_info& type) {
  const std::string name = FullTypeName(type);
  // Searching back from the first '<' ignores scopes inside template arguments: `ui::List<a::B>`
  // becomes `List<a::B>`. Without a '<', the whole name is searched.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace mergehold
