/*
 * Finds texts by category and key in sheets that are loaded on first use. `Localization` passes
 * lookups to its provider, which belongs to a single culture. Changing the culture replaces the
 * provider along with its cached sheets, then signals listeners to fetch their texts again.
 */
#include "framework/localization/localization.h"

#include "engine/assets/asset_store.h"

namespace mergehold::inline Pelko {

std::string LanguageData::AssetPath(const CultureInfo& culture, std::string_view category) {
  return fmt::format("Localization/{}/{}", culture.name, category);
}

std::string LocalizeProvider::Get(std::string_view category, std::string_view key) {
  if (const LanguageData* sheet = Sheet(category)) {
    if (const auto text = sheet->data.find(key); text != sheet->data.end()) return text->second;
    Log::Info("category: {}, Key is not exist: {}", category, key);
  } else {
    Log::Info("Key is not exist: {}-{} {} is missing", category, key,
              LanguageData::AssetPath(culture_, category));
  }
  return fmt::format("#{}-{}", category, key);
}

const LanguageData* LocalizeProvider::Sheet(std::string_view category) {
  if (category.empty()) throw std::invalid_argument("category is empty");
  auto sheet = sheets_.find(category);
  if (sheet == sheets_.end()) {
    const std::string path = LanguageData::AssetPath(culture_, category);
    // A null result is stored too, so a missing sheet isn't loaded again at each lookup.
    sheet = sheets_.emplace(category, Assets().LoadAfresh<LanguageData>(path)).first;
  }
  return sheet->second.get();
}

Localization::Localization(const CultureInfo& culture)
    : provider_(culture.name.empty() ? Locale::DefaultCultureInfo() : culture) {}

void Localization::SetLocalCultureInfo(const CultureInfo& culture) {
  if (culture.name.empty() || culture == localCultureInfo()) return;
  // Must precede the signal, so that listeners calling `Get` already read the new culture.
  provider_ = LocalizeProvider(culture);
  Log::Info("language: {}", culture.name);
  CultureInfoChanged.Emit();
}

}  // namespace mergehold::inline Pelko
