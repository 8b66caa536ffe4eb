#include "screens/popups/save_notice.h"

#include "engine/assets/scenes.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/config/r.h"

namespace mergehold {
namespace {

R::Key ReasonOf(SaveProblem problem) {
  switch (problem) {
    case SaveProblem::DiskFull:
      return R::popup::save_disk_full;
    case SaveProblem::FileTooLarge:
      return R::popup::save_file_too_large;
    case SaveProblem::NotPermitted:
      return R::popup::save_not_permitted;
    case SaveProblem::None:
    case SaveProblem::DiskFault:
      break;
  }
  return R::popup::save_disk_fault;
}

}  // namespace

void UISaveNotice::Describe(Fields<UISaveNotice>& fields) {
  fields.Required("notice", &UISaveNotice::notice);
  fields.Required("places", &UISaveNotice::places);
  fields.Required("reasonText", &UISaveNotice::reasonText);
  fields.Required("adviceText", &UISaveNotice::adviceText);
}

void UISaveNotice::OnCreate() {
  ownPlace_ = {notice->Anchors(), notice->Pivot(), notice->LocalPosition(), notice->Size()};
  places->SetActive(false);
  Prefs().problemChanged.Connect(this, &UISaveNotice::Follow);
  Localization::Current().CultureInfoChanged.Connect(this, &UISaveNotice::Localize);
  Scenes::Current().switched.Connect(this, &UISaveNotice::MoveToTheScenesPlace);
  MoveToTheScenesPlace();
  Follow(Prefs().Problem());
}

void UISaveNotice::Follow(SaveProblem problem) {
  problem_ = problem;
  Localize();
  notice->SetActive(problem != SaveProblem::None);
}

void UISaveNotice::Localize() {
  if (problem_ == SaveProblem::None) return;
  reasonText->SetText(ReasonOf(problem_)());
  adviceText->SetText(R::popup::save_keeps_trying());
}

void UISaveNotice::MoveToTheScenesPlace() {
  Place place = ownPlace_;
  const std::string& scene = Scenes::Current().ActiveName();
  if (const SceneObject* own = scene.empty() ? nullptr : places->Find(scene)) {
    place = {own->Anchors(), own->Pivot(), own->LocalPosition(), own->Size()};
  }
  notice->SetAnchors(place.anchors);
  notice->SetPivot(place.pivot);
  notice->SetLocalPosition(place.position);
  notice->SetSizeOffset(place.size);
}

}  // namespace mergehold
