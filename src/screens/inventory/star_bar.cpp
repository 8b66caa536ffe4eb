/*
 * Shows a star count by setting the widths of one or two rows.
 */
#include "screens/inventory/star_bar.h"

namespace mergehold {

void StarConfig::Describe(Fields<StarConfig>& fields) {
  fields.Required("_5star", &StarConfig::firstRow);
  fields.Required("_10star", &StarConfig::secondRow);
}

void StarConfig::SetStar(int star) {
  if (star == -1) return;
  // For star 8, 3 are missing: the second row is 270 - 3 * 47 = 129 wide, the first full.
  const int missing = STAR_RANGE - 1 - star % STAR_RANGE;
  const float width = MAX_WIDTH - STAR_DISTANCE * static_cast<float>(missing);
  const bool twoRows = star / STAR_RANGE != 0;
  firstRow->SetSize({twoRows ? MAX_WIDTH : width, firstRow->Size().y});
  firstRow->SetActive(true);
  if (twoRows) secondRow->SetSize({width, secondRow->Size().y});
  secondRow->SetActive(twoRows);
}

}  // namespace mergehold
