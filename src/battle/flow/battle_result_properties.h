// The outcome of a battle, as the argument of `PanelIds::BattleResultCampaign`.
#pragma once

#include "framework/ui/screen_properties.h"

namespace mergehold {

struct CampaignStageData;

struct BattleResultProperties : PanelProperties {
  BattleResultProperties(bool isWin, const CampaignStageData* stagePlay)
      : isWin(isWin), stagePlay(stagePlay) {}

  bool isWin;
  /// A row of the campaign table.
  const CampaignStageData* stagePlay;
};

}  // namespace mergehold
