// What a notice of the run's managers lies over.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/text.h"
#include "framework/localization/locale.h"

namespace mergehold {

/// Whether `object` or one of its ancestors is named `name`.
inline bool IsWithin(const SceneObject& object, std::string_view name) {
  for (const SceneObject* up = &object; up; up = up->Parent()) {
    if (up->Name() == name) return true;
  }
  return false;
}

/// A dialog's title is the text of its ribbon, or of the battle result's crest.
inline bool IsATitle(const SceneObject& label) {
  return IsWithin(label, "ribbon") || IsWithin(label, "crest");
}

/// The names of what can be clicked or dragged, and of the titles, where `notice` lies; none while it is
/// hidden.
inline std::vector<std::string> CoveredBy(const SceneObject& notice) {
  std::vector<std::string> covered;
  if (!notice.IsActive()) return covered;
  const Bounds area = notice.WorldBounds();
  const auto under = [&](const SceneObject& object) {
    // The notice's own close button lies on it, not under it.
    for (const SceneObject* up = &object; up; up = up->Parent()) {
      if (up == &notice) return;
    }
    const Bounds bounds = object.WorldBounds();
    // A backdrop that closes its dialog on a tap anywhere is still there all round the notice.
    const bool around = bounds.Union(area) == bounds;
    if (bounds.Overlaps(area) && !around) covered.push_back(object.Name());
  };
  for (const auto& controls : {ClickableObjects(), DraggableObjects()}) {
    for (const SceneObject* control : controls) under(*control);
  }
  for (const Text* label : VisibleLabels()) {
    if (IsATitle(label->Object())) under(label->Object());
  }
  return covered;
}

/// The languages that the text sheets are written in.
inline constexpr SystemLanguage kSheetLanguages[] = {
    SystemLanguage::English,          SystemLanguage::French,   SystemLanguage::Russian,
    SystemLanguage::Indonesian,       SystemLanguage::Japanese, SystemLanguage::Korean,
    SystemLanguage::ChineseSimplified};

/// The label reads whole, as far as the menu's labels may shrink.
inline void ExpectFits(const Text& label) {
  constexpr float kLeastScale = 0.75f;
  SCOPED_TRACE(label.GetText());
  EXPECT_FALSE(label.Overflows());
  EXPECT_FALSE(label.HasMissingGlyph());
  EXPECT_EQ(label.PlainText().find('#'), std::string::npos);
  EXPECT_GE(label.FittedSize(), label.size * kLeastScale);
}

}  // namespace mergehold
