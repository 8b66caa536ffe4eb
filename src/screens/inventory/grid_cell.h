// One item or hero as a tile that can be tapped.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "game/economy/character_resource.h"

namespace mergehold {

class Image;
class Text;

using ResourcePtr = std::shared_ptr<Resource>;

/// What item cells and hero cells share. A template may leave out any picture, label or overlay.
template <class Element>
class GridCell : public Component, public ClickHandler {
 public:
  using Handler = std::function<void(const std::shared_ptr<Element>&)>;

  static void Describe(Fields<GridCell>& fields);

  /// Null leaves the last picture standing.
  virtual void SetupItem(std::shared_ptr<Element> shown);
  void SetData(std::shared_ptr<Element> shown, Handler handler);

  std::shared_ptr<Element> resource;
  /// Runs on a click with any button, unless the cell is empty.
  Handler OnRightClickEvent;

 protected:
  void OnCreate() override;

  Handle<Image> icon;
  Handle<Image> frame;
  Handle<Text> level;
  Handle<Text> amount;
  Handle<SceneObject> hide;

 private:
  /// `resource` is not null.
  virtual void Redraw() = 0;
  void OnPointerClick(const PointerEvent& event) override;
};

extern template class GridCell<ItemResource>;
extern template class GridCell<Resource>;

/// The template "Prefabs/item_cell".
class UIModuleInventoryItemView : public GridCell<ItemResource> {
  void Redraw() override;
};

/// The template "Prefabs/hero_cell".
class UIModuleInventoryCommonItemView : public GridCell<Resource> {
 protected:
  /// Null while the cell holds anything but a hero.
  const CharacterResource* Hero() const { return dynamic_cast<const CharacterResource*>(resource.get()); }

  virtual void SetLevel();
  virtual void SetActiveAmount() {}
  virtual void SetActiveIcon();
  virtual void SetActiveFrame();
  /// Marks the current hero.
  virtual void SetActiveHide();

 private:
  void Redraw() override;
};

}  // namespace mergehold
