/*
 * Scrolls a row of items until the nearest one rests at the centre. `SetupSnap` starts a routine
 * that waits for the layout, measures the spacing and jumps to the first position; from then on
 * `OnUpdate` finds the nearest item, reports it and eases the row towards it.
 */
#include "screens/campaign/snap.h"

#include "engine/ui/scroll_view.h"
#include "game/player/player_campaign.h"

namespace mergehold {
namespace {

/// The share of the remaining way that one frame covers.
constexpr float kEasing = 0.025f;

float DistanceAlongX(const SceneObject& a, const SceneObject& b) {
  return std::abs(a.Position().x - b.Position().x);
}

}  // namespace

void Snap::Describe(Fields<Snap>& fields) {
  fields.Required("scrollContent", &Snap::scrollContent);
  fields.Required("center", &Snap::center);
  fields.Required("bttnDistance", &Snap::bttnDistance);
  fields.Optional("scaleSnap", &Snap::scaleSnap);
  fields.Optional("scaleSubElement", &Snap::scaleSubElement);
}

void Snap::AddRectTransform(SceneObject& item) {
  if (std::find(items_.begin(), items_.end(), Handle<SceneObject>(&item)) == items_.end())
    items_.emplace_back(&item);
}

void Snap::SetupSnap(std::function<void()> callback) {
  callback_ = std::move(callback);
  StartRoutine(StartOnceLaidOut());
}

Routine Snap::StartOnceLaidOut() {
  co_await EndOfFrame();
  if (items_.size() < 2) co_return;
  maxDistance_ = std::trunc(DistanceAlongX(*items_[0], *items_[1]));
  minIndex_ = DataPlayer::GetModule<PlayerCampaign>().GetMapIdLastStagePass() - 1;
  MoveContentTo(RestingX());
  snapping_ = true;
}

void Snap::OnUpdate() {
  if (!snapping_) return;
  // Must come before the callback, which reads the fresh index through `GetIndex`.
  FindNearest();
  callback_();
  if (Object().Require<ScrollView>().IsDragging()) return;
  // With items 500 apart and index 2, the row rests at -1000; from -800, this frame moves it 5
  // units, to -805.
  MoveContentTo(std::lerp(scrollContent->LocalPosition().x, RestingX(), kEasing));
}

void Snap::FindNearest() {
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < std::ssize(items_); ++i) {
    const float distance = DistanceAlongX(*center, *items_[i]);
    if (scaleSnap && maxDistance_ > 0) {
      // With a spacing of 400, an item at the centre has scale 1, one 40 away has 0.9, and one 400
      // away is raised from 0 to `scaleSubElement`.
      items_[i]->SetScale(std::max(std::abs(distance - maxDistance_) / maxDistance_, scaleSubElement));
    }
    // Whole units are compared, so 12.9 and 12.2 tie, and the earlier item wins.
    if (std::trunc(distance) < nearest) {
      nearest = std::trunc(distance);
      minIndex_ = i;
    }
  }
}

void Snap::MoveContentTo(float x) {
  scrollContent->SetLocalPosition(Vec2(x, scrollContent->LocalPosition().y));
}

}  // namespace mergehold
