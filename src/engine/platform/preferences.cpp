#include "engine/platform/preferences.h"

#include <algorithm>
#include <utility>

namespace mergehold {
namespace {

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
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  OnChanged(entry->first);
}

void Preferences::Delete(std::string_view key) {
  const std::string owned(key);
  if (values_.erase(owned) > 0) OnChanged(owned);
}

void Preferences::DeleteAll() {
  while (!values_.empty()) Delete(values_.begin()->first);
}

bool Preferences::Hold(std::string_view key, std::string value) {
  if (ProblemNow() != SaveProblem::None) return false;
  SetString(key, std::move(value));
  return true;
}

void Preferences::SetProblem(SaveProblem problem) {
  if (std::exchange(problem_, problem) != problem) problemChanged.Emit(problem);
}

void Preferences::NoteSetAside(SetAsidePart part) {
  if (std::ranges::find(setAside_, part) != setAside_.end()) return;
  setAside_.push_back(std::move(part));
  partSetAside.Emit(setAside_.back());
}

}  // namespace mergehold
