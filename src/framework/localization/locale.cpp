/*
 * Answers questions about languages from one constant table whose row number is the number of the
 * `SystemLanguage`. Lookups by language pass through `IsSupportLanguage` before they index the
 * table, so `Unknown` and stray numbers get a fallback instead of a read past the end. Nothing
 * here keeps state that changes.
 */
#include "framework/localization/locale.h"

#include "engine/core/log.h"

namespace mergehold::inline Pelko::Locale {
namespace {

struct Language {
  const char* name;
  // Not unique: `Chinese` and `ChineseSimplified` both give "zh-CN", so a culture can't be turned
  // back into one language.
  const char* culture;
};

/// In the order of `SystemLanguage`.
constexpr Language kLanguages[] = {{"Afrikaans", "af"},
                                   {"Arabic", "ar"},
                                   {"Basque", "eu"},
                                   {"Belarusian", "be"},
                                   {"Bulgarian", "bg"},
                                   {"Catalan", "ca"},
                                   {"Chinese", "zh-CN"},
                                   {"Czech", "cs"},
                                   {"Danish", "da"},
                                   {"Dutch", "nl"},
                                   {"English", "en"},
                                   {"Estonian", "et"},
                                   {"Faroese", "fo"},
                                   {"Finnish", "fi"},
                                   {"French", "fr"},
                                   {"German", "de"},
                                   {"Greek", "el"},
                                   {"Hebrew", "he"},
                                   {"Hungarian", "hu"},
                                   {"Icelandic", "is"},
                                   {"Indonesian", "id"},
                                   {"Italian", "it"},
                                   {"Japanese", "ja"},
                                   {"Korean", "ko"},
                                   {"Latvian", "lv"},
                                   {"Lithuanian", "lt"},
                                   {"Norwegian", "no"},
                                   {"Polish", "pl"},
                                   {"Portuguese", "pt"},
                                   {"Romanian", "ro"},
                                   {"Russian", "ru"},
                                   {"SerboCroatian", "hr"},
                                   {"Slovak", "sk"},
                                   {"Slovenian", "sl"},
                                   {"Spanish", "es"},
                                   {"Swedish", "sv"},
                                   {"Thai", "th"},
                                   {"Turkish", "tr"},
                                   {"Ukrainian", "uk"},
                                   {"Vietnamese", "vi"},
                                   {"ChineseSimplified", "zh-CN"},
                                   {"ChineseTraditional", "zh-TW"}};
// Compares the number of rows only. `Unknown` is 42 and there are 42 rows; a forgotten row stops
// the build, but two swapped rows would pass and give both languages the wrong culture.
static_assert(std::size(kLanguages) == static_cast<size_t>(SystemLanguage::Unknown));

}  // namespace

CultureInfo DefaultCultureInfo() { return {"en"}; }

// `English` is 10, and row 10 holds "en". The two warnings tell `Unknown` apart from a number
// outside the enum.
CultureInfo GetCultureInfoByLanguage(SystemLanguage language, CultureInfo defaultValue) {
  if (IsSupportLanguage(language)) return {kLanguages[static_cast<size_t>(language)].culture};
  if (language == SystemLanguage::Unknown) {
    Log::Warning("The system language of this application is Unknown");
  } else {
    Log::Warning("The system language of this application cannot be found!");
  }
  return defaultValue;
}

bool IsSupportLanguage(SystemLanguage language) {
  // The cast turns a negative number into a huge one, so this single comparison rejects both ends.
  // `Unknown` fails as well, since 42 is not below 42.
  return static_cast<size_t>(language) < std::size(kLanguages);
}

std::vector<SystemLanguage> SupportLanguages() {
  std::vector<SystemLanguage> languages;
  // The index is a valid language because the rows follow the enum from 0 without gaps; `Unknown`
  // is left out.
  for (size_t i = 0; i < std::size(kLanguages); ++i) languages.push_back(static_cast<SystemLanguage>(i));
  return languages;
}

std::string LanguageName(SystemLanguage language) {
  return IsSupportLanguage(language) ? kLanguages[static_cast<size_t>(language)].name : "Unknown";
}

}  // namespace mergehold::inline Pelko::Locale
