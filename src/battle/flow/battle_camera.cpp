/*
 * Shakes and scrolls the battle's view and sets up the scenery behind it. A shake jolts its own
 * object for a moment and puts it back, while a drag moves the camera by short tweens, each
 * replacing the one before. The backdrop is chosen once, on creation, and the layers change
 * parents on start without moving in the world.
 */
#include "battle/flow/battle_camera.h"

#include "battle/flow/process_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "game/config/campaign_tables.h"

namespace mergehold {

void CameraShake::Shake() {
  if (!shake_.IsRunning()) shake_ = StartRoutine(Jolt());
}

Routine CameraShake::Jolt() {
  const auto kick = [] { return MAGNITUDE * static_cast<float>(Random::Range(-1, 1)); };
  // Read before the first kick. A second shake started midway would take a jolted place for the
  // resting one, which is why Shake lets only one run.
  const Vec3 rest = Object().LocalPosition();
  for (float elapsed = 0; elapsed < DURATION; elapsed += Time::Delta()) {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated.
    const float x = kick();
    Object().SetLocalPosition(Vec2(x, kick()));
    co_await NextFrame();
  }
  Object().SetLocalPosition(rest);
}

void GamePlayScrollController::Describe(Fields<GamePlayScrollController>& fields) {
  fields.Required("cam", &GamePlayScrollController::cam);
}

void GamePlayScrollController::OnUpdate() {
  constexpr float kShareOnRelease = 0.875f;
  const Input& input = Input::Current();
  // Comes before the grab is updated, so the frame of the release still moves the view once more,
  // by 7/8 of the way.
  if (grabbedX_) Follow(input.IsDown() ? 1 : kShareOnRelease);
  if (!input.IsDown()) {
    grabbedX_.reset();
  } else if (input.WentDown()) {
    // A press that begins on the interface grabs nothing, and dragging on from there does not
    // scroll.
    grabbedX_ = input.IsPointerOverInterface() ? std::nullopt : std::optional(input.PointerInWorld().x);
  }
}

void GamePlayScrollController::Follow(float share) {
  constexpr float kSeconds = 0.1f;
  const float offset = (Input::Current().PointerInWorld().x - *grabbedX_) * share;
  const Vec3 now = cam->LocalPosition();
  move_.Kill();
  // At full share, a point grabbed at 5 with the pointer now at 3 gives an offset of -2, so a
  // camera at 4 heads for 6, and one at 7 stops at the limit of 8.
  move_ = Tweens::MoveLocalTo(*cam, {std::clamp(now.x - offset, LIMIT_LEFT, LIMIT_RIGHT), now.y}, kSeconds);
}

void StageBackdrop::OnCreate() {
  const int map = CampaignMapConfig::GetMapId(StageToFight().stage);
  const Sprite* picture = Assets().Load<Sprite>(fmt::format("Backdrops/{}", map));
  // Without a picture for the map the images keep the sprites they have.
  if (!picture) return;
  for (Image* image : Object().GetAllInChildren<Image>()) image->sprite = picture;
}

void UIBgSetup::Describe(Fields<UIBgSetup>& fields) {
  fields.Required("gamePlayCanvas", &UIBgSetup::gamePlayCanvas);
  fields.Required("uiBg", &UIBgSetup::uiBg);
  fields.Required("allyContainer", &UIBgSetup::allyContainer);
  fields.Required("bg", &UIBgSetup::bg);
}

void UIBgSetup::OnStart() {
  allyContainer->SetParentKeepingWorld(gamePlayCanvas.Get());
  bg->SetParentKeepingWorld(uiBg.Get());
  // Comes last, since whatever still hangs below this object is switched off with it.
  Object().SetActive(false);
}

}  // namespace mergehold
