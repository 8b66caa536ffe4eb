/*
 * Runs the opening of a pack, the first as soon as the properties are set and further ones from
 * the button. OpenGacha lays the reward cards face down at the chest, runs the properties' action
 * on the rewards and only then starts the show. DoAnim is that show: it plays the chest, sends the
 * cards off one after another and gives the buttons back. Each card runs its own FlyAndTurn
 * routine, so the flights overlap. SetOpening keeps the buttons hidden between start and end, and
 * the stored routine handles let a new opening stop what is still running.
 */
#include "screens/gacha/open_gacha_panel.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/localization/localization.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_money.h"
#include "widgets/price_views.h"

namespace mergehold {
namespace {

// Ten cards take 0.6 + 10 * 0.05 + 2 = 3.1 seconds from the chest to the return of the buttons. A
// card needs 0.7 + 0.2 + 0.3 + 0.3 = 1.5 seconds, so the final wait must stay long enough for the
// last card to turn.
constexpr float kChestSeconds = 0.6f, kBetweenCardsSeconds = 0.05f, kAfterCardsSeconds = 2;
constexpr float kFlightSeconds = 0.7f, kFaceDownSeconds = 0.2f, kHalfTurnSeconds = 0.3f;
constexpr float kLoneCardScale = 1.6f, kCardScale = 1.1f, kEdgeOnGlowScale = 0.8f;

/// From the first card's place, in world units. A row fills outward from its middle, the left side first.
Vec3 PlaceOfCard(int index) {
  constexpr int kCardsPerRow = 5;
  constexpr float kColumnSpacing = 2, kRowSpacing = 2.5f;
  const int row = index / kCardsPerRow, inRow = index % kCardsPerRow;
  // The places 0 to 4 in a row give the columns 0, -1, 1, -2, 2. Index 7 is place 2 of row 1, so
  // it lies at x = 2, y = -2.5.
  const int column = (inRow + 1) / 2 * (inRow % 2 == 1 ? -1 : 1);
  return {kColumnSpacing * static_cast<float>(column), -kRowSpacing * static_cast<float>(row), 0};
}

// Hero 7 is looked up as "hero_7" under "hero_name". Every other type, money included, takes the
// "item" branch.
std::string NameOf(const Resource& reward) {
  return reward.type == ResourceType::CharacterType
             ? Localization::Current().Get("hero_name", fmt::format("hero_{}", reward.id))
             : Localization::Current().Get("item", fmt::format("item_{}", reward.id));
}

}  // namespace

void IconViewInGacha::Describe(Fields<IconViewInGacha>& fields) {
  fields.Inherit<IconView>();
  fields.Required("close", &IconViewInGacha::close);
  fields.Required("open", &IconViewInGacha::open);
  fields.Required("glow", &IconViewInGacha::glow);
  fields.Required("itemName", &IconViewInGacha::itemName);
}

void IconViewInGacha::SetupDefault() {
  // Stopping the routine keeps it from starting further tweens, and the next line ends those
  // already running on the card, such as the scaling that the routine does not await. Either could
  // otherwise undo the reset.
  flight_.Stop();
  Tweens::KillAllOf(Object());
  Object().SetScale(0);
  itemName->Object().SetActive(false);
  ShowFace(false);
}

void IconViewInGacha::ShowFace(bool faceUp) {
  open->SetActive(faceUp);
  close->SetActive(!faceUp);
}

void IconViewInGacha::Fly(Vec3 target, float scale) { flight_ = StartRoutine(FlyAndTurn(target, scale)); }

Routine IconViewInGacha::FlyAndTurn(Vec3 target, float scale) {
  // Not awaited, so the card grows while it moves. Both tweens last equally long.
  Tweens::ScaleTo(Object(), Vec2(scale), kFlightSeconds);
  co_await Tweens::MoveTo(Object(), target, kFlightSeconds).SetEase(Ease::Linear);
  co_await Seconds(kFaceDownSeconds);
  Tweens::ScaleYTo(*glow, kEdgeOnGlowScale, kHalfTurnSeconds);
  co_await Tweens::ScaleXTo(Object(), 0, kHalfTurnSeconds);
  // The faces are swapped while the width is zero, so the change itself is not seen.
  ShowFace(true);
  Tweens::ScaleYTo(*glow, 1, kHalfTurnSeconds);
  co_await Tweens::ScaleXTo(Object(), scale, kHalfTurnSeconds);
  // The name appears only after the turn, so it does not give the reward away. It comes from the
  // resource that SetData stored before the flight.
  itemName->SetText(NameOf(resource));
  itemName->Object().SetActive(true);
}

void UIOpenGachaShop::Describe(Fields<UIOpenGachaShop>& fields) {
  fields.Inherit<APanelController>();
  fields.Required("prevent", &UIOpenGachaShop::prevent);
  fields.Required("chest", &UIOpenGachaShop::chest);
  fields.Required("centerPos", &UIOpenGachaShop::centerPos);
  fields.Required("openGacha", &UIOpenGachaShop::openGacha);
  fields.Required("requireView", &UIOpenGachaShop::requireView);
}

void UIOpenGachaShop::AddListeners() {
  APanelController::AddListeners();
  openGacha->clicked.Connect(this, &UIOpenGachaShop::OnClickOpenGacha);
}

void UIOpenGachaShop::OnPropertiesSet() {
  requireView->SetData(Properties().consume.GetResource());
  OpenGacha(Properties().rewards);
}

void UIOpenGachaShop::OnClickOpenGacha() {
  // Only further openings are checked against the player's money here; the first one starts
  // without this check. The new rewards are drawn only once the check has passed.
  if (DataPlayer::GetModule<PlayerMoney>().IsEnoughMoney(Properties().consume.GetResource(), true)) {
    OpenGacha(Properties().GetRewards());
  }
}

void UIOpenGachaShop::OpenGacha(const std::vector<Reward>& rewards) {
  SetOpening(true);
  gachaViews_.Show(*LoadResourceController::GetIconViewInGacha(), *centerPos, rewards,
                   [this](IconViewInGacha& card, const Reward& reward) {
                     // The data goes in before the reset, and the card starts at the chest with no
                     // size, so it seems to come out of it.
                     card.SetData(reward.GetResource());
                     card.SetupDefault();
                     card.Object().SetPosition(chest->Object().Position());
                   });
  // The action may be empty, and calling an empty std::function would throw.
  if (Properties().gachaAction) Properties().gachaAction(rewards);
  show_.Stop();
  show_ = StartRoutine(DoAnim());
}

void UIOpenGachaShop::SetOpening(bool opening) {
  openGacha->Object().SetActive(!opening);
  buttonClose->Object().SetActive(!opening);
  prevent->SetActive(opening);
  chest->Object().SetActive(opening);
}

Routine UIOpenGachaShop::DoAnim() {
  chest->SetAnimation("chest_start", false);
  co_await Seconds(kChestSeconds);
  const auto cards = gachaViews_.Shown();
  for (int i = 0; i < std::ssize(cards); ++i) {
    // Fly returns at once, so the next card leaves 0.05 seconds later while this one is still in
    // the air. A single reward gets the larger scale.
    cards[i]->Fly(centerPos->Position() + PlaceOfCard(i), cards.size() == 1 ? kLoneCardScale : kCardScale);
    co_await Seconds(kBetweenCardsSeconds);
  }
  co_await Seconds(kAfterCardsSeconds);
  SetOpening(false);
}

}  // namespace mergehold
