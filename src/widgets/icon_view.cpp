/*
 * Turns a resource into a picture with an amount, and a list of rewards into a row of such icons.
 * `SetData` records the resource before it draws it. The row converts its rewards to resources and
 * leaves the making, reuse and hiding of icons to `ViewList`.
 */
#include "widgets/icon_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bootstrap/utility_manager.h"
#include "game/config/load_resource_controller.h"
#include "game/config/stat_tables.h"

namespace mergehold {
namespace {

// Chooses the frame: 0 stands for whatever is not an item, and for an item id without stat data.
int RarityOf(const Resource& resource) {
  if (resource.type != ResourceType::ItemType) return 0;
  const ItemStatData* item = LoadResourceController::GetItemStat()->GetItemStatDataWithItemId(resource.id);
  return item ? item->rarity : 0;
}

}  // namespace

void IconView::Describe(Fields<IconView>& fields) {
  fields.Required("icon", &IconView::icon);
  fields.Optional("frame", &IconView::frame);
  fields.Required("value", &IconView::value);
  fields.Optional("iconTick", &IconView::iconTick);
}

void IconView::SetData(const Resource& shown) {
  resource = shown;
  if (frame) frame->sprite = LoadResourceController::GetFrameWithRarity(RarityOf(shown));
  icon->sprite = LoadResourceController::GetIconResource(shown.type, shown.id);
  value->SetText(UtilityManager::FormatNumber(shown.number));
}

void IconView::SetActiveIconTick(bool on) {
  if (iconTick) iconTick->SetActive(on);
}

void RewardIcons::Show(SceneObject& anchor, std::span<const Reward> rewards) {
  ViewList::Show(*LoadResourceController::GetIconView(), anchor, Reward::GetResources(rewards));
}

}  // namespace mergehold
