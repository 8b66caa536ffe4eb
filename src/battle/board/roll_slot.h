// The places of the merge board: a slot, the sell bin and a row of slots.
#pragma once

#include "battle/characters/ally.h"
#include "engine/ui/pointer_events.h"

namespace mergehold {

class RollSlot;

/// The pointer events of a slot, which its row passes on.
struct SlotEvents {
  Signal<RollSlot&> OnPointerEnterEvent, OnRightClickEvent;
  Signal<RollSlot&> OnBeginDragEvent, OnDragEvent, OnEndDragEvent, OnDropEvent;
};

/// Holds at most one hero. Keeping the field list and the auras in step is the board controller's business.
class RollSlot : public Component,
                 public SlotEvents,
                 public HoverHandler,
                 public ClickHandler,
                 public DragHandler,
                 public DropHandler {
 public:
  /// The sorting order of the first field slot's hero.
  static constexpr int kHeroLayer = 2;

  static void Describe(Fields<RollSlot>& fields);

  /// Null when the slot is empty, also once its hero has gone back to the pool.
  Ally* GetAlly() const { return ally_.Get(); }
  /// Stands the hero on the slot and shows it; null empties the slot.
  void SetAlly(Ally* ally);
  /// Stands a star-1 hero from the pool on the slot. Null, with nothing changed, when no hero has that id.
  Ally* Summon(int heroId);
  void SetLayer(bool isInGame, int layer = kHeroLayer);

  bool CanMerge(const RollSlot* dragSlot) const;
  /// Raises this slot's hero by a star. The caller disposes of the dragged one.
  bool Merge(const RollSlot* dragSlot);
  /// Takes the dragged hero into this empty slot. The caller empties `dragSlot`.
  bool Swap(const RollSlot& dragSlot);
  /// Exchanges the heroes of two occupied slots.
  bool SwapHero(RollSlot& dragSlot);

  /// Marks what dropping the hero of `dragSlot` here would do; null takes the marks away.
  void ShowHint(const RollSlot* dragSlot);
  bool IsDragging() const { return isDragging_; }

  /// The index within the row.
  int ID = 0;
  Signal<RollSlot&> OnPointerExitEvent;

 private:
  virtual bool TakesHeroes() const { return true; }

  void OnDisable() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent&) override { OnDragEvent.Emit(*this); }
  void OnEndDrag(const PointerEvent&) override;
  void OnDrop(const PointerEvent&) override { OnDropEvent.Emit(*this); }

  Handle<SceneObject> mergeHint, moveHint;

  ThisUse<Ally> ally_;
  bool isPointerOver_ = false;
  bool isDragging_ = false;
};

class SellRollSlot : public RollSlot {
  bool TakesHeroes() const override { return false; }
};

/// The slots below its object, in tree order.
class RollSlotList : public Component, public SlotEvents {
 public:
  void AfterRead();
  static void Describe(Fields<RollSlotList>&) {}

  void SetupLayer(bool isInGame);
  /// Rolls a hero into the first empty slot; false when there is none.
  bool AddRollData(bool isInGamePlay);
  bool Contain(const RollSlot& rollSlot) const;
  /// The first of the slots whose hero has the highest star; null when the row is empty.
  RollSlot* GetHighestCharacter() const;

  std::vector<Handle<RollSlot>> rollSlots;

 private:
  void OnCreate() override;
};

}  // namespace mergehold
