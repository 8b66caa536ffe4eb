// Puts new fighters into the battle.
#pragma once

#include "engine/scene/component.h"

namespace mergehold {

class Enemy;
struct EnemyData;

class Generator : public Component, public SingleInstance<Generator> {
 public:
  /// The sorting order of an enemy that walks at height `y`: the lower, the further in front.
  static int DepthOrder(float y);

  /// One enemy of a wave entry, beyond the right of the screen. Throws `DataError` for an unknown id.
  Enemy& GenerateEnemyWithId(const EnemyData& data);
  /// A random common enemy of star 1 and level 1.
  void GenerateEnemy();
  /// A newly rolled hero in the first free field slot, if there is one.
  void GenerateAlly();

 private:
  void OnCreate() override { ClaimInstance(); }

  int generated_ = 0;
};

}  // namespace mergehold
