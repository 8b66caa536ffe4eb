// Constants that the whole game shares.
#pragma once

namespace mergehold::GameConstant {

inline constexpr char MAIN_UI[] = "UIScene";
inline constexpr char GAME_PLAY[] = "GamePlay";

inline constexpr int ITEM_ID_CONSTANT = 1000;
inline constexpr int CHARACTER_ID_CONSTANT = 10000;

/// Clock ticks between saves of the last-online time.
inline constexpr int TIME_INTERVAL_SAVE_TIME = 10;
/// Seconds before a battle's first round.
inline constexpr int TIME_TO_PREPARE = 8;

inline constexpr bool CAMPAIGN_REPLABLE = false;
inline constexpr bool IS_TEST = false;

inline constexpr char FILL_PHASE[] = "_FillPhase";

inline constexpr char PROJECTILE_LAYER[] = "projectile";
inline constexpr char ALLY_LAYER[] = "ally";
inline constexpr char ENEMY_LAYER[] = "enemy";
inline constexpr char DEFAULT_LAYER[] = "default";

}  // namespace mergehold::GameConstant
