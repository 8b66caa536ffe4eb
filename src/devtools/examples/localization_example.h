// Switches the language while the scene runs.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace mergehold::inline Pelko::Tutorials {

/// Shows a localized text and how often the culture has changed.
class LocalizationExamples : public Component {
 public:
  static void Describe(Fields<LocalizationExamples>& fields);

 private:
  void OnCreate() override;
  void OnCultureChanged();

  Handle<Button> english, indonesia;
  Handle<Text> content;

  int score_ = 0;
};

}  // namespace mergehold::inline Pelko::Tutorials
