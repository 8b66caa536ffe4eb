#include "game/player/data_player.h"

#include "engine/platform/preferences.h"

namespace mergehold {

namespace {

/// Copies a stored value to the first free key of "KEY_DAMAGED_1", "KEY_DAMAGED_2"… and answers that key.
/// Some modules write nothing for a while, so the same value may come here on every launch.
std::string SetAside(std::string_view key, const Preferences::Value& value) {
  for (int copy = 1;; ++copy) {
    std::string aside = fmt::format("{}_DAMAGED_{}", key, copy);
    if (!Prefs().Has(aside)) Prefs().Set(aside, value);
    if (Prefs().All().at(aside) == value) return aside;
  }
}

}  // namespace

bool DataPlayer::ReadRecord(std::string_view key, const std::function<void(const DataNode&)>& read) {
  const auto stored = Prefs().All().find(key);
  if (stored == Prefs().All().end()) return false;
  try {
    const auto* text = std::get_if<std::string>(&stored->second);
    if (!text) throw DataError(fmt::format("{}: expected a text", key));
    if (text->empty()) return false;
    const Document document = Document::Parse(std::string(key), *text);
    if (document.Root().IsNull()) return false;
    read(document.Root());
    return true;
  } catch (const DataError& error) {
    Log::Warning("A saved record is damaged and starts afresh; the old one is kept as {}. {}",
                 SetAside(key, stored->second), error.what());
    return false;
  }
}

void DataPlayer::WriteRecord(std::string_view key, const std::string& json) { Prefs().SetString(key, json); }

}  // namespace mergehold
