/*
 * Drives the pointer and the keyboard through the input system and checks which objects react.
 * Slots carry a Listener that writes each event to a shared list, which shows the order of
 * hovering, clicking, dragging and dropping. Buttons count their clicks instead. Positions are in
 * canvas units from the middle of the view. The pointer stays where the last gesture left it, so
 * the events of one gesture depend on the one before.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_query.h"
#include "engine/ui/text_input.h"
#include "engine/ui_test.h"

namespace mergehold {
namespace {

using testing::ElementsAre;

/// Writes down what it hears.
class Listener : public Component,
                 public HoverHandler,
                 public ClickHandler,
                 public DragHandler,
                 public DropHandler {
 public:
  explicit Listener(std::vector<std::string>& heard) : heard_(heard) {}

 private:
  void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
  void OnPointerExit(const PointerEvent&) override { Note("exit"); }
  void OnPointerClick(const PointerEvent&) override { Note("click"); }
  void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
  void OnDrag(const PointerEvent&) override { Note("drag"); }
  void OnEndDrag(const PointerEvent&) override { Note("end"); }
  void OnDrop(const PointerEvent&) override { Note("drop"); }
  void Note(const char* event) { heard_.push_back(Object().Name() + " " + event); }

  std::vector<std::string>& heard_;
};

class Pointer : public UiTest {
 protected:
  /// A slot in the world, 108 canvas units square, that catches the pointer by a child.
  SceneObject& AddSlot(std::string name, float x) {
    SceneObject& slot = Build(R"({"children": [{"name": "pad", "rect": {"size": 1}, "HitArea": {}}]})");
    slot.SetName(std::move(name));
    slot.SetLocalPosition(Vec2(x / 108, 0));
    // The Listener sits on the slot while the HitArea is on its child, so events have to travel
    // from the child up to the parent.
    slot.Add<Listener>(heard);
    return slot;
  }

  Button& AddButton() {
    auto& button = Show(R"({"name": "ok", "extends": "Styles/primary_button"})").Require<Button>();
    // The button owns the connection, which therefore ends with it.
    button.clicked.Connect(&button, [this] { ++clicks; });
    return button;
  }

  std::vector<std::string> heard;
  int clicks = 0;
};

TEST_F(Pointer, AShortMoveClicksAndALongOneDragsAndDropsBeforeItEnds) {
  AddSlot("a", 0);
  AddSlot("b", 300);
  // The distance at which a press turns into a drag lies between 13 and 15 units.
  Drag({0, 0}, {13, 0});
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a enter", "a click"));
  Drag({0, 0}, {15, 0});
  // There is no enter this time, as the pointer was still over a. The slot reaches 54 units to
  // each side, so after 15 the drop lands on a itself.
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a begin", "a drag", "a drop", "a end"));
  Drag({0, 0}, {300, 0});
  // b reaches from 246 to 354. It hears the drop but no click, because the press was on a, and a
  // hears the end only after the drop.
  EXPECT_THAT(heard, ElementsAre("a begin", "a exit", "b enter", "a drag", "b drop", "a end"));
}

TEST_F(Pointer, ADragDiesWithItsObject) {
  AddSlot("b", 300);
  for (const bool destroyed : {false, true}) {
    SceneObject& slot = AddSlot("a", 0);
    PressAt({0, 0});
    // 30 units are enough to begin the drag, so the slot vanishes in the middle of one.
    MoveTo({30, 0});
    destroyed ? slot.Destroy() : slot.SetActive(false);
    Step();
    heard.clear();
    MoveTo({300, 0});
    Release();
    // b is only hovered over: with its source gone, the drag brings neither a drop nor an end.
    EXPECT_THAT(heard, ElementsAre("b enter"));
  }
}

TEST_F(Pointer, AButtonNeedsALeftPressAndReleaseOnItself) {
  Button& button = AddButton();
  Drag({0, 0}, {500, 0});
  Drag({500, 0}, {0, 0});
  Click({0, 0}, PointerButton::Right);
  EXPECT_EQ(clicks, 0);
  // The release is still on the button, so it counts as a click although the move was long enough
  // for a drag.
  Drag({0, 0}, {60, 0});
  EXPECT_EQ(clicks, 1);

  button.SetInteractable(false);
  Click({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ClickableObjects().empty());
  Draw();
  EXPECT_EQ(button.Object().Require<Image>().substitute, Assets().Load<Sprite>("Ui/button_grey"));
}

TEST_F(Pointer, APressedButtonIsDrawnSmallerButKeepsItsPlace) {
  const Button& button = AddButton();
  const auto box = Box(button.Object());
  const float restingLeft = Draw().Quads()[0][0].position.x;
  PressAt({0, 0});
  Wait(0.2f);
  // The drawn left edge moves inwards while the Box stays the same, so a press near the edge does
  // not slip off the shrinking button.
  EXPECT_GT(Draw().Quads()[0][0].position.x, restingLeft + 2);
  EXPECT_EQ(Box(button.Object()), box);
}

TEST_F(Pointer, CoversClipsAndSwitchesKeepItFromAButton) {
  SceneObject& button = AddButton().Object();
  // Resets the count with each try, so that the checks do not depend on one another.
  const auto reached = [&] {
    Click({0, 0});
    return std::exchange(clicks, 0) == 1;
  };
  SceneObject& backdrop = Show(R"({"extends": "Styles/backdrop", "CanvasGroup": {}})");
  EXPECT_FALSE(reached());
  EXPECT_FALSE(FindPointOn(button));
  backdrop.Require<CanvasGroup>().takesPointer = false;
  EXPECT_TRUE(reached());
  EXPECT_THAT(ClickableObjects(), ElementsAre(&button));

  canvas->Require<Canvas>().takesPointer = false;
  EXPECT_FALSE(reached());
  canvas->Require<Canvas>().takesPointer = true;

  // The clip reaches from x = 100 to 300 while the button keeps its place in the middle. The click
  // at 0 is cut off, but the button's right end shows within the clip and can still be hit.
  button.SetParentKeepingWorld(&Show(R"({"rect": {"at": [200, 0], "size": 200}, "Clip": {}})"));
  EXPECT_FALSE(reached());
  EXPECT_EQ(HitTest(FindPointOn(button).value()), &button);
}

TEST_F(Pointer, ATapWithinOneStepCanBePolledForThatStep) {
  AddButton();
  Input& input = Input::Current();
  // All three calls come before the step, so a press and its release are both seen in it while the
  // button is already up.
  input.MovePointer(Pixel({0, 0}));
  input.PressPointer();
  input.ReleasePointer();
  Step();
  EXPECT_TRUE(input.WentDown() && input.WentUp() && !input.IsDown() && input.IsPointerOverInterface());
  EXPECT_EQ(clicks, 1);
  // One step later the events of the tap are gone.
  MoveTo({500, 0});
  EXPECT_FALSE(input.WentDown() || input.WentUp() || input.IsPointerOverInterface());
}

TEST_F(Pointer, ATextFieldTakesWholeCharactersWhileItHasTheKeyboard) {
  auto& field =
      Show(R"({"extends": "Styles/text_input", "TextInput": {"characterLimit": 4}})").Require<TextInput>();
  const auto type = [&](std::string text) {
    Input::Current().TypeText(std::move(text));
    Step();
    return field.GetText();
  };
  EXPECT_EQ(type("no"), "");
  Click({0, 0});
  // The line break and the stray byte are dropped. The limit counts characters, not bytes: four
  // fit, with 9 bytes in UTF-8, and the fifth is cut off.
  EXPECT_EQ(type("a\n\xffя日本語"), "aя日本");
  EXPECT_FALSE(field.Object().Find("placeholder")->IsActive());
  Input::Current().PressKey(EditKey::Backspace);
  // Typing nothing just runs the step. Backspace removes the whole last character, which has three
  // bytes.
  EXPECT_EQ(type(""), "aя日");
  // A click outside the field takes the keyboard away from it.
  Click({0, 300});
  EXPECT_EQ(type("x"), "aя日");
}

}  // namespace
}  // namespace mergehold
