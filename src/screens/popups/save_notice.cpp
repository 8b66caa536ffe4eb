/*
 * Keeps one notice in step with the save: a change of problem sets its text and visibility, a
 * change of language its text alone, and a change of scene its position. The last problem is
 * remembered so that the language handler can write the text again.
 */
#include "screens/popups/save_notice.h"

#include "engine/assets/scenes.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/config/r.h"
#include "screens/popups/save_guard.h"

namespace mergehold {

void UISaveNotice::Describe(Fields<UISaveNotice>& fields) {
  fields.Required("notice", &UISaveNotice::notice);
  fields.Required("places", &UISaveNotice::places);
  fields.Required("messageText", &UISaveNotice::messageText);
}

void UISaveNotice::OnCreate() {
  places_.Take(*notice, *places);
  Prefs().problemChanged.Connect(this, &UISaveNotice::Follow);
  Localization::Current().CultureInfoChanged.Connect(this, &UISaveNotice::Localize);
  Scenes::Current().switched.Connect(this, [this] { places_.MoveToTheScenesPlace(); });
  places_.MoveToTheScenesPlace();
  // A problem may already stand at creation, so the current one is applied without waiting for a
  // signal.
  Follow(Prefs().Problem());
}

void UISaveNotice::Follow(SaveProblem problem) {
  problem_ = problem;
  // The text is written before the notice is shown, so it does not appear with an earlier reason.
  Localize();
  notice->SetActive(problem != SaveProblem::None);
}

void UISaveNotice::Localize() {
  if (problem_ == SaveProblem::None) return;
  messageText->SetText(fmt::format("<color=#ff8a75>{}</color>\n{}", SaveProblemReason(problem_)(),
                                   R::popup::save_keeps_trying()));
}

}  // namespace mergehold
