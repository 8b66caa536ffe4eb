// Languages and the cultures that select their texts.
#pragma once

#include <string>
#include <vector>

namespace mergehold::inline Pelko {

/// Saved by number: add new languages at the end.
enum class SystemLanguage {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

struct CultureInfo {
  bool operator==(const CultureInfo&) const = default;

  std::string name;  ///< A code such as "en" or "zh-CN". Empty stands for no culture.
};

namespace Locale {

CultureInfo DefaultCultureInfo();
inline CultureInfo GetCultureInfo() { return DefaultCultureInfo(); }
/// Logs a warning and answers `defaultValue` for a language that has no culture.
CultureInfo GetCultureInfoByLanguage(SystemLanguage language,
                                     CultureInfo defaultValue = DefaultCultureInfo());
bool IsSupportLanguage(SystemLanguage language);
std::vector<SystemLanguage> SupportLanguages();

/// The language's English name, such as "ChineseSimplified".
std::string LanguageName(SystemLanguage language);

}  // namespace Locale
}  // namespace mergehold::inline Pelko
