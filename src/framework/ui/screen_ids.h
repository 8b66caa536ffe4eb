// The game's screens. An id is the resource path of the screen's template.
#pragma once

namespace mergehold::WindowIds {

// Pass these to `UIFrame::OpenWindow`. The same string loads the template on the first opening and
// is then the key in the window layer, so a path that matches no template throws `DataError` when
// the window is opened.
inline constexpr char HomeMainDemo[] = "Windows/ui_home_main_demo";
inline constexpr char World[] = "Windows/ui_world";
inline constexpr char Ads[] = "Windows/ui_ads";
inline constexpr char Inventory[] = "Windows/ui_inventory";
inline constexpr char Shop[] = "Windows/ui_shop";
inline constexpr char Gacha[] = "Windows/ui_gacha";
inline constexpr char StageCampaign[] = "Windows/ui_stage_campaign";
inline constexpr char Recruit[] = "Windows/ui_recruit_hero";
inline constexpr char ModeCampaign[] = "Windows/ui_mode_campaign";

}  // namespace mergehold::WindowIds

namespace mergehold::PanelIds {

// These go to `ShowPanel` and `HidePanel`. Windows and panels are kept in separate maps:
// `OpenWindow(PanelIds::Quest)` would build the screen and, if its controller is a panel, file it
// in the panel layer, after which the window layer logs the id as not registered.
inline constexpr char ShowToastReward[] = "Panels/ui_show_reward";
inline constexpr char Setting[] = "Panels/ui_setting";
inline constexpr char DailyReward[] = "Panels/ui_daily_reward";
inline constexpr char Quest[] = "Panels/ui_quest";
inline constexpr char ShortNoti[] = "Panels/ui_short_noti";
inline constexpr char ItemToolTip[] = "Panels/ui_item_tooltip";
inline constexpr char GiftCode[] = "Panels/ui_gift_code";
inline constexpr char RewardRequirement[] = "Panels/ui_reward_requirement";
inline constexpr char BattleResultCampaign[] = "Panels/ui_battle_result_campaign";
inline constexpr char MapCampaign[] = "Panels/ui_map_campaign";
inline constexpr char OpenGacha[] = "Panels/ui_open_gacha";
inline constexpr char Confirm[] = "Panels/ui_confirm";
inline constexpr char Foundation[] = "Panels/ui_foundation";
inline constexpr char Loading[] = "Panels/ui_loading";

}  // namespace mergehold::PanelIds
