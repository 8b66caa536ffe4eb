/*
 * Turns a star count into the heights of two columns that uncover the stars.
 */
#include "battle/characters/bars.h"

namespace mergehold {

void StarConfigHeight::Describe(Fields<StarConfigHeight>& fields) {
  fields.Required("_5star", &StarConfigHeight::_5star);
  fields.Required("_10star", &StarConfigHeight::_10star);
}

void StarConfigHeight::SetStar(int star) {
  constexpr int kStarsPerColumn = 5;
  if (star == -1) return;
  // Star 3 gives the first column 250 - 43 * 2 = 164. Star 7 fills the first to 250 and gives the
  // second 250 - 43 * 4 = 78.
  const float height = MAX_HEIGHT - STAR_DISTANCE * static_cast<float>(kStarsPerColumn - star % STAR_RANGE);
  const bool overflows = star > kStarsPerColumn;
  _5star->SetSize({_5star->Size().x, overflows ? MAX_HEIGHT : height});
  _5star->SetActive(true);
  if (overflows) _10star->SetSize({_10star->Size().x, height});
  _10star->SetActive(overflows);
}

}  // namespace mergehold
