// Leads a new player through the steps of the tutorial, across both scenes.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class TutorialData;

/// Each scene has one. Its object is active only while a step runs; a step that cannot start yet waits for
/// `TutorialStepManager::SetupTutorial`.
class TutorialManager : public Component, public SingleInstance<TutorialManager> {
 public:
  static void Describe(Fields<TutorialManager>& fields);
  static Handle<TutorialManager> Instance() { return instance(); }

  /// Starts the saved step, if there is one, it can start and nothing holds the tutorial back.
  void Setup();
  /// Empty while no step runs.
  Handle<TutorialData> CurrentTutorial() const { return currentTutorial_; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  /// Ends the running step. When the new one does not exist or cannot start, the manager switches itself off.
  void SwitchToStep(int number);
  void EndStep();
  void OnBoardDragBegan();
  void OnOutOfRolls();
  void OnHeldChanged(bool held);

  Handle<SceneObject> focusTut;  ///< The hand.
  Handle<SceneObject> bg;

  Handle<TutorialData> currentTutorial_;
};

namespace TutorialStepManager {

/// Tries the saved step again, unless a step is running or the scene has no tutorial.
void SetupTutorial();

}  // namespace TutorialStepManager
}  // namespace mergehold
