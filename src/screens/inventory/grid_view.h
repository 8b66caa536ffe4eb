// The scrolling grids of items and of heroes: a recycling list of rows, each a recycling list of cells.
#pragma once

#include "engine/ui/recycling_list.h"
#include "screens/inventory/grid_cell.h"

namespace mergehold {

template <class Element>
struct GridRowData {
  float normalizedScrollPosition = 0;
  std::vector<std::shared_ptr<Element>> childData;
};

using InventoryItemContainer = GridRowData<ItemResource>;
using InventoryContainer = GridRowData<Resource>;

template <class Element>
class GridRow : public Component, public ListDelegate {
 public:
  static void Describe(Fields<GridRow>& fields);

  void SetData(std::shared_ptr<GridRowData<Element>> row, typename GridCell<Element>::Handler handler);

 private:
  void OnCreate() override;
  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  Component& GetCellView(RecyclingList& list, int dataIndex) override;
  /// A cell's object has this name, followed by its column.
  virtual std::string_view CellName() const = 0;

  Handle<RecyclingList> detailScroller;
  const Template* detailCellViewPrefab = nullptr;

  /// Shared with the grid, which may rebuild its rows before this one is refilled.
  std::shared_ptr<GridRowData<Element>> row_;
  typename GridCell<Element>::Handler handler_;
};

/// The rows' objects are named "row_0", "row_1" and so on. The last row is always empty.
template <class Element>
class GridView : public Component, public ListDelegate {
 public:
  static constexpr int COLUMN = 5;

  static void Describe(Fields<GridView>& fields);

  /// Builds the rows again. The list shows them at its next reload.
  void UpdateData();

  typename GridCell<Element>::Handler OnRightClickEvent;

 protected:
  virtual std::vector<std::shared_ptr<Element>> Elements() const = 0;
  virtual void OnCellClicked(const std::shared_ptr<Element>& element);

  /// Builds the rows, and shows them from the start.
  void Rebuild();

  Handle<RecyclingList> masterScroller;
  int columns_ = COLUMN;

 private:
  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  Component& GetCellView(RecyclingList& list, int dataIndex) override;

  const Template* masterCellViewPrefab = nullptr;
  /// Shown while there is nothing in the grid.
  Handle<SceneObject> emptyNote;

  std::vector<std::shared_ptr<GridRowData<Element>>> rows_;
};

extern template class GridRow<ItemResource>;
extern template class GridRow<Resource>;
extern template class GridView<ItemResource>;
extern template class GridView<Resource>;

class UIModuleInventoryMasterCellView : public GridRow<ItemResource> {
  std::string_view CellName() const override { return "UIModuleInventoryItemView"; }
};

class UIModuleInventoryCommonMasterCellView : public GridRow<Resource> {
  std::string_view CellName() const override { return "UIModuleInventoryCommonItemView"; }
};

/// The bag, as the template "Prefabs/item_grid". Every reload reads the bag afresh.
class UIModuleInventoryView : public GridView<ItemResource> {
 public:
  void InitData() { Rebuild(); }
  /// Returns to the start.
  void ReloadData() { Rebuild(); }
  /// Scrolls to the row above that item, or to the start when the bag lacks it.
  void ReloadDataWithInventoryId(int inventoryId);
  /// Stays where the player has scrolled to.
  void ReloadDataInPlace();

 private:
  std::vector<ItemPtr> Elements() const override;
};

/// The roster, as the template "Prefabs/hero_grid". It reloads after every click, so that the cells' marks
/// follow what the click did.
class UIModuleInventoryCommonView : public GridView<Resource> {
 public:
  /// Heroes who join later appear only after the next call.
  void InitData(int column);
  /// Redraws the cells and returns to the start.
  void ReloadData() { masterScroller->ReloadData(); }
  void SetColumn(int column);

 private:
  std::vector<ResourcePtr> Elements() const override { return heroes_; }
  void OnCellClicked(const ResourcePtr& hero) override;

  std::vector<ResourcePtr> heroes_;
};

}  // namespace mergehold
