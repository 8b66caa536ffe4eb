// The tutorial's four steps. Step n is the template "Tutorial/step_n", which holds its line of text.
#pragma once

#include "engine/scene/component.h"
#include "game/player/player_tutorial.h"

namespace mergehold {

class SortingGroup;

class TutorialData : public Component {
 public:
  TutorialStep Order() const { return order_; }
  bool IsDone() const { return isDone_; }

  /// Whether the step can start now.
  virtual bool CanTut() const { return true; }
  /// Whether the step has started and can no longer be done.
  virtual bool IsStranded() const { return false; }
  /// Shows the step, with the manager's hand and dim background. The hand appears a moment later, once the
  /// screen that it points at has come to rest.
  virtual void SetupTut(SceneObject& hand, SceneObject& bg);
  /// The player has done what the step asks for.
  virtual void OnSuccess() = 0;
  /// Removes the step, done or not.
  virtual void Discard();

 protected:
  explicit TutorialData(TutorialStep order) : order_(order) {}

  /// Saves the next step as the one reached.
  void MarkDone();

  Handle<SceneObject> hand_;

 private:
  /// Places the hand.
  virtual void Setup() = 0;

  TutorialStep order_;
  bool isDone_ = false;
};

/// Dims the screen but for one button, and waits for presses of it, whatever they achieve. The button is
/// lifted by its drawing order alone: it keeps its place in its screen, and is still there afterwards.
class PressButtonStep : public TutorialData {
 public:
  static void Describe(Fields<PressButtonStep>& fields);

  bool IsStranded() const override;
  void SetupTut(SceneObject& hand, SceneObject& bg) override;
  void OnSuccess() override;
  void Discard() override;

 protected:
  PressButtonStep(TutorialStep order, std::string_view targetName, int presses = 1)
      : TutorialData(order), targetName_(targetName), pressesLeft_(presses) {}

  /// Null while the button is not on screen.
  SceneObject* FindTarget() const;

 private:
  void Setup() override;

  std::string_view targetName_;
  /// The hand's place, from the button's middle, and its turn in degrees anticlockwise: unturned, it hangs
  /// above the button and points down. A screen with words above its button has the hand come from a side.
  Vec2 handAt_{0, 100};
  float handTurn_ = 0;
  int pressesLeft_;
  bool hasLookedForTarget_ = false;
  Handle<SortingGroup> lift_;
};

class TutorialStep1 : public PressButtonStep {
 public:
  TutorialStep1() : PressButtonStep(TutorialStep::Campaign, "play_campaign_button") {}
};

class TutorialStep2 : public PressButtonStep {
 public:
  TutorialStep2() : PressButtonStep(TutorialStep::Fight, "fight_button") {}

  bool CanTut() const override { return FindTarget() != nullptr; }
};

class TutorialStep3 : public PressButtonStep {
 public:
  static constexpr int kRolls = 3;

  TutorialStep3() : PressButtonStep(TutorialStep::Roll, "roll_btn", kRolls) {}

  bool CanTut() const override;
};

/// Shows the drag from the first field slot to the second. Any drag on the board completes it.
class TutorialStep4 : public TutorialData {
 public:
  TutorialStep4() : TutorialData(TutorialStep::Merge) {}

  bool CanTut() const override;
  void OnSuccess() override;

 private:
  void Setup() override;
};

/// Saves the tutorial as finished, and starts the battle that has been waiting for that.
void FinishTutorial();

}  // namespace mergehold
