/*
 * Registers the components of the quests, the quest chests and the daily reward; a new component
 * of these screens has to join one of the lists below.
 */
#include "screens/daily/components.h"

#include "screens/daily/daily_reward_card.h"
#include "screens/daily/daily_reward_panel.h"
#include "screens/daily/quest_chests.h"
#include "screens/daily/quest_list.h"
#include "screens/daily/quest_panel.h"

namespace mergehold {

void AddDailyComponents(ComponentTypes& types) {
  types.Add<UIModuleQuest, UIQuestInfo, UIModuleAchievement, UIModuleDailyQuest, DailyQuestView>();
  types.Add<UIModuleChestDailyQuest, ChestDailyQuestView>();
  types.Add<UIModuleDailyRewardView, DailyRewardView>();
}

}  // namespace mergehold
