/*
 * Graphics hand themselves to the presenter, while a sorting group overwrites the layer and order
 * that its object's graphics and descendants get, replacing inherited values instead of adding to
 * them.
 */
#include "engine/render/graphic.h"

#include "engine/render/presenter.h"

namespace mergehold {

void Graphic::Describe(Fields<Graphic>& fields) {
  fields.Optional("color", &Graphic::color);
  fields.Optional("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Present(Presenter& presenter) { presenter.Add(*this); }

void SortingGroup::Describe(Fields<SortingGroup>& fields) {
  fields.Optional("layer", &SortingGroup::layer);
  fields.Optional("order", &SortingGroup::order);
}

void SortingGroup::Present(Presenter& presenter) {
  presenter.appearance.layer = layer;
  presenter.appearance.order = order;
}

}  // namespace mergehold
