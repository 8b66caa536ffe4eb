/*
 * Shows one row per level and keeps the rows in step with the data. The first list comes from the
 * window's properties and later ones from the update signal; both go through OnDataUpdated, which
 * adjusts the number of rows and then refills them all.
 */
#include "devtools/examples/player_window.h"

#include "devtools/examples/row_copy.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {

void LevelProgressComponent::Describe(Fields<LevelProgressComponent>& fields) {
  fields.Required("levelCounter", &LevelProgressComponent::levelCounter);
  fields.Required("levelName", &LevelProgressComponent::levelName);
  fields.Required("stars", &LevelProgressComponent::stars);
  fields.Optional("starOn", &LevelProgressComponent::starOn);
  fields.Optional("starOff", &LevelProgressComponent::starOff);
}

void LevelProgressComponent::SetData(const PlayerDataEntry& entry, int levelNumber) {
  levelCounter->SetText(fmt::format("Level {}", levelNumber + 1));
  levelName->SetText(entry.LevelName);
  // With three star images and Stars at 2, images 0 and 1 are lit and image 2 is not. A value
  // above the number of images lights them all, and 0 or less lights none.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->color = i < entry.Stars ? starOn : starOff;
}

void PlayerWindowController::Describe(Fields<PlayerWindowController>& fields) {
  fields.Inherit<AWindowController>();
  fields.Required("templateLevelEntry", &PlayerWindowController::templateLevelEntry);
}

void PlayerWindowController::AddListeners() {
  AWindowController::AddListeners();
  Signals::Get<PlayerDataUpdatedSignal>().AddListener(this, &PlayerWindowController::OnDataUpdated);
}

void PlayerWindowController::OnDataUpdated(const std::vector<PlayerDataEntry>& data) {
  // Existing rows are reused: going from 3 entries to 5 adds two copies, and going from 5 to 3
  // destroys the last two.
  while (currentLevels_.size() < data.size()) {
    currentLevels_.emplace_back(&ShowCopyOf<LevelProgressComponent>(*templateLevelEntry));
  }
  while (currentLevels_.size() > data.size()) {
    currentLevels_.back()->Object().Destroy();
    currentLevels_.pop_back();
  }
  // Rows are matched by position, so every row is rewritten even if only one entry changed.
  for (int i = 0; i < std::ssize(data); ++i) currentLevels_[i]->SetData(data[i], i);
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
