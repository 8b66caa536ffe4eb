// Texts in the player's language, by category and key.
#pragma once

#include "engine/core/runtime.h"
#include "framework/csv/serializable_dictionary.h"
#include "framework/localization/locale.h"

namespace mergehold::inline Pelko {

/// One sheet: the texts of one category in one culture.
struct LanguageData {
  static void Describe(Fields<LanguageData>& fields) { fields.Required("data", &LanguageData::data); }
  static std::string AssetPath(const CultureInfo& culture, std::string_view category);

  StringStringDictionary data;
};

/// Loads the sheets of one culture on first use, and keeps them.
class LocalizeProvider {
 public:
  explicit LocalizeProvider(CultureInfo culture) : culture_(std::move(culture)) {}

  const CultureInfo& Culture() const { return culture_; }
  std::string Get(std::string_view category, std::string_view key);

 private:
  /// Null when the sheet is missing, which is remembered too.
  const LanguageData* Sheet(std::string_view category);

  CultureInfo culture_;
  std::map<std::string, std::shared_ptr<const LanguageData>, std::less<>> sheets_;
};

class Localization : public Tracked {
 public:
  explicit Localization(const CultureInfo& culture = {});
  static Localization& Current() { return Runtime::Get<Localization>(); }

  const CultureInfo& localCultureInfo() const { return provider_.Culture(); }
  /// No culture, or the current one, is ignored.
  void SetLocalCultureInfo(const CultureInfo& culture);

  /// A text that is missing is logged and reads "#category-key". An empty category throws
  /// `std::invalid_argument`.
  std::string Get(std::string_view category, std::string_view key) { return provider_.Get(category, key); }

  Signal<> CultureInfoChanged;

 private:
  LocalizeProvider provider_;
};

}  // namespace mergehold::inline Pelko
