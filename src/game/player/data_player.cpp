#include "game/player/data_player.h"

#include "engine/platform/preferences.h"

namespace mergehold {

namespace {

/// Moves a stored value to the first free key of "KEY_DAMAGED_1", "KEY_DAMAGED_2"… and answers that key. The
/// key itself is then free, so that the next launch starts that part afresh without a word, as this one did
/// after the player was told. Copy and removal commit together. A save of an earlier version may hold the
/// copy already, since it left the damaged value in place.
std::string SetAside(const std::string& key, const Preferences::Value& value) {
  std::string aside;
  for (int copy = 1;; ++copy) {
    aside = fmt::format("{}_DAMAGED_{}", key, copy);
    if (!Prefs().Has(aside)) Prefs().Set(aside, value);
    if (Prefs().All().at(aside) == value) break;
  }
  Prefs().Delete(key);
  Prefs().NoteSetAside({.key = key, .copy = aside});
  return aside;
}

}  // namespace

bool DataPlayer::ReadRecord(std::string_view key, const std::function<void(const DataNode&)>& read) {
  const auto stored = Prefs().All().find(key);
  if (stored == Prefs().All().end()) return false;
  try {
    const auto* text = std::get_if<std::string>(&stored->second);
    if (!text) throw DataError(fmt::format("{}: expected a text", key));
    // The game never writes an empty record, so it is damage, but with no bytes to keep.
    if (text->empty()) {
      Log::Warning("The saved record {} is empty and starts afresh", key);
      Prefs().Delete(key);
      Prefs().NoteSetAside({.key = std::string(key), .copy = ""});
      return false;
    }
    const Document document = Document::Parse(std::string(key), *text);
    if (document.Root().IsNull()) return false;
    read(document.Root());
    return true;
  } catch (const DataError& error) {
    const Preferences::Value value = stored->second;
    Log::Warning("A saved record is damaged and starts afresh; the old one is kept as {}. {}",
                 SetAside(std::string(key), value), error.what());
    return false;
  }
}

std::optional<int64_t> DataPlayer::ReadNumber(std::string_view key, int64_t least, int64_t most) {
  const auto stored = Prefs().All().find(key);
  if (stored == Prefs().All().end()) return std::nullopt;
  const auto* number = std::get_if<int64_t>(&stored->second);
  if (number && *number >= least && *number <= most) return *number;
  const Preferences::Value value = stored->second;
  Log::Warning(
      "The saved number {} is damaged and starts afresh; the old one is kept as {}. Expected a whole "
      "number from {} to {}",
      key, SetAside(std::string(key), value), least, most);
  return std::nullopt;
}

void DataPlayer::WriteRecord(std::string_view key, const std::string& json) { Prefs().SetString(key, json); }

}  // namespace mergehold
