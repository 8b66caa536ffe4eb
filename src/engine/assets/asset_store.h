// Assets by resource path, each loaded once per run.
#pragma once

#include <filesystem>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/fields.h"
#include "engine/core/runtime.h"

namespace mergehold {

/// A resource path has no extension: "Panels/ui_confirm" is the file `Panels/ui_confirm.json` of the
/// content folder. An asset type either is a record, read from that file, or loads itself with
/// `static std::shared_ptr<const T> Load(AssetStore&, const std::string& path)`, null when there is none.
class AssetStore {
 public:
  /// The largest file of content is a few dozen KiB; a wrong one, such as a link to a device, is refused.
  static constexpr uintmax_t kMaxFileBytes = uintmax_t{16} << 20;

  /// Throws `DataError` when the folder does not exist.
  explicit AssetStore(std::filesystem::path folder);

  /// Null when there is no such asset; a broken one throws `DataError`. The asset lives as long as the run.
  template <class T>
  const T* Load(std::string_view path) {
    Cache& cache = caches_[typeid(T)];
    auto cached = cache.find(path);
    if (cached == cache.end()) cached = cache.emplace(path, LoadAfresh<T>(std::string(path))).first;
    return static_cast<const T*>(cached->second.get());
  }

  /// Like `Load`, but a missing asset throws `DataError` too.
  template <class T>
  const T& Require(std::string_view path) {
    const T* asset = Load<T>(path);
    if (!asset) ThrowMissing(path);
    return *asset;
  }

  /// Loads past the cache.
  template <class T>
  std::shared_ptr<const T> LoadAfresh(const std::string& path) {
    if constexpr (requires { T::Load(*this, path); }) {
      return T::Load(*this, path);
    } else {
      const std::optional<Document> document = ReadDocument(path);
      if (!document) return nullptr;
      const auto asset = std::make_shared<T>();
      Codec<T>::Read(*asset, document->Root());
      return asset;
    }
  }

  /// Lets `json` stand in for the file of that path. It must come before the path's first load.
  void Define(std::string path, std::string json);

  /// Empty when the file does not exist. A file that cannot be read, that is no regular file or that is
  /// larger than `kMaxFileBytes` throws `DataError`, naming it and the reason.
  std::optional<Document> ReadDocument(const std::string& path) const;
  /// Like `ReadDocument`, but a missing file throws too.
  Document RequireDocument(const std::string& path) const;
  /// The document laid over the one that its "extends" names, and so on.
  std::optional<Document> ReadExtended(const std::string& path) const;
  /// Where the asset's file is or would be; `extension` includes the dot.
  std::filesystem::path FileOf(std::string_view path, std::string_view extension) const;
  /// The resource paths of the JSON files below a folder (all of them for ""), sorted.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  using Cache = std::map<std::string, std::shared_ptr<const void>, std::less<>>;

  [[noreturn]] static void ThrowMissing(std::string_view path);
  /// The document's text, defined or read; empty when there is no such file, which `missing` then names.
  std::optional<std::string> ReadText(const std::string& path, std::string* missing = nullptr) const;

  std::filesystem::path folder_;
  std::map<std::string, std::string> defined_;
  std::unordered_map<std::type_index, Cache> caches_;
};

inline AssetStore& Assets() { return Runtime::Get<AssetStore>(); }

/// Lays `top` over `base`, as "extends" does: objects merge member by member, null removes a member, and
/// anything else is replaced.
void Overlay(Json& base, const Json& top);

/// A field of type `const T*` names an asset by its resource path.
template <class T>
struct Codec<const T*> {
  static void Read(const T*& asset, const DataNode& node) {
    asset = node.IsNull() ? nullptr : Assets().Load<T>(node.String());
    if (!asset && !node.IsNull()) node.Fail("there is no asset \"" + node.String() + "\"");
  }
};

}  // namespace mergehold
