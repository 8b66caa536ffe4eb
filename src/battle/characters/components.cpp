/*
 * Registers the heroes, the keep, the enemies, their skill objects and marks, and the tasks that
 * drive them.
 */
#include "battle/characters/components.h"

#include "battle/characters/actions.h"
#include "battle/characters/bars.h"
#include "battle/characters/coin_drop_effect.h"
#include "battle/characters/enemy.h"
#include "battle/characters/heroes.h"
#include "battle/characters/skill_objects.h"
#include "engine/assets/template.h"

namespace mergehold {

void AddCharacterComponents(ComponentTypes& types) {
  types.Add<Ally20001, Ally20002, Ally20003, Ally20004, Ally20005, Ally20006, Ally20007, Ally20008, Ally20009,
            Ally20010, Ally200001>();
  types.Add<Enemy10001, Enemy10002, Enemy10003, Enemy10004, Enemy10005>();
  types.Add<Skill20001, Skill20005, Skill20006, Skill20009, BezierFollow>();
  types.Add<FillAmountBar, StarConfigHeight, CoinDropEffect>();
  // Tasks are kept apart from components: they go to the `TaskTypes` registry that `Runtime`
  // holds, not to the `types` passed in.
  Runtime::Get<TaskTypes>()
      .Add<SkillAction, AttackAction, AllyIdleAction, StunAction, EnemyAttackAction, MoveAction,
           EnemyIdleAction, DieAction>();
}

}  // namespace mergehold
