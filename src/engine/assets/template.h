// Templates: trees of scene objects as JSON. docs/templates.md describes the format.
#pragma once

#include "engine/assets/asset_store.h"
#include "engine/scene/component.h"

namespace mergehold {

class Template {
 public:
  /// Takes a document in which every "extends" has been resolved.
  explicit Template(Document document) : document_(std::move(document)) {}
  static std::shared_ptr<const Template> Load(AssetStore& store, const std::string& path);

  DataNode Root() const { return document_.Root(); }

  /// Builds the objects without running any hook, and throws `DataError` when that fails.
  void Check() const;

  /// One field of a component of the root, as authored, without building anything.
  std::optional<DataNode> FindField(std::string_view component, std::string_view field) const;

 private:
  Document document_;
};

/// Builds a template's objects under `parent` (null: the scene), resolves their references, and then runs
/// their create and enable hooks. A broken template throws `DataError` and leaves nothing behind.
SceneObject& Instantiate(const Template& source, SceneObject* parent = nullptr);

/// Builds a second `original`, as its template authored it. References that lead out of the copy are looked
/// up from `parent`.
SceneObject& Duplicate(const SceneObject& original, SceneObject* parent = nullptr);

/// Instantiates a template whose root carries a `T`, and answers that component.
template <class T>
T& Instantiate(const Template& source, SceneObject* parent = nullptr) {
  return Instantiate(source, parent).Require<T>();
}

/// The components that templates may name.
class ComponentTypes {
 public:
  struct Entry {
    std::unique_ptr<Component> (*create)();
    void (*read)(Component&, const DataNode&);
  };

  /// Templates name each type by its class name. A type that adds no fields needs no `Describe`: it takes
  /// those of its base. One that adds some and forgets `Inherit` has only its own.
  template <class... Ts>
  void Add() {
    (Add(typeid(Ts), {[]() -> std::unique_ptr<Component> { return std::make_unique<Ts>(); },
                      [](Component& component, const DataNode& node) {
                        Read(static_cast<Ts&>(component), &Ts::Describe, node);
                      }}),
     ...);
  }

  const Entry* Find(std::string_view name) const;

 private:
  /// `Described` is the nearest class that has a `Describe` of its own.
  template <class Described>
  static void Read(std::type_identity_t<Described>& component, void (*)(Fields<Described>&),
                   const DataNode& node) {
    Codec<Described>::Read(component, node);
  }
  void Add(const std::type_info& type, Entry entry);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace mergehold
