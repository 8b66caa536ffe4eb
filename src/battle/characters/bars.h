// The marks that hang on a fighter: its hit points and its stars.
#pragma once

#include "engine/ui/image.h"

namespace mergehold {

class FillAmountBar : public Component {
 public:
  static void Describe(Fields<FillAmountBar>& fields) { fields.Required("fillBar", &FillAmountBar::fillBar); }

  void UpdateFillBar(float amount) { fillBar->fillAmount = std::clamp(amount, 0.0f, 1.0f); }
  float Amount() const { return fillBar->fillAmount; }

 private:
  Handle<Image> fillBar;
};

/// Two columns whose heights uncover stars: the first up to five, the second those above.
class StarConfigHeight : public Component {
 public:
  static constexpr float MAX_HEIGHT = 250;
  static constexpr float STAR_DISTANCE = 43;
  static constexpr int STAR_RANGE = 6;

  static void Describe(Fields<StarConfigHeight>& fields);

  /// -1 changes nothing.
  void SetStar(int star);

  Handle<SceneObject> _5star, _10star;
};

}  // namespace mergehold
