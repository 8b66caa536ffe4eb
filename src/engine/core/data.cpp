/*
 * Owns parsed JSON and hands out light nodes and writers that point into it. Parse or a writer
 * fills the tree, and Root gives a node from which Elements, Members and Find lead to further
 * nodes. The typed getters check the kind first and report a mismatch through Fail, which works
 * out the place by searching the document for the node's address.
 */
#include "engine/core/data.h"

#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace mergehold {
namespace {

/// Deeper than any of our files; text from outside that nests further would overflow the stack.
constexpr int kMaxDepth = 100;

/// The way from `from` down to `target`. It is only searched for once something has gone wrong, so that
/// reading sound data pays nothing for it.
std::optional<std::string> PlaceOf(const Json& target, const Json& from) {
  // Compares addresses, not values, so that two equal numbers in one list are still told apart.
  if (&from == &target) return "";
  if (!from.is_structured()) return std::nullopt;
  for (const auto& [key, value] : from.items()) {
    const auto rest = PlaceOf(target, value);
    if (!rest) continue;
    if (from.is_object()) return fmt::format("/{}{}", key, *rest);
    // On a value that is not an object, find answers end(), so such an element is shown by its
    // index. The third wave's count reads "/waves[2]/count", or "/waves[Boss]/count" if that wave
    // has the name "Boss".
    const auto name = value.find("name");
    return fmt::format("[{}]{}", name != value.end() && name->is_string() ? name->get<std::string>() : key,
                       *rest);
  }
  return std::nullopt;
}

}  // namespace

Document::Document(std::string file) : Document(std::move(file), Json()) {}

Document::Document(std::string file, Json root)
    : file_(std::move(file)), root_(std::make_unique<Json>(std::move(root))) {}

// Defaulted here because the header knows Json just by its forward declaration, and destroying the
// unique_ptr needs the whole type. A document that was moved from has no root and must not be
// read.
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Document Document::Parse(std::string file, std::string_view text) {
  // Throws because answering false would merely drop the value and go on parsing. DataError is no
  // Json::exception, so it passes the catch below unchanged. The limit also bounds the recursion
  // in PlaceOf.
  const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw DataError(file + ": nested too deeply");
    return true;
  };
  try {
    return Document(file, Json::parse(text, limitDepth));
  } catch (const Json::exception& error) {
    throw DataError(fmt::format("{}: {}", file, error.what()));
  }
}

DataNode Document::Root() const { return {*this, *root_}; }

DataWriter Document::Writer() { return DataWriter(*root_); }

// Text that is not valid UTF-8 gets replacement characters; the default handler would throw
// instead.
std::string Document::ToString() const { return root_->dump(-1, ' ', false, Json::error_handler_t::replace); }

bool DataNode::IsNull() const { return value_->is_null(); }
bool DataNode::IsNumber() const { return value_->is_number(); }
bool DataNode::IsString() const { return value_->is_string(); }
bool DataNode::IsList() const { return value_->is_array(); }
bool DataNode::IsObject() const { return value_->is_object(); }

bool DataNode::Bool() const {
  if (!value_->is_boolean()) Fail("expected true or false");
  return value_->get<bool>();
}

int64_t DataNode::Integer() const {
  if (!value_->is_number_integer()) Fail("expected a whole number");
  // Large positive numbers are held unsigned: 9223372036854775808 would turn negative in the
  // conversion below.
  if (value_->is_number_unsigned() && value_->get<uint64_t>() > std::numeric_limits<int64_t>::max()) {
    Fail("the number is out of range");
  }
  return value_->get<int64_t>();
}

double DataNode::Number() const {
  if (!IsNumber()) Fail("expected a number");
  return value_->get<double>();
}

const std::string& DataNode::String() const {
  if (!IsString()) Fail("expected a text");
  return value_->get_ref<const std::string&>();
}

std::vector<DataNode> DataNode::Elements() const {
  if (!IsList()) Fail("expected a list");
  std::vector<DataNode> elements;
  elements.reserve(value_->size());
  for (const Json& element : *value_) elements.push_back(Child(element));
  return elements;
}

// The names are views of the document's own keys, so they last no longer than it does.
std::vector<std::pair<std::string_view, DataNode>> DataNode::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string_view, DataNode>> members;
  members.reserve(value_->size());
  for (const auto& [name, value] : value_->get_ref<const Json::object_t&>()) {
    members.emplace_back(name, Child(value));
  }
  return members;
}

std::optional<DataNode> DataNode::Find(std::string_view member) const {
  if (!IsObject()) Fail("expected an object");
  for (const auto& [name, value] : value_->get_ref<const Json::object_t&>()) {
    if (name == member) return Child(value);
  }
  return std::nullopt;
}

void DataNode::Fail(std::string_view problem) const {
  // The root's own place is the empty string, which the message shows as "/".
  const std::string place = PlaceOf(*value_, document_->Value()).value_or("");
  throw DataError(fmt::format("{}: at {}: {}", document_->File(), place.empty() ? "/" : place, problem));
}

void DataWriter::Bool(bool value) { *value_ = value; }
void DataWriter::Integer(int64_t value) { *value_ = value; }
void DataWriter::Number(double value) { *value_ = value; }
void DataWriter::String(std::string_view value) { *value_ = value; }
void DataWriter::BeginList() { *value_ = Json::array(); }
// The writer points into the list's storage, which the next Append may reallocate. That is why an
// element has to be finished first; Member has the same limit, as an ordered object also keeps its
// members in a vector.
DataWriter DataWriter::Append() { return DataWriter(value_->emplace_back()); }
void DataWriter::BeginObject() { *value_ = Json::object(); }
DataWriter DataWriter::Member(std::string_view name) { return DataWriter((*value_)[std::string(name)]); }

}  // namespace mergehold
