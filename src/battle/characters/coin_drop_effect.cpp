/*
 * Shows a pooled drop with its amount and pays that amount to the player, then goes back to the
 * effect pool when the animator raises an event.
 */
#include "battle/characters/coin_drop_effect.h"

#include "battle/pools/object_pools.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/load_resource_controller.h"
#include "game/player/player_money.h"

namespace mergehold {

void CoinDropEffect::Describe(Fields<CoinDropEffect>& fields) {
  fields.Required("value", &CoinDropEffect::value);
  fields.Required("icon", &CoinDropEffect::icon);
  fields.Required("animator", &CoinDropEffect::animator);
}

void CoinDropEffect::OnCreate() {
  animator->eventRaised.Connect(this, [this](const std::string&) { ReturnPool(); });
}

void CoinDropEffect::SetData(const Resource& resource) {
  Object().SetLocalPosition(Vec3(0));
  value->SetText(fmt::format("+{}", resource.number));
  icon->sprite = LoadResourceController::GetMoneyIcon(resource.id);
  // The points are paid when the drop appears, not when its animation ends, so a drop that is cut
  // short still counts in full.
  DataPlayer::GetModule<PlayerMoney>().AddOne(MoneyType::SummonPoint, resource.number);
}

void CoinDropEffect::ReturnPool() { EffectPool::ReturnPool(Object(), 0); }

}  // namespace mergehold
