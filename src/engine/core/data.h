// Reading and writing JSON without including the JSON library, with errors that name file and place.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/handle.h"

namespace mergehold {

using Json = nlohmann::ordered_json;

/// Something is wrong with a file's data. The message names the file and the place.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataNode;
class DataWriter;

/// A JSON value and the name of the file that it came from.
class Document {
 public:
  /// An empty document, to be written.
  explicit Document(std::string file = {});
  Document(std::string file, Json root);
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  /// Throws `DataError` when `text` is not JSON.
  static Document Parse(std::string file, std::string_view text);

  const std::string& File() const { return file_; }
  const Json& Value() const { return *root_; }
  /// Nodes point into the document, which must stay where it is while they are used.
  DataNode Root() const;
  DataWriter Writer();
  /// Compact JSON text.
  std::string ToString() const;

 private:
  std::string file_;
  std::unique_ptr<Json> root_;
};

/// One value of a document. Asking it for what it is not throws `DataError`.
class DataNode {
 public:
  DataNode(const Document& document, const Json& value, Tracked* scope = nullptr)
      : document_(&document), value_(&value), scope_(scope) {}

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsList() const;
  bool IsObject() const;

  bool Bool() const;
  int64_t Integer() const;
  double Number() const;
  const std::string& String() const;
  std::vector<DataNode> Elements() const;
  std::vector<std::pair<std::string_view, DataNode>> Members() const;
  std::optional<DataNode> Find(std::string_view member) const;
  const Json& Value() const { return *value_; }

  /// The scene object from which references by name are looked up; null outside templates.
  Tracked* Scope() const { return scope_; }
  DataNode WithScope(Tracked* scope) const { return {*document_, *value_, scope}; }

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  DataNode Child(const Json& value) const { return {*document_, value, scope_}; }

  const Document* document_;
  const Json* value_;
  Tracked* scope_;
};

/// One value of a document that is being written. Finish a member or element before asking for the next.
class DataWriter {
 public:
  explicit DataWriter(Json& value) : value_(&value) {}

  void Bool(bool value);
  void Integer(int64_t value);
  void Number(double value);
  void String(std::string_view value);
  void BeginList();
  DataWriter Append();
  void BeginObject();
  DataWriter Member(std::string_view name);

 private:
  Json* value_;
};

}  // namespace mergehold
