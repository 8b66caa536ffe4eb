/*
 * Measures every cell of the delegate's list but keeps instances only for those in view.
 * `MeasureCells` turns the lengths into `starts_` and `ends_`, and `ShowCellsInView` searches
 * these for the visible range, releases the places outside it and has `Fill` ask the delegate for
 * what is lacking. The delegate calls back into `TakeCell`, which reuses a released place of the
 * same template or makes a new one. `filling_` marks that callback: `TakeCell` requires it, while
 * reloading and jumping hold back during it.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>

#include "engine/assets/template.h"

namespace mergehold {

void RecyclingList::Describe(Fields<RecyclingList>& fields) {
  fields.Inherit<ScrollView>();
  fields.Optional("spacing", &RecyclingList::spacing);
  fields.Optional("padding", &RecyclingList::padding);
}

void RecyclingList::SetDelegate(Handle<ListDelegate> delegate) {
  delegate_ = delegate;
  stale_ = true;
}

void RecyclingList::ReloadData(float position) {
  stale_ = true;
  // Measuring now would release places while `ShowCellsInView` is still filling them. `stale_`
  // stays set, so a later `Arrange` does the work.
  if (filling_ != kNoIndex) return;
  MeasureCells();
  SetNormalizedPosition(position);
  ShowCellsInView();
}

void RecyclingList::JumpToDataIndex(int dataIndex) {
  if (filling_ != kNoIndex) return;
  if (IsStale()) MeasureCells();
  if (starts_.empty()) return;
  // Offsets leave out the leading padding, so index 0 gives offset 0. With padding 10, cells of 50
  // and spacing 5, cell 2 starts at 120 and the offset is 110.
  SetOffset(starts_[std::clamp(dataIndex, 0, static_cast<int>(starts_.size()) - 1)] - starts_.front());
  ShowCellsInView();
}

SceneObject& RecyclingList::TakeCell(const Template& source) {
  if (filling_ == kNoIndex) throw std::logic_error("a cell can only be taken within GetCellView");
  auto place = std::ranges::find_if(
      places_, [&](const Place& used) { return used.dataIndex == kNoIndex && used.source == &source; });
  if (place == places_.end()) {
    SceneObject& holder = Content().AddChild("place");
    // Switched off before the cell is made, so that a new cell becomes active only once its holder
    // is in place.
    holder.SetActive(false);
    place = places_.insert(places_.end(), {&holder, &Instantiate(source, &holder), &source});
  }
  place->dataIndex = filling_;
  PutInPlace(*place->holder, filling_);
  place->holder->SetActive(true);
  return *place->cell;
}

SceneObject* RecyclingList::CellAt(int dataIndex) const {
  const auto place = std::ranges::find(places_, dataIndex, &Place::dataIndex);
  return place == places_.end() ? nullptr : place->cell.Get();
}

void RecyclingList::Arrange() {
  if (IsStale()) {
    MeasureCells();
    // The offset is set again because the content may now be shorter than it was.
    SetOffset(Offset());
  }
  ScrollView::Arrange();
  ShowCellsInView();
}

int RecyclingList::CellCount() const { return delegate_ ? std::max(delegate_->GetNumberOfCells(), 0) : 0; }

// A changed count is noticed without a call; new lengths or contents under the same count need
// `ReloadData`.
bool RecyclingList::IsStale() const { return stale_ || CellCount() != static_cast<int>(starts_.size()); }

void RecyclingList::MeasureCells() {
  stale_ = false;
  // An empty range releases every place, since their indices belong to the old data.
  ReleaseOutside(0, 0);
  starts_.clear();
  ends_.clear();
  float next = Vec2(padding.left, padding.top)[Along()];
  for (int i = 0, count = CellCount(); i < count; ++i) {
    const float end = next + delegate_->GetCellViewSize(i);
    starts_.push_back(next);
    ends_.push_back(end);
    next = end + spacing;
  }
  Vec2 size = Content().Size();
  size[Along()] = ends_.empty() ? 0 : ends_.back() + Vec2(padding.right, padding.bottom)[Along()];
  Content().SetSize(size);
}

void RecyclingList::ShowCellsInView() {
  if (!IsEnabled()) return;
  const float viewStart = Offset(), viewEnd = viewStart + Object().Size()[Along()];
  // The first cell that ends after the view's start, up to the first that starts at or past its
  // end. With cells of 100, no padding or spacing and a view from 150 to 350, that is cells 1 to
  // 3. The searches need ascending arrays, so no length plus spacing may be negative.
  const auto first = static_cast<int>(std::ranges::upper_bound(ends_, viewStart) - ends_.begin());
  const auto end = static_cast<int>(std::ranges::lower_bound(starts_, viewEnd) - starts_.begin());
  // Done before filling, so that cells leaving the view can serve those entering it in the same
  // pass.
  ReleaseOutside(first, end);

  bool anyNew = false;
  for (int i = first; i < end; ++i) {
    if (CellAt(i)) continue;
    Fill(i);
    anyNew = true;
  }
  if (!anyNew) return;
  // The tree keeps the data's order, which is also the drawing order of cells that overlap.
  std::ranges::stable_sort(places_, {}, &Place::dataIndex);
  // Released places carry -1 and so sort first, behind the cells in view.
  for (const Place& place : places_) place.holder->BringToFront();
}

void RecyclingList::Fill(int dataIndex) {
  filling_ = dataIndex;
  Guarded([&] {
    const SceneObject& cell = delegate_->GetCellView(*this, dataIndex).Object();
    // `CellAt` is null when the delegate took no cell, so answering a component from elsewhere
    // fails as well.
    if (&cell != CellAt(dataIndex)) throw std::logic_error("GetCellView must answer the cell that it took");
  });
  filling_ = kNoIndex;
}

void RecyclingList::PutInPlace(SceneObject& holder, int dataIndex) const {
  const int along = Along(), across = 1 - along;
  const Vec2 before(padding.left, padding.top), after(padding.right, padding.bottom);
  // Across the list this is an offset from the content's breadth, so paddings of 8 and 12 give
  // -20; along it, the cell's measured length replaces it.
  Vec2 size = -before - after;
  size[along] = ends_[dataIndex] - starts_[dataIndex];
  holder.SetAnchors(StartEdge());
  holder.SetSizeOffset(size);
  MoveCorner(holder, along, starts_[dataIndex]);
  MoveCorner(holder, across, before[across]);
}

void RecyclingList::ReleaseOutside(int first, int end) {
  for (Place& place : places_) {
    if (place.dataIndex >= first && place.dataIndex < end) continue;
    place.dataIndex = kNoIndex;
    place.holder->SetActive(false);
  }
}

}  // namespace mergehold
