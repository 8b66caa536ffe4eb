/*
 * Cuts a list of elements into rows and feeds them to nested recycling lists. Rebuild makes the
 * rows and reloads the outer list, which asks GetCellView for each row view it needs; that view
 * reloads its own list, which asks for cells in the same way. A click travels back from the cell
 * through the handler made in GridView's GetCellView to OnCellClicked, and from there to
 * OnRightClickEvent.
 */
#include "screens/inventory/grid_view.h"

#include "engine/assets/template.h"
#include "game/player/player_character.h"
#include "game/player/player_inventory.h"

namespace mergehold {
namespace {

constexpr float kRowHeight = 177;
constexpr float kCellWidth = 155;

}  // namespace

template <class Element>
void GridRow<Element>::Describe(Fields<GridRow>& fields) {
  fields.Required("detailScroller", &GridRow::detailScroller);
  fields.Required("detailCellViewPrefab", &GridRow::detailCellViewPrefab);
}

template <class Element>
void GridRow<Element>::OnCreate() {
  // The position is kept in the row's data, not in this view, so a row that scrolls out and comes
  // back in another view resumes where it was. There is no row before the first SetData.
  detailScroller->scrolled.Connect(this, [this](float position) {
    if (row_) row_->normalizedScrollPosition = position;
  });
}

template <class Element>
void GridRow<Element>::SetData(std::shared_ptr<GridRowData<Element>> row,
                               typename GridCell<Element>::Handler handler) {
  // Both are stored before the reload, because the list calls back into this object for the number
  // of cells and their contents. The row must not be null.
  row_ = std::move(row);
  handler_ = std::move(handler);
  detailScroller->SetDelegate(this);
  detailScroller->ReloadData(row_->normalizedScrollPosition);
}

template <class Element>
int GridRow<Element>::GetNumberOfCells() {
  return static_cast<int>(row_->childData.size());
}

template <class Element>
float GridRow<Element>::GetCellViewSize(int) {
  return kCellWidth;
}

template <class Element>
Component& GridRow<Element>::GetCellView(RecyclingList& list, int dataIndex) {
  // Asks for the base type, so the template may hold any cell class for this element.
  auto& cell = list.TakeCell<GridCell<Element>>(*detailCellViewPrefab);
  cell.Object().SetName(fmt::format("{}{}", CellName(), dataIndex));
  cell.SetData(row_->childData.at(dataIndex), handler_);
  return cell;
}

template <class Element>
void GridView<Element>::Describe(Fields<GridView>& fields) {
  fields.Required("masterScroller", &GridView::masterScroller);
  fields.Required("masterCellViewPrefab", &GridView::masterCellViewPrefab);
  fields.Optional("emptyNote", &GridView::emptyNote);
}

template <class Element>
void GridView<Element>::UpdateData() {
  const std::vector<std::shared_ptr<Element>> elements = Elements();
  rows_.clear();
  for (size_t i = 0; i < elements.size(); ++i) {
    // With 5 columns, 12 elements start rows at 0, 5 and 10, which hold 5, 5 and 2 cells. Index 0
    // always starts a row, so back() is valid below. The column count must not be zero.
    if (i % columns_ == 0) rows_.push_back(std::make_shared<GridRowData<Element>>());
    rows_.back()->childData.push_back(elements[i]);
  }
  // The empty row leaves one row's height of space below the last elements, so the 12 elements
  // above make four rows.
  rows_.push_back(std::make_shared<GridRowData<Element>>());
  // Tests the elements, because the rows are never empty here.
  if (emptyNote) emptyNote->SetActive(elements.empty());
}

template <class Element>
void GridView<Element>::Rebuild() {
  UpdateData();
  masterScroller->SetDelegate(this);
  masterScroller->ReloadData();
}

template <class Element>
void GridView<Element>::OnCellClicked(const std::shared_ptr<Element>& element) {
  if (OnRightClickEvent) OnRightClickEvent(element);
}

template <class Element>
int GridView<Element>::GetNumberOfCells() {
  return static_cast<int>(rows_.size());
}

template <class Element>
float GridView<Element>::GetCellViewSize(int) {
  return kRowHeight;
}

template <class Element>
Component& GridView<Element>::GetCellView(RecyclingList& list, int dataIndex) {
  auto& row = list.TakeCell<GridRow<Element>>(*masterCellViewPrefab);
  row.Object().SetName(fmt::format("row_{}", dataIndex));
  // Goes through the virtual OnCellClicked rather than straight to the callback, so a grid can add
  // its own step to a click.
  row.SetData(rows_.at(dataIndex), [grid = Handle<GridView>(this)](const std::shared_ptr<Element>& element) {
    grid->OnCellClicked(element);
  });
  return row;
}

template class GridRow<ItemResource>;
template class GridRow<Resource>;
template class GridView<ItemResource>;
template class GridView<Resource>;

std::vector<ItemPtr> UIModuleInventoryView::Elements() const {
  return DataPlayer::GetModule<PlayerInventory>().GetItemResources();
}

void UIModuleInventoryView::ReloadDataWithInventoryId(int inventoryId) {
  Rebuild();
  const std::vector<ItemPtr> items = Elements();
  const auto item = std::ranges::find(items, inventoryId, &ItemResource::inventoryId);
  // With 5 columns the item at index 12 is in row 2, so the list jumps to row 1. For row 0 the max
  // below keeps the target from becoming -1.
  const int row = item == items.end() ? 0 : static_cast<int>(item - items.begin()) / columns_;
  masterScroller->JumpToDataIndex(std::max(row - 1, 0));
}

void UIModuleInventoryView::ReloadDataInPlace() {
  // Read before the rebuild, which goes back to the start.
  const float offset = masterScroller->Offset();
  Rebuild();
  masterScroller->SetOffset(offset);
}

void UIModuleInventoryCommonView::InitData(int column) {
  // A bad column count throws here, before the roster is replaced. The heroes must be stored
  // before Rebuild, which reads them through Elements.
  SetColumn(column);
  heroes_ = DataPlayer::GetModule<PlayerCharacter>().GetAllCharacterList();
  Rebuild();
}

void UIModuleInventoryCommonView::SetColumn(int column) {
  // UpdateData divides by this number, so zero must not get through.
  if (column < 1) throw std::invalid_argument("a grid needs at least one column");
  columns_ = column;
}

void UIModuleInventoryCommonView::OnCellClicked(const ResourcePtr& hero) {
  // The callback runs first, so if it changes the current hero, the reload already draws the new
  // mark.
  GridView::OnCellClicked(hero);
  ReloadData();
}

}  // namespace mergehold
