/*
 * Turns template files into scene objects in two stages. Loading resolves every "extends" into one
 * flat JSON document, which the asset store can cache. Building walks that document, creates all
 * objects and components, and only then reads the components' fields. The new root stays inactive
 * until both are done. Each object remembers its source node, from which Duplicate runs the same
 * build again.
 */
#include "engine/assets/template.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/rect_data.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace mergehold {
namespace {

/// Resolves "extends" throughout one file.
class Flattener {
 public:
  explicit Flattener(AssetStore& store) : store_(store) {}

  std::optional<Json> FlattenFile(const std::string& path) {
    const std::optional<Document> document = store_.ReadDocument(path);
    if (!document) return std::nullopt;
    // The path stays listed while its contents are flattened, which is how Flatten notices a chain
    // that leads back to it.
    open_.push_back(path);
    Json flat = Flatten(document->Root());
    open_.pop_back();
    return flat;
  }

 private:
  // The base is laid down first and the object's own members go over it, so the own members win.
  Json Flatten(const DataNode& object) {
    Json flat = Json::object();
    if (const auto base = object.Find("extends")) {
      // If A extends B and B extends A, open_ holds A and B when A is named again; without this
      // test the recursion would not end.
      if (std::ranges::count(open_, base->String()) > 0) base->Fail("the template extends itself");
      std::optional<Json> inherited = FlattenFile(base->String());
      if (!inherited) base->Fail(fmt::format("there is no template \"{}\"", base->String()));
      flat = std::move(*inherited);
    }
    Apply(flat, object);
    return flat;
  }

  // Members are overlaid one at a time, because "children" must be merged by name and not replaced
  // as an array. "extends" is dropped, as it is already resolved.
  void Apply(Json& flat, const DataNode& object) {
    for (const auto& [key, value] : object.Members()) {
      if (key == "children") {
        for (const DataNode& child : value.Elements()) ApplyChild(flat, child);
      } else if (key != "extends") {
        Overlay(flat, Json{{key, value.Value()}});
      }
    }
  }

  /// A child with the name of one that is already there changes that one; any other is appended.
  void ApplyChild(Json& parent, const DataNode& child) {
    const auto name = child.Find("name");
    if (!name) child.Fail("missing field \"name\"");
    Json* existing = FindChild(parent, name->String());
    if (!existing) {
      // A name with a slash can only address a descendant that exists; it cannot create one.
      if (name->String().find('/') != std::string::npos) name->Fail("there is no such child to change");
      // Flattening the new child also resolves its own "extends" and children. The push creates
      // the "children" array when the parent has none.
      Json flat = Flatten(child);
      parent["children"].push_back(std::move(flat));
      return;
    }
    if (child.Find("extends")) name->Fail("another child already has this name");
    // Apply overwrites the name with the one the child was addressed by. Without this copy,
    // changing "Panel/Title" would rename the object Title to "Panel/Title".
    const Json ownName = existing->at("name");
    Apply(*existing, child);
    (*existing)["name"] = ownName;
  }

  // Follows a path one level at a time: "Panel/Title" finds the child "Panel" and then searches it
  // for "Title". The first child with a matching name decides, with no search of later ones.
  static Json* FindChild(Json& parent, std::string_view path) {
    if (!parent.contains("children")) return nullptr;
    const size_t slash = path.find('/');
    for (Json& child : parent["children"]) {
      // Children enter the array through ApplyChild, which demands a name, so at() finds one.
      if (child.at("name").get_ref<const std::string&>() != path.substr(0, slash)) continue;
      return slash == path.npos ? &child : FindChild(child, path.substr(slash + 1));
    }
    return nullptr;
  }

  AssetStore& store_;
  std::vector<std::string> open_;
};

/// Builds one tree of objects, switched off so that no hook sees it half made.
class Builder {
 public:
  SceneObject& Build(const DataNode& source, SceneObject& parent) {
    SceneObject& root = parent.AddChild("");
    root.SetActive(false);
    try {
      ReadObject(root, source);
      // Fields are read only after the whole tree exists, so a reference may lead to an object
      // that comes later in the template.
      for (const auto& [component, type, fields] : unread_) type->read(*component, fields);
    } catch (...) {
      // A failed build takes its partial tree out of the parent before destroying it, and the
      // error goes on to the caller.
      root.SetParent(nullptr);
      root.Destroy();
      throw;
    }
    return root;
  }

  static bool IsActive(const DataNode& source) {
    const auto active = source.Find("active");
    return !active || active->Bool();
  }

 private:
  // A component that has been attached but whose fields still wait for the second pass.
  struct Unread {
    Component* component;
    const ComponentTypes::Entry* type;
    DataNode fields;
  };

  void ReadObject(SceneObject& object, const DataNode& source) {
    object.SetSource(source);
    for (const auto& [key, value] : source.Members()) {
      if (key == "name") {
        object.SetName(value.String());
      } else if (key == "at") {
        object.SetLocalPosition(ReadAs<Vec3>(value));
      } else if (key == "scale") {
        object.SetScale(ReadAs<Vec2>(value));
      } else if (key == "rotation") {
        object.SetRotation(ReadAs<float>(value));
      } else if (key == "rect") {
        // "rect" and "at" both set the local position, so the one visited later holds.
        ReadAs<RectData>(value).ApplyTo(object);
      } else if (key != "active" && key != "children") {
        // Any other key must be a registered component type. "active" is left to the code that
        // created the object, and "children" is handled below.
        const ComponentTypes::Entry* type = types_.Find(key);
        if (!type) value.Fail(fmt::format("unknown component or field \"{}\"", key));
        unread_.push_back({&object.Attach(type->create()), type, value.WithScope(&object)});
      }
    }
    if (const auto children = source.Find("children")) {
      for (const DataNode& childSource : children->Elements()) {
        SceneObject& child = object.AddChild("");
        // A child may take its own flag at once, since the root above it is still off.
        child.SetActive(IsActive(childSource));
        ReadObject(child, childSource);
      }
    }
  }

  const ComponentTypes& types_ = Runtime::Get<ComponentTypes>();
  std::vector<Unread> unread_;
};

SceneObject& Build(const DataNode& source, SceneObject* parent) {
  SceneObject& root = Builder().Build(source, parent ? *parent : World::Current().SceneRoot());
  // This comes last because switching the root on is what lets the hooks run. A template with
  // "active": false stays off.
  root.SetActive(Builder::IsActive(source));
  return root;
}

}  // namespace

std::shared_ptr<const Template> Template::Load(AssetStore& store, const std::string& path) {
  std::optional<Json> flat = Flattener(store).FlattenFile(path);
  if (!flat) return nullptr;
  return std::make_shared<Template>(Document(path + ".json", std::move(*flat)));
}

void Template::Check() const {
  SceneObject& holder = World::Current().SceneRoot().AddChild("check");
  holder.SetActive(false);
  // Destruction is requested before the build, so the holder does not stay behind when Build
  // throws. This relies on a destroyed object still accepting children for the moment. The holder
  // is inactive, so switching the built root on runs no hooks.
  holder.Destroy();
  Build(Root(), &holder);
}

std::optional<DataNode> Template::FindField(std::string_view component, std::string_view field) const {
  const auto fields = Root().Find(component);
  // Empty both when the root lacks the component and when the component does not set the field.
  return fields ? fields->Find(field) : std::nullopt;
}

SceneObject& Instantiate(const Template& source, SceneObject* parent) { return Build(source.Root(), parent); }

SceneObject& Duplicate(const SceneObject& original, SceneObject* parent) {
  // Only the authored source is built again, so changes made to the original at run time do not
  // carry over.
  if (!original.Source()) throw std::logic_error(original.Name() + " does not come from a template");
  return Build(*original.Source(), parent);
}

const ComponentTypes::Entry* ComponentTypes::Find(std::string_view name) const {
  const auto entry = entries_.find(name);
  return entry == entries_.end() ? nullptr : &entry->second;
}

void ComponentTypes::Add(const std::type_info& type, Entry entry) {
  // emplace keeps the entry that is already there, so a second type of the same name is reported
  // and does not replace the first.
  if (!entries_.emplace(SimpleTypeName(type), entry).second) {
    throw std::logic_error("two component types are named " + SimpleTypeName(type));
  }
}

}  // namespace mergehold
