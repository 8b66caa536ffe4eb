/*
 * Reads and writes the player's saved values in the preferences. A missing value is reported
 * quietly, while a damaged one is logged and set aside under another key, so that the caller can
 * start afresh.
 */
#include "game/player/data_player.h"

#include "engine/platform/preferences.h"

namespace mergehold {

// False means that the caller should use its defaults. A `DataError` from `read` itself counts as
// damage too, and by then `read` may have filled part of its target. The node must not be kept
// after the call.
bool DataPlayer::ReadRecord(std::string_view key, const std::function<void(const DataNode&)>& read) {
  const auto stored = Prefs().All().find(key);
  if (stored == Prefs().All().end()) return false;
  try {
    const auto* text = std::get_if<std::string>(&stored->second);
    if (!text) throw DataError(fmt::format("{}: expected a text", key));
    // The game never writes an empty record, so it is damage, but with no bytes to keep.
    if (text->empty()) {
      Log::Warning("The saved record {} is empty and starts afresh", key);
      Prefs().SetAsideValue(key);
      return false;
    }
    const Document document = Document::Parse(std::string(key), *text);
    // A stored JSON null counts as no record, not as damage, and is left in place.
    if (document.Root().IsNull()) return false;
    read(document.Root());
    return true;
  } catch (const DataError& error) {
    Log::Warning("A saved record is damaged and starts afresh; the old one is kept as {}. {}",
                 Prefs().SetAsideValue(key), error.what());
    return false;
  }
}

std::optional<int64_t> DataPlayer::ReadNumber(std::string_view key, int64_t least, int64_t most) {
  const auto stored = Prefs().All().find(key);
  if (stored == Prefs().All().end()) return std::nullopt;
  const auto* number = std::get_if<int64_t>(&stored->second);
  // Both bounds are allowed: for 1 to 10, a stored 10 is returned and 11 is set aside.
  if (number && *number >= least && *number <= most) return *number;
  Log::Warning(
      "The saved number {} is damaged and starts afresh; the old one is kept as {}. Expected a whole "
      "number from {} to {}",
      key, Prefs().SetAsideValue(key), least, most);
  return std::nullopt;
}

// `json` must not be empty, because `ReadRecord` takes an empty text for damage.
void DataPlayer::WriteRecord(std::string_view key, const std::string& json) { Prefs().SetString(key, json); }

}  // namespace mergehold
