/*
 * Two buttons switch the current localization between English and Indonesian, and a text follows
 * the change. The buttons never touch the text: they set the culture, and the culture's signal
 * leads to the handler that writes it.
 */
#include "devtools/examples/localization_example.h"

#include "framework/localization/localization.h"
#include "game/config/r.h"

namespace mergehold::inline Pelko::Tutorials {
namespace {

void SetLanguage(SystemLanguage language) {
  Localization::Current().SetLocalCultureInfo(Locale::GetCultureInfoByLanguage(language));
}

}  // namespace

void LocalizationExamples::Describe(Fields<LocalizationExamples>& fields) {
  fields.Required("english", &LocalizationExamples::english);
  fields.Required("indonesia", &LocalizationExamples::indonesia);
  fields.Required("content", &LocalizationExamples::content);
}

void LocalizationExamples::OnCreate() {
  // Runs before the handler is connected below, so this first switch is not counted.
  SetLanguage(SystemLanguage::English);
  english->clicked.Connect(this, [] { SetLanguage(SystemLanguage::English); });
  indonesia->clicked.Connect(this, [] { SetLanguage(SystemLanguage::Indonesian); });
  Localization::Current().CultureInfoChanged.Connect(this, &LocalizationExamples::OnCultureChanged);
}

void LocalizationExamples::OnCultureChanged() {
  // The subject is looked up again on each change. The count is raised before it is shown, so the
  // first change prints 1.
  content->SetText(fmt::format("{} {}", R::mail::event_arena_subject(), ++score_));
}

}  // namespace mergehold::inline Pelko::Tutorials
