/*
 * Carries values between JSON nodes and C++ objects with the help of the run-time field lists in
 * TypeInfo. ReadFields and WriteFields walk a record and call each field's own codec through
 * function pointers, which may lead back here for nested records. The other functions are the
 * untemplated parts of the codecs, and bad input leaves them as a DataError from Fail.
 */
#include "engine/core/fields.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

namespace mergehold {
namespace {

/// Others write null for a list or a map that they never filled. A null number is still an error.
bool StandsForAbsent(const DataNode& value, const FieldInfo& field, const TypeInfo& record) {
  // Kind Other covers every codec that sets no kind, so maps but also optionals, shared pointers,
  // vectors and colours. A skipped null leaves the field as it was.
  if (!record.ignoresUnknownFields || !value.IsNull()) return false;
  const ValueKind kind = field.type().kind;
  return kind == ValueKind::List || kind == ValueKind::Other;
}

}  // namespace

void ReadFields(const TypeInfo& type, void* record, const DataNode& node) {
  for (const auto& [name, value] : node.Members()) {
    const auto field = std::ranges::find(type.fields, name, &FieldInfo::name);
    if (field != type.fields.end()) {
      if (!StandsForAbsent(value, *field, type)) field->type().read(field->locate(record), value);
    } else if (!type.ignoresUnknownFields) {
      value.Fail(fmt::format("unknown field \"{}\"", name));
    }
  }
  // Runs after the values are read, so a required list given as null is skipped above and still
  // fails here. The record may be partly filled by then.
  for (const FieldInfo& field : type.fields) {
    if (!field.required) continue;
    const auto value = node.Find(field.name);
    if (!value || value->IsNull()) node.Fail(fmt::format("missing field \"{}\"", field.name));
  }
}

void WriteFields(const TypeInfo& type, const void* record, DataWriter out) {
  out.BeginObject();
  for (const FieldInfo& field : type.fields) {
    const auto write = field.type().write;
    if (!write) throw std::logic_error(fmt::format("the field \"{}\" can only be read", field.name));
    // Member adds a null before write runs, so an empty optional, which writes nothing, appears as
    // null.
    write(field.locate(const_cast<void*>(record)), out.Member(field.name));
  }
}

int64_t ReadInteger(const DataNode& node, int64_t min, int64_t max) {
  const int64_t value = node.Integer();
  if (value < min || value > max) node.Fail("the number is out of range");
  return value;
}

int64_t ReadIntegerKey(std::string_view key, const DataNode& value, int64_t min, int64_t max) {
  int64_t number = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
  // Parsing stops at the first character that does not fit, so "12a" gives 12 without an error and
  // is caught by the end check. An empty key is an error at once. The value serves just to name
  // the place.
  if (error != std::errc() || end != key.data() + key.size() || number < min || number > max) {
    value.Fail("the key is not a whole number in range");
  }
  return number;
}

int64_t ReadEnumName(std::span<const EnumName> names, const DataNode& node) {
  const auto entry = std::ranges::find(names, node.String(), &EnumName::name);
  if (entry != names.end()) return entry->value;
  // An enumeration without names has an empty list, so any text ends up here.
  std::string known;
  for (const EnumName& other : names) known += fmt::format(" {}", other.name);
  node.Fail(fmt::format("\"{}\" is none of:{}", node.String(), known));
}

void Codec<Vec2>::Read(Vec2& value, const DataNode& node) {
  // A single 2 becomes [2, 2].
  const auto n = node.IsNumber() ? std::vector(2, ReadAs<float>(node)) : ReadAs<std::vector<float>>(node);
  if (n.size() != 2) node.Fail("expected [x, y]");
  value = {n[0], n[1]};
}

void Codec<Vec3>::Read(Vec3& value, const DataNode& node) {
  const auto n = ReadAs<std::vector<float>>(node);
  if (n.size() != 2 && n.size() != 3) node.Fail("expected [x, y] or [x, y, z]");
  // With two numbers z is 0; a bare number has already failed as not being a list.
  value = {n[0], n[1], n.size() == 3 ? n[2] : 0};
}

void Codec<Insets>::Read(Insets& value, const DataNode& node) {
  const auto n = node.IsNumber() ? std::vector(4, ReadAs<float>(node)) : ReadAs<std::vector<float>>(node);
  if (n.size() != 4) node.Fail("expected [left, top, right, bottom]");
  value = {n[0], n[1], n[2], n[3]};
}

void Codec<Color>::Read(Color& value, const DataNode& node) {
  const auto color = Color::Parse(node.String());
  if (!color) node.Fail("expected a colour such as \"#f7b733\"");
  value = *color;
}

}  // namespace mergehold
