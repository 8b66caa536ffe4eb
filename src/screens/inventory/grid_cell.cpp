/*
 * Draws an item or a hero on a tile and passes clicks on. SetData stores the element through
 * SetupItem, which calls the subclass's Redraw, and then stores the handler that OnPointerClick
 * runs. Subclasses may override SetupItem to react to null.
 */
#include "screens/inventory/grid_cell.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/config/load_resource_controller.h"
#include "game/config/r.h"
#include "game/player/player_character.h"

namespace mergehold {

template <class Element>
void GridCell<Element>::Describe(Fields<GridCell>& fields) {
  fields.Optional("icon", &GridCell::icon);
  fields.Optional("frame", &GridCell::frame);
  fields.Optional("level", &GridCell::level);
  fields.Optional("amount", &GridCell::amount);
  fields.Optional("hide", &GridCell::hide);
}

template <class Element>
void GridCell<Element>::OnCreate() {
  HitArea::Ensure(Object());
}

template <class Element>
void GridCell<Element>::SetupItem(std::shared_ptr<Element> shown) {
  resource = std::move(shown);
  // A null element is stored but not drawn, which lets Redraw use the resource unchecked. Clicks
  // on the cell then do nothing.
  if (resource) Redraw();
}

template <class Element>
void GridCell<Element>::SetData(std::shared_ptr<Element> shown, Handler handler) {
  SetupItem(std::move(shown));
  OnRightClickEvent = std::move(handler);
}

template <class Element>
void GridCell<Element>::OnPointerClick(const PointerEvent&) {
  // Copies, because the handler may refill this very cell.
  const Handler handler = OnRightClickEvent;
  const std::shared_ptr<Element> clicked = resource;
  if (handler && clicked) handler(clicked);
}

// The template bodies are in this source file, so an element type works elsewhere only if it is
// instantiated here. The header declares the same two as extern.
template class GridCell<ItemResource>;
template class GridCell<Resource>;

// The level is widened to 64 bits before 1 is added, so the highest 32-bit level does not
// overflow.
void UIModuleInventoryItemView::Redraw() {
  // An item's level is stored from 0 and shown from 1.
  if (level) level->SetText(fmt::format("{}{}", R::common::level_short_cut(), int64_t{resource->level} + 1));
  if (icon) icon->sprite = LoadResourceController::GetItemIcon(resource->id);
  if (frame) frame->sprite = LoadResourceController::GetFrameWithRarity(resource->rarity);
}

void UIModuleInventoryCommonItemView::Redraw() {
  SetLevel();
  SetActiveAmount();
  SetActiveIcon();
  SetActiveFrame();
  SetActiveHide();
}

void UIModuleInventoryCommonItemView::SetLevel() {
  if (!level) return;
  const CharacterResource* hero = Hero();
  // Switched both ways, because a reused cell may have held something else before. A hero's level
  // is shown as stored, without the 1 that items add.
  level->Object().SetActive(hero != nullptr);
  if (hero) level->SetText(fmt::format("{} {}", R::common::level_short_cut(), hero->level));
}

void UIModuleInventoryCommonItemView::SetActiveIcon() {
  // The type is passed along with the id, since this cell may hold resources other than heroes.
  if (icon) icon->sprite = LoadResourceController::GetIconResource(resource->type, resource->id);
}

void UIModuleInventoryCommonItemView::SetActiveFrame() {
  if (frame) frame->sprite = LoadResourceController::GetFrameWithRarity(0);
}

void UIModuleInventoryCommonItemView::SetActiveHide() {
  // For anything but a hero the overlay is left alone.
  if (!hide || !Hero()) return;
  const CharacterPtr current = DataPlayer::GetModule<PlayerCharacter>().GetCurrentCharacter();
  // Compares ids rather than pointers, and also clears the mark, so a reused cell does not keep it
  // from an earlier hero.
  hide->SetActive(current && current->id == resource->id);
}

}  // namespace mergehold
