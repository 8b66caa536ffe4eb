/*
 * Drives a UIFrame through opening, closing, queueing and hiding windows and panels, and checks
 * what stays on screen, what was logged and whether input is still taken. The fixture defines one
 * template per kind of screen, and the frame loads them by id when a test asks for them. Open,
 * Back and ClickClose act and then wait for the animation to end, while tests about a running
 * animation call the frame directly and choose their own waits. Clicks go through the real
 * pointer, so they also prove that nothing covers the button.
 */
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/screen_query.h"
#include "framework/ui/panel_controller.h"
#include "framework/ui/screen_hooks.h"
#include "framework/ui/ui_frame.h"
#include "framework/ui/window_controller.h"
#include "framework_test.h"

namespace mergehold {
namespace {

struct Page : WindowProperties {
  explicit Page(int number = 0) : number(number) {}
  int number;
};

class PageWindow : public AWindowController<Page> {
 public:
  int shown = -1;

 private:
  void OnPropertiesSet() override {
    // The number is stored before the check, so a refused page still shows up in this field.
    shown = Properties().number;
    if (shown < 0) throw std::runtime_error("no such page");
  }
};

class PlainWindow : public AWindowController<> {};

class CoveringPanel : public APanelController<> {
  // This flag is what makes the first such panel emit fadeHomeOut and the last one to close emit
  // fadeHomeIn.
  void OnPropertiesSet() override { ImpactUiMain = true; }
};

class ScreensTest : public FrameworkTest {
 protected:
  ScreensTest() {
    Runtime::Get<ComponentTypes>().Add<PageWindow, PlainWindow, CoveringPanel>();
    Define("book", "window", "PageWindow");
    Define("a", "window", "PlainWindow");
    Define("b", "window", "PlainWindow");
    Define("queued", "window", "PlainWindow", R"({"windowQueuePriority": "Enqueue"})");
    Define("popup", "faded", "PlainWindow", R"({"isPopup": true})");
    Define("panel", "panel", "CoveringPanel");
    Define("urgent", "panel", "CoveringPanel", R"({"priority": "Prioritary"})");
  }

  static void Define(const std::string& id, std::string_view base, std::string_view controller,
                     std::string_view properties = "{}") {
    // The doubled braces are literal braces to fmt. The four single pairs take the id, the base
    // template, the controller and its properties, in that order. The properties must be a
    // complete JSON object, since they are pasted in as they are.
    constexpr std::string_view kScreen = R"({{"name": "{}", "extends": "Screens/{}",
        "{}": {{"animIn": "anim_in", "animOut": "anim_out", "buttonClose": "close_btn", "properties": {}}},
        "children": [{{"name": "close_btn", "rect": {{"size": 100}}, "Button": {{}}}}]}})";
    Assets().Define(id, fmt::format(kScreen, id, base, controller, properties));
  }

  // Half a second outlasts each slide and fade used here.
  void Settle() { Wait(0.5f); }
  void Open(const std::string& id, std::shared_ptr<IScreenProperties> properties = nullptr) {
    frame.OpenWindow(id, std::move(properties));
    Settle();
  }
  void Back() {
    frame.CloseCurrentWindow();
    Settle();
  }
  void ClickClose(const std::string& id) {
    // The point is empty when something else covers the button, as the popup does to the window
    // below it.
    const std::optional<Vec2> point = FindPointOn(*ObjectOf(id).Find("close_btn"));
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on without the click.
    ASSERT_TRUE(point) << id << " cannot be reached";
    Input::Current().MovePointer(*point);
    Input::Current().PressPointer();
    Input::Current().ReleasePointer();
    Settle();
  }

  // The screen must be registered by now, because the result of FindScreen is dereferenced at
  // once.
  SceneObject& ObjectOf(const std::string& id) { return frame.FindScreen(id)->Object(); }
  int PageShown() { return ObjectOf("book").Require<PageWindow>().shown; }
  bool TakesInput() { return frame.Object().Require<Canvas>().takesPointer; }
  /// The active screens, from back to front.
  std::vector<std::string> OnScreen() {
    std::vector<std::string> ids;
    for (const auto* screen : frame.Object().GetAllInChildren<AUIScreenController>()) {
      if (screen->Object().IsActive()) ids.push_back(screen->ScreenId);
    }
    return ids;
  }

  // Member initializers run before the constructor body, so the frame exists before the component
  // types and screen templates are added.
  UIFrame& frame = Instantiate<UIFrame>(Assets().Require<Template>(UIFrame::kTemplatePath));
};

TEST_F(ScreensTest, ClosingAWindowBringsBackThePreviousOneAsItWasLastShown) {
  Open("book", std::make_shared<Page>(1));
  Open("book", std::make_shared<Page>(2));
  Open("a");
  EXPECT_THAT(OnScreen(), ElementsAre("a"));
  Open("book", std::make_shared<Page>(3));
  // This closes page 3 and brings back "a". The history below it still holds page 2 and page 1 as
  // separate entries of the same window.
  Back();

  ClickClose("a");
  EXPECT_THAT(OnScreen(), ElementsAre("book"));
  // The controller last showed 3, so a 2 here proves that the history entry brought its own
  // properties back.
  EXPECT_EQ(PageShown(), 2);

  ClickClose("book");
  EXPECT_THAT(OnScreen(), ElementsAre("book")) << "a window with its own properties does not close itself";
  Back();
  // The first Back goes from page 2 to page 1, and this one closes page 1 and empties the history.
  Back();
  EXPECT_THAT(OnScreen(), ElementsAre());
  EXPECT_EQ(frame.GetCurrentWindow(), nullptr);
}

TEST_F(ScreensTest, QueuedWindowsComeBeforeTheHistory) {
  Open("a");
  Open("b");
  Open("queued");
  // The template of the popup sets no queue priority, so it has to come from these properties.
  Open("popup", std::make_shared<WindowProperties>(WindowPriority::Enqueue, true, true));
  // "b" is open when the queue fills. Closing it shows the queued screens in the order they were
  // asked for, and "a" returns from the history only when none is left.
  for (const std::string id : {"b", "queued", "popup", "a"}) {
    EXPECT_THAT(OnScreen(), ElementsAre(id));
    Back();
  }
  Open("queued");
  EXPECT_THAT(OnScreen(), ElementsAre("queued")) << "there was nothing to wait for";
}

TEST_F(ScreensTest, TheTemplatesSettingsHoldUnlessSuppressed) {
  // With false the template's settings hold and "a" is hidden when "b" opens. With true they are
  // suppressed, and "b" stays visible under "book".
  Open("a", std::make_shared<WindowProperties>(false));
  Open("b", std::make_shared<WindowProperties>(true));
  Open("book");
  EXPECT_THAT(OnScreen(), ElementsAre("b", "book"));
}

TEST_F(ScreensTest, APopupDarkensAndShieldsTheWindowBelow) {
  const SceneObject& darkening = *frame.Object().Find("darken");
  Open("a");
  Open("popup");
  EXPECT_THAT(OnScreen(), ElementsAre("a", "popup"));
  EXPECT_TRUE(darkening.IsActive());
  // The window below is still active, so only the pointer test shows that it is shielded.
  EXPECT_FALSE(FindPointOn(*ObjectOf("a").Find("close_btn")));

  ClickClose("popup");
  EXPECT_THAT(OnScreen(), ElementsAre("a"));
  EXPECT_FALSE(darkening.IsActive());
  EXPECT_TRUE(TakesInput());
}

TEST_F(ScreensTest, OnlyWindowsBlockInputAndOnlyWhileTheyMove) {
  frame.OpenWindow("a");
  Wait(0.2f);
  // The slide of a window takes longer than 0.2 s, so it is still running here.
  EXPECT_FALSE(TakesInput());
  Settle();
  EXPECT_TRUE(TakesInput());

  frame.OpenCurrentWindow();
  frame.ShowPanel("panel");
  // There is no wait before this check, so the panel is still fading in and must not have blocked
  // input.
  EXPECT_TRUE(TakesInput());

  Time::SetScale(0);
  Open("b");
  EXPECT_TRUE(TakesInput()) << "slides run while the game is paused";
}

TEST_F(ScreensTest, NoFailureLeavesInputBlocked) {
  Open("a");
  // SlideProperty is not a Page, so the request is refused before "a" is hidden.
  Open("book", std::make_shared<SlideProperty>());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Properties passed have wrong type! (")));
  EXPECT_THAT(OnScreen(), ElementsAre("a"));
  EXPECT_TRUE(TakesInput());

  // Here the type is right and the controller itself throws from OnPropertiesSet.
  Open("book", std::make_shared<Page>(-1));
  EXPECT_THAT(TakeErrors(), ElementsAre("no such page"));
  EXPECT_TRUE(TakesInput());

  // Open would wait until the slide is over; the direct call lets the object be destroyed in the
  // middle of it.
  frame.OpenWindow("b");
  ObjectOf("b").Destroy();
  Settle();
  EXPECT_FALSE(frame.IsScreenRegistered("b"));
  EXPECT_TRUE(TakesInput());
}

TEST_F(ScreensTest, AnInterruptedSlideEndsAtTheRestPosition) {
  frame.OpenWindow("a");
  // A window enters from the right, one full width away, and leaves to the left, which is why x is
  // below zero once the close has taken over.
  EXPECT_EQ(ObjectOf("a").LocalPosition().x, frame.Object().Size().x);
  Wait(0.1f);
  frame.CloseCurrentWindow();
  Wait(0.1f);
  EXPECT_LT(ObjectOf("a").LocalPosition().x, 0);
  Settle();
  EXPECT_FALSE(frame.FindScreen("a")->IsVisible());
  EXPECT_EQ(ObjectOf("a").LocalPosition(), Vec3(0));
  EXPECT_TRUE(TakesInput());

  frame.FindScreen("a")->OnChangePositionInOutInMainMenu();
  frame.OpenWindow("a");
  // The call above swaps the side, so the window now enters from the left.
  EXPECT_EQ(ObjectOf("a").LocalPosition().x, -frame.Object().Size().x);
  frame.HideAll(false);
  Settle();
  EXPECT_FALSE(frame.FindScreen("a")->IsVisible());
  EXPECT_EQ(ObjectOf("a").LocalPosition(), Vec3(0));
}

TEST_F(ScreensTest, APanelIsOpenFromTheEndOfOneFadeToTheEndOfTheNext) {
  frame.ShowPanel("panel");
  // The reference stays bound to the component, so each later check reads the current alpha.
  const float& alpha = ObjectOf("panel").Require<CanvasGroup>().alpha;
  Wait(0.05f);
  // A linear fade in of 0.15 s is one third done after 0.05 s.
  EXPECT_NEAR(alpha, 1.0f / 3, 0.01f);
  EXPECT_FALSE(frame.IsPanelOpen("panel"));
  Settle();

  frame.HidePanel("panel");
  Wait(0.1f);
  // A linear fade out of 0.12 s has one sixth left after 0.1 s.
  EXPECT_NEAR(alpha, 1.0f / 6, 0.01f);
  EXPECT_TRUE(frame.IsPanelOpen("panel"));
  Settle();
  EXPECT_FALSE(frame.IsPanelOpen("panel"));
  // The alpha is back at 1 while the panel is hidden, so it does not tell whether a panel is open.
  EXPECT_EQ(alpha, 1);
}

TEST_F(ScreensTest, HidingAPanelAgainDoesNotEndItsNextShowing) {
  // The short pause puts the second HidePanel inside a fade, the long one after its end. In
  // neither case may a leftover hide close the panel that is shown next.
  for (const float pause : {0.05f, 0.5f}) {
    frame.ShowPanel("panel");
    frame.HidePanel("panel");
    Wait(pause);
    frame.HidePanel("panel");
    frame.ShowPanel("panel");
    Settle();
    EXPECT_TRUE(frame.IsPanelOpen("panel")) << pause;
  }
}

TEST_F(ScreensTest, PanelsStackByPriorityAndFadeTheHomeScreenOnce) {
  std::string heard;
  ScreenHooks& hooks = ScreenHooks::Current();
  hooks.playOpenSound.Connect(&owner, [&] { heard += "open "; });
  hooks.playCloseSound.Connect(&owner, [&] { heard += "close "; });
  hooks.fadeHomeOut.Connect(&owner, [&] { heard += "cover "; });
  hooks.fadeHomeIn.Connect(&owner, [&] { heard += "uncover "; });

  frame.ShowPanel("urgent");
  frame.ShowPanel("panel");
  Open("a");
  EXPECT_THAT(OnScreen(), ElementsAre("a", "panel", "urgent"));
  ClickClose("urgent");
  // The panel is already closed, so this must add neither a sound nor a change to the running
  // count.
  frame.HidePanel("urgent");
  ClickClose("panel");
  // "urgent" gives "open cover", "panel" and "a" one "open" each. Closing "urgent" gives only
  // "close", as "panel" still covers the home screen; closing "panel" gives "close uncover".
  EXPECT_EQ(heard, "open cover open open close close uncover ");
  EXPECT_EQ(frame.GetPanelRunningCount(), 0);
}

TEST_F(ScreensTest, RefusalsAreLoggedAndChangeNothing) {
  Assets().Define("bare", R"({"name": "bare"})");
  // Opening "b" first leaves it registered but hidden behind "a", which the Close and
  // RegisterScreen cases need.
  Open("b");
  Open("a");
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { frame.Close("b"); },
       "[WindowUILayer] Hide requested on WindowId b but that's not the currently open one (a)! Ignoring "
       "request."},
      {[&] { frame.HidePanel("a"); },
       "[AUILayerController] Could not hide Screen ID a as it is not registered to this layer!"},
      {[&] { frame.ShowScreen("book"); },
       "Tried to open Screen id book but it's not registered as Window or Panel!"},
      {[&] { frame.OpenWindow("panel"); },
       "[AUILayerController] Screen ID panel not registered to this layer!"},
      {[&] { frame.ShowPanel("queued", PanelProperties()); },
       "[AUILayerController] Screen ID queued not registered!"},
      {[&] { frame.RegisterScreen("a", *frame.FindScreen("b"), nullptr); },
       "[AUILayerController] Screen controller already registered for id: a"},
      {[&] { frame.ShowPanel("bare"); },
       "[UIConfig] Screen doesn't contain a ScreenController! Skipping bare"},
  };
  for (const auto& [request, message] : cases) {
    request();
    Settle();
    // Contains lets a request log further errors besides the expected one.
    EXPECT_THAT(TakeErrors(), testing::Contains(message));
    EXPECT_THAT(OnScreen(), ElementsAre("a")) << message;
  }
  // An id without a template is not logged like the cases above but thrown to the caller.
  EXPECT_THROW(frame.OpenWindow("missing"), DataError);
}

}  // namespace
}  // namespace mergehold
