// The moves of the merge board: roll, merge, move, exchange and sell.
#pragma once

#include "battle/board/roll_slot.h"

namespace mergehold {

/// Keeps the battle's field list and the auras in step with the field row.
class RollController : public Component, public SingleInstance<RollController> {
 public:
  static void Describe(Fields<RollController>& fields);

  /// Rolls a hero onto the field, or else onto the bench; false when both are full.
  bool OnClickRoll();
  /// Merges equal heroes until none are left, if the player has switched that on.
  void AutoMerge();
  /// Fills the empty field slots with the bench's highest heroes.
  void AutoFill();

  void BeginDrag(RollSlot& rollSlot);
  /// Merges, moves, exchanges or sells the hero of the slot on which the drag began.
  void Drop(RollSlot& drop);
  void EndDrag();

  /// The bench.
  Handle<RollSlotList> rollSlotList;
  /// The field.
  Handle<RollSlotList> rollSlotListInGamePlay;
  Handle<SellRollSlot> sellSlot;

 private:
  void OnCreate() override;
  void Drag();
  void OnDrop(RollSlot& drop);
  bool TryMerge(RollSlot& into, RollSlot& from);
  void Settle(RollSlot& slot);
  void CheckTutorial() const;
  bool IsOnField(const RollSlot& slot) const { return rollSlotListInGamePlay->Contain(slot); }
  /// The field's slots, then the bench's.
  std::vector<Handle<RollSlot>> AllSlots() const;

  /// Follows the pointer during a drag, with the dragged hero's likeness below it.
  Handle<SceneObject> ghost;
  Handle<SkeletonAnimation> draggableAlly;

  Handle<RollSlot> dragSlot_;
};

}  // namespace mergehold
