/*
 * Drives a recycling list with a simulated pointer and checks which cells exist and where the
 * offset comes to rest. The fixture shows one list in mid-canvas and adds its Cells delegate to
 * the same object. Tests change the delegate's counts, then step or reload so that the list asks
 * for cells again.
 */
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui_test.h"

namespace mergehold {
namespace {

using testing::ElementsAre;

/// Serves cells of 100 units. A cell that is a list itself gets `innerCount` cells of its own.
class Cells : public Component, public ListDelegate {
 public:
  int GetNumberOfCells() override { return count; }
  float GetCellViewSize(int) override { return 100; }
  Component& GetCellView(RecyclingList& list, int dataIndex) override {
    EXPECT_LT(dataIndex, count);
    SceneObject& cell = list.TakeCell(Assets().Require<Template>(innerCount ? "Test/row" : "Test/cell"));
    if (innerCount) {
      // A cell may already carry its delegate, so it is looked up before one is added. The inner
      // delegate keeps innerCount at 0, which ends the nesting after one level.
      Cells& inner = cell.GetOrAdd<Cells>();
      inner.count = innerCount;
      cell.Require<RecyclingList>().SetDelegate(&inner);
    }
    return *cell.Components().front();
  }

  int count = 1000, innerCount = 0;
};

/// A list of 300x300 in the middle of the canvas.
class Scrolling : public UiTest {
 protected:
  Scrolling() {
    Assets().Define("Test/cell", R"({"rect": {"anchor": "fill"}, "Button": {}})");
    Assets().Define("Test/row", R"({"extends": "Styles/list_row"})");
    list.SetDelegate(&cells);
  }

  // Must stay above cells, whose initializer adds to this list's object.
  RecyclingList& list = Show(R"({"extends": "Styles/list", "rect": {"anchor": "centre", "size": 300}})")
                            .Require<RecyclingList>();
  Cells& cells = list.Object().Add<Cells>();
};

TEST_F(Scrolling, OnlyTheCellsInViewExist) {
  list.spacing = 10;
  list.padding = {20, 5, 0, 5};
  for (int index = 0; index <= 500; index += 50) list.JumpToDataIndex(index);
  // Cells begin every 110 units: 500 has its top at 145, 501 at 35 and 502 at -75, while 503 at
  // -185 would lie below the list's edge at -150.
  EXPECT_THAT(Box(*list.CellAt(500)), ElementsAre(-130, 45, 150, 145));
  EXPECT_EQ(list.CellAt(503), nullptr);
  EXPECT_EQ(list.Content().Children().size(), 3u);

  list.ReloadData(1);
  EXPECT_THAT(Box(*list.CellAt(999)), ElementsAre(-130, -145, 150, -45));
  // The list must notice the new count without a reload. Two cells need 220 of its 300 units, so
  // nothing is left to scroll.
  cells.count = 2;
  Step();
  EXPECT_THAT(Box(*list.CellAt(0)), ElementsAre(-130, 45, 150, 145));
  EXPECT_FALSE(list.Object().Find("indicator")->IsActive());
}

TEST_F(Scrolling, ATapClicksACellAndASwipeScrollsAndCoasts) {
  Step();
  int clicks = 0, drags = 0;
  float position = 0;
  list.CellAt(1)->Require<Button>().clicked.Connect(&list, [&] { ++clicks; });
  list.dragEnded.Connect(&list, [&] { ++drags; });
  list.scrolled.Connect(&list, [&](float now) { position = now; });
  Click({0, 0});
  Drag({0, 0}, {0, 60});
  Wait(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drags, 1);
  EXPECT_NEAR(list.Offset(), 60, 0.1);

  PressAt({0, 0});
  // Let go while still moving, unlike Drag, so coasting carries the 90 units past 400.
  for (float y : {30, 60, 90}) MoveTo({0, y});
  Release();
  Wait(3);
  EXPECT_GT(list.Offset(), 400);
  EXPECT_FLOAT_EQ(position, list.NormalizedPosition());
}

TEST_F(Scrolling, TheEdgeDecidesWhatAPullPastTheStartDoes) {
  const std::tuple<ScrollEdge, bool, float> cases[] = {
      {ScrollEdge::Elastic, true, 0}, {ScrollEdge::Clamped, false, 0}, {ScrollEdge::Free, true, -100}};
  for (const auto& [edge, gives, rest] : cases) {
    list.edge = edge;
    list.ReloadData();
    // At the start already, so this pulls 100 units beyond it.
    Drag({0, 100}, {0, 0});
    EXPECT_EQ(list.Offset() < -10, gives);
    Wait(1);
    EXPECT_NEAR(list.Offset(), rest, 0.01);
  }
}

TEST_F(Scrolling, ARowTakesOnlyWhatItCanUseAndPassesTheRestOutward) {
  cells.innerCount = 10;
  Step();
  auto& row = list.CellAt(1)->Require<RecyclingList>();
  EXPECT_THAT(Box(*row.CellAt(2)), ElementsAre(50, -50, 150, 50));
  // Mostly sideways, so the row takes the 80 and the list none of the 10. The next drag is mostly
  // upright and moves the list alone.
  Drag({0, 0}, {-80, 10});
  Drag({0, 0}, {10, 40});
  EXPECT_NEAR(row.Offset(), 80, 0.1);
  EXPECT_NEAR(list.Offset(), 40, 0.1);

  // Two inner cells fill 200 of 300 units, so the row has no use for the wheel.
  cells.innerCount = 2;
  list.ReloadData();
  Step();
  Input::Current().TurnWheel(-2);
  Wait(1);
  EXPECT_NEAR(list.Offset(), 300, 0.1);
}

}  // namespace
}  // namespace mergehold
