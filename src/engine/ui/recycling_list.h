// A scrolling list of any length that keeps only the cells in view, and fills them again as they come round.
#pragma once

#include "engine/ui/scroll_view.h"

namespace mergehold {

class RecyclingList;
class Template;

class ListDelegate {
 public:
  virtual ~ListDelegate() = default;
  virtual int GetNumberOfCells() = 0;
  /// The cell's length along the list.
  virtual float GetCellViewSize(int dataIndex) = 0;
  /// Takes a cell with `list.TakeCell`, fills it and answers it.
  virtual Component& GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// Each cell gets a place as long as the delegate says and as broad as the list. The cell's own rectangle is
/// relative to that place: by default it stands in the middle, and with the anchor "fill" it fills it.
class RecyclingList : public ScrollView {
 public:
  static void Describe(Fields<RecyclingList>& fields);

  /// The list reloads by the end of the step, as it does whenever the number of cells changes.
  void SetDelegate(Handle<ListDelegate> delegate);
  /// Asks the delegate for everything again, and shows the list from a normalized position.
  void ReloadData(float position = 0);
  /// Brings that cell to the start of the view, or as near as the list's ends allow.
  void JumpToDataIndex(int dataIndex);

  /// For `GetCellView`: an active instance of the template, used before or new.
  SceneObject& TakeCell(const Template& source);
  template <class T>
  T& TakeCell(const Template& source) {
    return TakeCell(source).Require<T>();
  }

  /// The cell that shows that index; null while it is out of view.
  SceneObject* CellAt(int dataIndex) const;

  float spacing = 0;
  Insets padding;

 private:
  static constexpr int kNoIndex = -1;

  struct Place {
    Handle<SceneObject> holder;
    Handle<SceneObject> cell;
    const Template* source;
    int dataIndex = kNoIndex;
  };

  void Arrange() override;
  int CellCount() const;
  bool IsStale() const;
  void MeasureCells();
  void ShowCellsInView();
  void Fill(int dataIndex);
  void PutInPlace(SceneObject& holder, int dataIndex) const;
  /// Puts away every cell but those from `first` up to `end`.
  void ReleaseOutside(int first, int end);

  Handle<ListDelegate> delegate_;
  /// Where each cell begins and ends, from the content's start.
  std::vector<float> starts_, ends_;
  std::vector<Place> places_;
  bool stale_ = false;
  int filling_ = kNoIndex;  ///< The index that the delegate is being asked for.
};

}  // namespace mergehold
