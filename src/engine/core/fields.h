// How a type lists its fields, once, for templates, table assets, saved records and the CSV reader.
//
//   struct Wave {
//     static void Describe(Fields<Wave>& fields) {
//       fields.Required("count", &Wave::count);
//       fields.Optional("isBoss", &Wave::isBoss);
//     }
//     int count = 0;
//     bool isBoss = false;
//   };
//
// A record may also have `void AfterRead()` or `void AfterRead(const DataNode&)`.
// An enumeration is read by number, and by name too when `EnumNames(E)` is declared beside it:
//
//   constexpr auto EnumNames(Side) { return std::to_array<EnumName>({{"Left", Side::Left}, ...}); }
#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <typeinfo>
#include <utility>

#include "engine/core/color.h"
#include "engine/core/data.h"
#include "engine/core/geometry.h"

namespace mergehold {

enum class ValueKind { Bool, Char, Byte, Short, Int, Long, Float, Double, String, Enum, List, Record, Other };

struct EnumName {
  template <class E>
  constexpr EnumName(std::string_view name, E value) : name(name), value(static_cast<int64_t>(value)) {}
  std::string_view name;
  int64_t value;
};

struct TypeInfo;

struct FieldInfo {
  std::string_view name;
  bool required;
  const TypeInfo& (*type)();  ///< A function, so that a record can hold a list of its own kind.
  std::function<void*(void* record)> locate;
};

/// What is known of a type at run time.
struct TypeInfo {
  const std::type_info* id = nullptr;
  ValueKind kind = ValueKind::Other;
  void (*read)(void* value, const DataNode& node) = nullptr;
  void (*write)(const void* value, DataWriter out) = nullptr;  ///< Null for a type that is only read.
  void* (*append)(void* list) = nullptr;   ///< Of a list of records: adds a default one and answers it.
  const TypeInfo& (*element)() = nullptr;  ///< Of a list.
  std::vector<FieldInfo> fields;           ///< Of a record, in the order listed.
  std::span<const EnumName> names;         ///< Of an enumeration.
  bool ignoresUnknownFields = false;
};

/// Specialised for each family of types: `static void Read(T&, const DataNode&)`, and optionally
/// `static void Write(const T&, DataWriter)` and `static void Describe(TypeInfo&)`.
template <class T>
struct Codec;

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo type = [] {
    TypeInfo info;
    info.id = &typeid(T);
    info.read = [](void* value, const DataNode& node) { Codec<T>::Read(*static_cast<T*>(value), node); };
    if constexpr (requires { &Codec<T>::Write; }) {
      info.write = [](const void* value, DataWriter out) {
        Codec<T>::Write(*static_cast<const T*>(value), out);
      };
    }
    if constexpr (requires { &Codec<T>::Describe; }) Codec<T>::Describe(info);
    return info;
  }();
  return type;
}

/// The list that `T::Describe` fills. Names must be string literals.
template <class T>
class Fields {
 public:
  explicit Fields(TypeInfo& type) : type_(type) {}

  template <class Value, class Holder>
  void Required(std::string_view name, Value Holder::*member) {
    Add(name, true, member);
  }

  /// Left out, the field keeps the value that its declaration gives it.
  template <class Value, class Holder>
  void Optional(std::string_view name, Value Holder::*member) {
    Add(name, false, member);
  }

  template <class Base>
  void Inherit() {
    for (FieldInfo field : TypeOf<Base>().fields) {
      field.locate = [inBase = std::move(field.locate)](void* record) {
        return inBase(static_cast<Base*>(static_cast<T*>(record)));
      };
      type_.fields.push_back(std::move(field));
    }
  }

  /// For data that others write, such as a server's reply. In our own files an unknown field is a mistake.
  void IgnoreUnknown() { type_.ignoresUnknownFields = true; }

 private:
  template <class Value, class Holder>
  void Add(std::string_view name, bool required, Value Holder::*member) {
    type_.fields.push_back({name, required, &TypeOf<Value>,
                            [member](void* record) -> void* { return &(static_cast<T*>(record)->*member); }});
  }

  TypeInfo& type_;
};

/// Throws `DataError` when `node` does not hold a `T`.
template <class T>
T ReadAs(const DataNode& node) {
  T value{};
  Codec<T>::Read(value, node);
  return value;
}

/// Compact JSON, with the fields in the order listed.
template <class T>
std::string ToJson(const T& value) {
  Document document;
  Codec<T>::Write(value, document.Writer());
  return document.ToString();
}

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
  EnumNames(value);
};

/// Empty for a value that has no name.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (const EnumName& entry : EnumNames(value)) {
    if (entry.value == static_cast<int64_t>(value)) return entry.name;
  }
  return {};
}

// ---- Codecs ---------------------------------------------------------------------------------------------

void ReadFields(const TypeInfo& type, void* record, const DataNode& node);
void WriteFields(const TypeInfo& type, const void* record, DataWriter out);
int64_t ReadInteger(const DataNode& node, int64_t min, int64_t max);
int64_t ReadIntegerKey(std::string_view key, const DataNode& value, int64_t min, int64_t max);
int64_t ReadEnumName(std::span<const EnumName> names, const DataNode& node);

template <class T>
concept Record = requires(Fields<T>& fields) {
  T::Describe(fields);
};

template <Record T>
struct Codec<T> {
  static void Describe(TypeInfo& type) {
    type.kind = ValueKind::Record;
    Fields<T> fields(type);
    T::Describe(fields);
  }
  static void Read(T& value, const DataNode& node) {
    ReadFields(TypeOf<T>(), &value, node);
    if constexpr (requires { value.AfterRead(node); }) value.AfterRead(node);
    if constexpr (requires { value.AfterRead(); }) value.AfterRead();
  }
  static void Write(const T& value, DataWriter out) { WriteFields(TypeOf<T>(), &value, out); }
};

template <>
struct Codec<bool> {
  static void Describe(TypeInfo& type) { type.kind = ValueKind::Bool; }
  static void Read(bool& value, const DataNode& node) { value = node.Bool(); }
  static void Write(const bool& value, DataWriter out) { out.Bool(value); }
};

template <std::integral T>
struct Codec<T> {
  static void Describe(TypeInfo& type) {
    type.kind = std::same_as<T, char> ? ValueKind::Char
                : sizeof(T) == 1      ? ValueKind::Byte
                : sizeof(T) == 2      ? ValueKind::Short
                : sizeof(T) == 4      ? ValueKind::Int
                                      : ValueKind::Long;
  }
  static void Read(T& value, const DataNode& node) {
    value = static_cast<T>(ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
  static void Write(const T& value, DataWriter out) { out.Integer(value); }
};

template <std::floating_point T>
struct Codec<T> {
  static void Describe(TypeInfo& type) {
    type.kind = std::same_as<T, float> ? ValueKind::Float : ValueKind::Double;
  }
  static void Read(T& value, const DataNode& node) { value = static_cast<T>(node.Number()); }
  static void Write(const T& value, DataWriter out) { out.Number(value); }
};

template <>
struct Codec<std::string> {
  static void Describe(TypeInfo& type) { type.kind = ValueKind::String; }
  static void Read(std::string& value, const DataNode& node) { value = node.String(); }
  static void Write(const std::string& value, DataWriter out) { out.String(value); }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Describe(TypeInfo& type) {
    type.kind = ValueKind::Enum;
    if constexpr (NamedEnum<T>) {
      static constexpr auto kNames = EnumNames(T{});
      type.names = kNames;
    }
  }
  static void Read(T& value, const DataNode& node) {
    value = node.IsString() ? static_cast<T>(ReadEnumName(TypeOf<T>().names, node))
                            : static_cast<T>(ReadAs<std::underlying_type_t<T>>(node));
  }
  static void Write(const T& value, DataWriter out) { out.Integer(static_cast<int64_t>(value)); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Describe(TypeInfo& type) {
    type.kind = ValueKind::List;
    type.element = &TypeOf<T>;
    if constexpr (Record<T>) {
      type.append = [](void* list) -> void* { return &static_cast<std::vector<T>*>(list)->emplace_back(); };
    }
  }
  static void Read(std::vector<T>& list, const DataNode& node) {
    list.clear();
    for (const DataNode& element : node.Elements()) list.push_back(ReadAs<T>(element));
  }
  static void Write(const std::vector<T>& list, DataWriter out) {
    out.BeginList();
    for (const T& element : list) TypeOf<T>().write(&element, out.Append());
  }
};

/// An object; whole-number keys are written in decimal.
template <class Key, class T, class Less>
struct Codec<std::map<Key, T, Less>> {
  static void Read(std::map<Key, T, Less>& map, const DataNode& node) {
    map.clear();
    for (const auto& [key, value] : node.Members()) {
      if constexpr (std::integral<Key>) {
        using Limits = std::numeric_limits<Key>;
        Codec<T>::Read(map[static_cast<Key>(ReadIntegerKey(key, value, Limits::min(), Limits::max()))],
                       value);
      } else {
        Codec<T>::Read(map[Key(key)], value);
      }
    }
  }
  static void Write(const std::map<Key, T, Less>& map, DataWriter out) {
    out.BeginObject();
    for (const auto& [key, value] : map) {
      if constexpr (std::integral<Key>) {
        TypeOf<T>().write(&value, out.Member(std::to_string(key)));
      } else {
        TypeOf<T>().write(&value, out.Member(key));
      }
    }
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const DataNode& node) {
    value.reset();
    if (!node.IsNull()) Codec<T>::Read(value.emplace(), node);
  }
  static void Write(const std::optional<T>& value, DataWriter out) {
    if (value) TypeOf<T>().write(&*value, out);
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const DataNode& node) {
    value = node.IsNull() ? nullptr : std::make_shared<T>();
    if (value) Codec<T>::Read(*value, node);
  }
  static void Write(const std::shared_ptr<T>& value, DataWriter out) {
    if (value) TypeOf<T>().write(value.get(), out);
  }
};

/// `[x, y]`, or one number for both.
template <>
struct Codec<Vec2> {
  static void Read(Vec2& value, const DataNode& node);
};

/// `[x, y]` or `[x, y, z]`.
template <>
struct Codec<Vec3> {
  static void Read(Vec3& value, const DataNode& node);
};

/// `[left, top, right, bottom]`, or one number for all four.
template <>
struct Codec<Insets> {
  static void Read(Insets& value, const DataNode& node);
};

/// HTML notation, such as "#f7b733".
template <>
struct Codec<Color> {
  static void Read(Color& value, const DataNode& node);
};

}  // namespace mergehold
