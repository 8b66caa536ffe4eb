/*
 * Loads the sample data once, then rereads its file in an endless routine and dispatches a signal
 * when the contents differ. A reload that fails leaves the held data as it was.
 */
#include "devtools/examples/player_data.h"

#include "engine/assets/asset_store.h"

namespace mergehold::inline Talvor::inline UIFramework::Examples {
namespace {

constexpr float kSecondsBetweenLooks = 0.5f;

}  // namespace

void PlayerDataEntry::Describe(Fields<PlayerDataEntry>& fields) {
  fields.Required("LevelName", &PlayerDataEntry::LevelName);
  fields.Required("Stars", &PlayerDataEntry::Stars);
}

void FakePlayerData::Describe(Fields<FakePlayerData>& fields) {
  fields.Required("levelProgress", &FakePlayerData::levelProgress);
}

void PlayerDataWatcher::OnCreate() {
  TakeInstance();
  data_ = Assets().Require<FakePlayerData>(FakePlayerData::kAssetPath);
  StartRoutine(Watch());
}

Routine PlayerDataWatcher::Watch() {
  for (;;) {
    // The wait comes first, since OnCreate has just loaded the data.
    co_await Seconds(kSecondsBetweenLooks);
    Reload();
  }
}

void PlayerDataWatcher::Reload() try {
  const auto edited = Assets().LoadAfresh<FakePlayerData>(FakePlayerData::kAssetPath);
  // A load that doesn't throw forgets the last problem, so the same error is logged again if it
  // returns later.
  lastProblem_.clear();
  // An editor may remove the file for a moment as it saves.
  if (!edited || edited->levelProgress == data_.levelProgress) return;
  // Stored before the signal goes out, so a listener that calls Data() already sees the new list.
  data_ = *edited;
  Signals::Get<PlayerDataUpdatedSignal>().Dispatch(data_.levelProgress);
} catch (const DataError& error) {
  if (std::exchange(lastProblem_, error.what()) != error.what()) Log::Warning("{}", lastProblem_);
}

}  // namespace mergehold::inline Talvor::inline UIFramework::Examples
