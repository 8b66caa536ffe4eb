// A short row of views that follows a list of values.
#pragma once

#include "engine/assets/template.h"

namespace mergehold {

/// Views are made when they are first needed and kept for later showings. For a list that may grow long, use
/// a `RecyclingList`.
template <class View>
class ViewList {
 public:
  /// Shows one view for each item, in order, and hides the surplus. A missing view is built from `source`
  /// under `anchor`. `fill` takes the view, which is switched on by then, and its item.
  template <class Items, class Fill>
  void Show(const Template& source, SceneObject& anchor, const Items& items, Fill fill) {
    shown_ = 0;
    for (const auto& item : items) {
      if (shown_ == views_.size()) views_.emplace_back(&Instantiate<View>(source, &anchor));
      View& view = *views_[shown_++];
      view.Object().SetActive(true);
      fill(view, item);
    }
    for (size_t i = shown_; i < views_.size(); ++i) views_[i]->Object().SetActive(false);
  }

  /// Fills each view with its `SetData`.
  template <class Items>
  void Show(const Template& source, SceneObject& anchor, const Items& items) {
    Show(source, anchor, items, [](View& view, const auto& item) { view.SetData(item); });
  }

  /// The views of the last showing.
  std::span<const Handle<View>> Shown() const { return {views_.data(), shown_}; }

 private:
  std::vector<Handle<View>> views_;
  size_t shown_ = 0;
};

}  // namespace mergehold
