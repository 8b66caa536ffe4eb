/*
 * Holds typed values in a map and reports each real change through OnChanged, the hook by which a
 * derived class learns what to save. Keep adds an immediate commit and undoes the change if that
 * fails. Parts set aside live in a separate list, reported under kSetAsideKey and turned to and
 * from JSON text here.
 */
#include "engine/platform/preferences.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/data.h"

namespace mergehold {
namespace {

// Null for a missing key and for a value of the other type alike. The pointer leads into the map,
// so it must not be used once the entry is erased.
template <class T>
const T* FindAs(const Preferences::Values& values, std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* text = FindAs<std::string>(values_, key);
  return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* number = FindAs<int64_t>(values_, key);
  // A stored 3000000000 does not fit a 32-bit int and gives the fallback instead of wrapping.
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  // A new entry starts as the integer 0, so without `isNew` setting a missing key to 0 would look
  // like no change and go unreported.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  OnChanged(entry->first);
}

void Preferences::Delete(std::string_view key) {
  // Copied first, because `key` may view the map's own key, as it does from DeleteAll, and erase
  // destroys that.
  const std::string owned(key);
  if (values_.erase(owned) > 0) OnChanged(owned);
}

void Preferences::DeleteAll() {
  while (!values_.empty()) Delete(values_.begin()->first);
}

bool Preferences::Keep(std::string_view key, std::string value) {
  std::optional<Value> before;
  if (const auto entry = values_.find(key); entry != values_.end()) before = entry->second;
  SetString(key, std::move(value));
  if (CommitNow()) return true;
  if (before) {
    // Restoring through Set or Delete reports the key as changed again, so the old state is
    // written by a later commit.
    Set(key, *std::move(before));
  } else {
    Delete(key);
  }
  return false;
}

void Preferences::SetProblem(SaveProblem problem) {
  // The new problem is stored before the signal, so listeners that ask Problem() see it.
  if (std::exchange(problem_, problem) != problem) problemChanged.Emit(problem);
}

void Preferences::NoteSetAside(SetAsidePart part) {
  if (std::ranges::find(setAside_, part) != setAside_.end()) return;
  setAside_.push_back(std::move(part));
  OnChanged(std::string(kSetAsideKey));
  partSetAside.Emit(setAside_.back());
}

std::string Preferences::SetAsideValue(std::string_view key) {
  const auto stored = values_.find(key);
  if (stored == values_.end()) return {};
  const Value value = stored->second;
  std::string aside;
  if (const auto* text = std::get_if<std::string>(&value); !text || !text->empty()) {
    for (int copy = 1;; ++copy) {
      aside = fmt::format("{}_DAMAGED_{}", key, copy);
      if (!Has(aside)) Set(aside, value);
      // Ends at a copy equal to the value, just made or found. If _1 holds other bytes and _2 is
      // free, the value goes to _2; if _1 already holds it, nothing is added.
      if (values_.find(aside)->second == value) break;
    }
  }
  Delete(key);
  NoteSetAside({.key = std::string(key), .copy = aside});
  return aside;
}

void Preferences::ClearSetAsideParts() {
  if (setAside_.empty()) return;
  setAside_.clear();
  OnChanged(std::string(kSetAsideKey));
}

// A list of pairs of key and copy. File names may hold any byte but the null one, which JSON escapes.
std::string Preferences::SetAsideRecord() const {
  Json record = Json::array();
  for (const SetAsidePart& part : setAside_) record.push_back({part.key, part.copy});
  // Gives text such as [["K","K_DAMAGED_1"]]. Bytes that are not valid UTF-8 become the
  // replacement character, where dump would otherwise throw.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Preferences::ReadSetAsideRecord(std::string_view record) {
  const Document document = Document::Parse(std::string(kSetAsideKey), record);
  // Gathered in full first, so a malformed pair throws before the known parts are touched.
  std::vector<SetAsidePart> parts;
  for (const DataNode& pair : document.Root().Elements()) {
    const std::vector<DataNode> members = pair.Elements();
    if (members.size() != 2) pair.Fail("expected a key and a copy");
    parts.push_back({members[0].String(), members[1].String()});
  }
  for (SetAsidePart& part : parts) {
    if (std::ranges::find(setAside_, part) == setAside_.end()) setAside_.push_back(std::move(part));
  }
}

}  // namespace mergehold
