// The texts that code names directly: `R::map::map_only()` is that key of the sheet "map".
#pragma once

#include <string>
#include <string_view>

namespace mergehold::R {

// Holds two views and no text, so it can be a compile-time constant and is cheap to copy. A caller
// that stores the returned string keeps the language of that call, and has to call again to follow
// a change of language.
struct Key {
  /// The text in the current language, looked up on every call.
  std::string operator()() const;

  // Both members are views, so their characters must outlive the Key. The constants below point at
  // string literals, which last for the whole run; a Key built on a temporary `std::string` would
  // be left pointing at freed memory.
  std::string_view sheet;
  // Comes second in the braces. Both members have the same type, so a swapped pair still compiles:
  // {"claim", "common"} would ask the sheet "claim" for the key "common".
  std::string_view key;
};

namespace common {
// `inline` gives all source files that include this header the same object, and `constexpr` fixes
// its value before any code runs, so the constant can be used while other globals are being
// initialised. Calling it is another matter, since that needs `Localization::Current()`. The
// compiler does not check that a constant's name and its strings agree; keep namespace equal to
// sheet and name equal to key.
inline constexpr Key claim{"common", "claim"};
inline constexpr Key play{"common", "play"};
inline constexpr Key level{"common", "level"};
inline constexpr Key upgrade{"common", "upgrade"};
// Shares its name with the C library's `free`. Written as `R::common::free` it is clear, but after
// a `using namespace` for this namespace a bare `free` can become ambiguous.
inline constexpr Key free{"common", "free"};
// The string is what the lookup receives, so the sheet is asked for exactly this spelling. The
// constant's name can change without touching the data; the string has to change together with the
// sheet.
inline constexpr Key comming_soon{"common", "comming_soon"};
inline constexpr Key not_enough_money{"common", "not_enough_money"};
// Has an entry of its own, so its text is not derived from that of `level`, and a translation has
// to fill in both.
inline constexpr Key level_short_cut{"common", "level_short_cut"};
inline constexpr Key confirm{"common", "confirm"};
inline constexpr Key gift_code{"common", "gift_code"};
inline constexpr Key rewards{"common", "rewards"};
inline constexpr Key tap_to_close{"common", "tap_to_close"};
inline constexpr Key time_to_prepare{"common", "time_to_prepare"};
}  // namespace common

namespace daily_reward {
inline constexpr Key daily_reward_title{"daily_reward", "daily_reward_title"};
// The call takes no arguments and returns the sheet's text as it stands. A caller that wants a
// number in it has to put it there afterwards.
inline constexpr Key day_only{"daily_reward", "day_only"};
}  // namespace daily_reward

namespace hero_name {
// The number is part of a C++ name, so these constants serve code that knows the hero when it is
// written. For a number held in a variable, the string has to be built at run time, for example
// "hero_" followed by 20003, and must stay alive while a Key views it.
inline constexpr Key hero_20001{"hero_name", "hero_20001"};
inline constexpr Key hero_20002{"hero_name", "hero_20002"};
inline constexpr Key hero_20003{"hero_name", "hero_20003"};
inline constexpr Key hero_20004{"hero_name", "hero_20004"};
inline constexpr Key hero_20005{"hero_name", "hero_20005"};
inline constexpr Key hero_20006{"hero_name", "hero_20006"};
inline constexpr Key hero_20007{"hero_name", "hero_20007"};
inline constexpr Key hero_20008{"hero_name", "hero_20008"};
inline constexpr Key hero_20009{"hero_name", "hero_20009"};
// Nothing here counts or lists the heroes, so there is no total to raise after adding one: a
// further hero takes a constant and an entry in the sheet.
inline constexpr Key hero_20010{"hero_name", "hero_20010"};
}  // namespace hero_name

namespace inventory {
inline constexpr Key change_hero{"inventory", "change_hero"};
inline constexpr Key inventory_title{"inventory", "inventory_title"};
inline constexpr Key fuse{"inventory", "fuse"};
// The sheet "shop" has this key too, as it has `dismantle`, `equip` and `unequip`. The namespace
// keeps the names apart in C++ and the sheet keeps them apart in the lookup, so an edit to one
// text leaves the other as it was.
inline constexpr Key upgrade_material{"inventory", "upgrade_material"};
inline constexpr Key dismantle{"inventory", "dismantle"};
inline constexpr Key equip{"inventory", "equip"};
inline constexpr Key unequip{"inventory", "unequip"};
inline constexpr Key reach_max{"inventory", "reach_max"};
inline constexpr Key heroes{"inventory", "heroes"};
}  // namespace inventory

namespace item {
// Four keys in each of four groups, and the numbers jump between the groups. Counting straight on
// from 1004 would ask for item_1005, which has no constant here; the next one is item_2001.
inline constexpr Key item_1001{"item", "item_1001"};
inline constexpr Key item_1002{"item", "item_1002"};
inline constexpr Key item_1003{"item", "item_1003"};
inline constexpr Key item_1004{"item", "item_1004"};
inline constexpr Key item_2001{"item", "item_2001"};
inline constexpr Key item_2002{"item", "item_2002"};
inline constexpr Key item_2003{"item", "item_2003"};
inline constexpr Key item_2004{"item", "item_2004"};
inline constexpr Key item_3001{"item", "item_3001"};
inline constexpr Key item_3002{"item", "item_3002"};
inline constexpr Key item_3003{"item", "item_3003"};
inline constexpr Key item_3004{"item", "item_3004"};
inline constexpr Key item_4001{"item", "item_4001"};
inline constexpr Key item_4002{"item", "item_4002"};
inline constexpr Key item_4003{"item", "item_4003"};
inline constexpr Key item_4004{"item", "item_4004"};
}  // namespace item

namespace mail {
// Most mails here are a pair of keys, ending in `_subject` and `_content`. Nothing but the shared
// beginning ties the halves together, so a caller has to name both, and adding or renaming a mail
// means touching two constants and two entries.
inline constexpr Key vip_reward_subject{"mail", "vip_reward_subject"};
inline constexpr Key vip_reward_content{"mail", "vip_reward_content"};
inline constexpr Key friend_boss_last_hit_reward_subject{"mail", "friend_boss_last_hit_reward_subject"};
inline constexpr Key friend_boss_last_hit_reward_content{"mail", "friend_boss_last_hit_reward_content"};
inline constexpr Key friend_boss_cleared_reward_subject{"mail", "friend_boss_cleared_reward_subject"};
inline constexpr Key friend_boss_cleared_reward_content{"mail", "friend_boss_cleared_reward_content"};
inline constexpr Key friend_season_ranking_reward_subject{"mail", "friend_season_ranking_reward_subject"};
inline constexpr Key friend_season_ranking_reward_content{"mail", "friend_season_ranking_reward_content"};
inline constexpr Key arena_season_ranking_reward_subject{"mail", "arena_season_ranking_reward_subject"};
inline constexpr Key arena_season_ranking_reward_content{"mail", "arena_season_ranking_reward_content"};
inline constexpr Key guild_boss_daily_reward_subject{"mail", "guild_boss_daily_reward_subject"};
inline constexpr Key guild_boss_daily_reward_content{"mail", "guild_boss_daily_reward_content"};
inline constexpr Key guild_boss_monthly_reward_subject{"mail", "guild_boss_monthly_reward_subject"};
inline constexpr Key guild_boss_monthly_reward_content{"mail", "guild_boss_monthly_reward_content"};
inline constexpr Key guild_dungeon_cleared_reward_subject{"mail", "guild_dungeon_cleared_reward_subject"};
inline constexpr Key guild_dungeon_cleared_reward_content{"mail", "guild_dungeon_cleared_reward_content"};
inline constexpr Key guild_dungeon_season_reward_subject{"mail", "guild_dungeon_season_reward_subject"};
inline constexpr Key guild_dungeon_season_reward_content{"mail", "guild_dungeon_season_reward_content"};
inline constexpr Key guild_war_battle_reward_subject{"mail", "guild_war_battle_reward_subject"};
inline constexpr Key guild_war_battle_reward_content{"mail", "guild_war_battle_reward_content"};
inline constexpr Key guild_war_season_reward_subject{"mail", "guild_war_season_reward_subject"};
inline constexpr Key guild_war_season_reward_content{"mail", "guild_war_season_reward_content"};
inline constexpr Key purchase_raw_pack_subject{"mail", "purchase_raw_pack_subject"};
inline constexpr Key purchase_raw_pack_content{"mail", "purchase_raw_pack_content"};
// The line break falls between the two strings and not inside one, so the key stays a single
// literal that a text search can find.
inline constexpr Key purchase_subscription_pack_instant_subject{"mail",
                                                                "purchase_subscription_pack_instant_subject"};
inline constexpr Key purchase_subscription_pack_instant_content{"mail",
                                                                "purchase_subscription_pack_instant_content"};
inline constexpr Key purchase_subscription_pack_daily_subject{"mail",
                                                              "purchase_subscription_pack_daily_subject"};
inline constexpr Key purchase_subscription_pack_daily_content{"mail",
                                                              "purchase_subscription_pack_daily_content"};
inline constexpr Key purchase_progress_pack_subject{"mail", "purchase_progress_pack_subject"};
inline constexpr Key purchase_progress_pack_content{"mail", "purchase_progress_pack_content"};
inline constexpr Key purchase_limited_pack_subject{"mail", "purchase_limited_pack_subject"};
inline constexpr Key purchase_limited_pack_content{"mail", "purchase_limited_pack_content"};
inline constexpr Key purchase_event_bundle_pack_subject{"mail", "purchase_event_bundle_pack_subject"};
inline constexpr Key purchase_event_bundle_pack_content{"mail", "purchase_event_bundle_pack_content"};
inline constexpr Key purchase_event_hot_deal_subject{"mail", "purchase_event_hot_deal_subject"};
inline constexpr Key purchase_event_hot_deal_content{"mail", "purchase_event_hot_deal_content"};
// The subscription mails come in three kinds, `instant`, `daily` and `trial`, each with its own
// pair of texts. Wording that they share has to be edited in each pair. This one stands apart from
// the other two, which makes no difference, as a constant is found by name.
inline constexpr Key purchase_subscription_pack_trial_subject{"mail",
                                                              "purchase_subscription_pack_trial_subject"};
inline constexpr Key purchase_subscription_pack_trial_content{"mail",
                                                              "purchase_subscription_pack_trial_content"};
inline constexpr Key purchase_first_time_reward_subject{"mail", "purchase_first_time_reward_subject"};
inline constexpr Key purchase_first_time_reward_content{"mail", "purchase_first_time_reward_content"};
inline constexpr Key event_arena_subject{"mail", "event_arena_subject"};
inline constexpr Key event_arena_content{"mail", "event_arena_content"};
inline constexpr Key event_casino_subject{"mail", "event_casino_subject"};
inline constexpr Key event_casino_content{"mail", "event_casino_content"};
inline constexpr Key event_hero_collect_subject{"mail", "event_hero_collect_subject"};
inline constexpr Key event_hero_collect_content{"mail", "event_hero_collect_content"};
inline constexpr Key event_prophet_tree_subject{"mail", "event_prophet_tree_subject"};
inline constexpr Key event_prophet_tree_content{"mail", "event_prophet_tree_content"};
inline constexpr Key event_summon_subject{"mail", "event_summon_subject"};
inline constexpr Key event_summon_content{"mail", "event_summon_content"};
inline constexpr Key event_tavern_subject{"mail", "event_tavern_subject"};
inline constexpr Key event_tavern_content{"mail", "event_tavern_content"};
inline constexpr Key event_mid_autumn_subject{"mail", "event_mid_autumn_subject"};
inline constexpr Key event_mid_autumn_content{"mail", "event_mid_autumn_content"};
inline constexpr Key email_change_password_subject{"mail", "email_change_password_subject"};
inline constexpr Key email_change_password_content{"mail", "email_change_password_content"};
inline constexpr Key email_validation_subject{"mail", "email_validation_subject"};
inline constexpr Key email_validation_content{"mail", "email_validation_content"};
// Has no partner ending in `_subject` or `_content`, so code that forms pairs from a common
// beginning must leave it out.
inline constexpr Key email_sender_name{"mail", "email_sender_name"};
// The one pair whose first half ends in `_title`. Building its key from the beginning
// "welcome_mail" and the usual "_subject" would ask for a key that has no constant here.
inline constexpr Key welcome_mail_title{"mail", "welcome_mail_title"};
inline constexpr Key welcome_mail_content{"mail", "welcome_mail_content"};
inline constexpr Key event_halloween_subject{"mail", "event_halloween_subject"};
inline constexpr Key event_halloween_content{"mail", "event_halloween_content"};
inline constexpr Key event_black_friday_subject{"mail", "event_black_friday_subject"};
inline constexpr Key event_black_friday_content{"mail", "event_black_friday_content"};
inline constexpr Key event_new_year_subject{"mail", "event_new_year_subject"};
inline constexpr Key event_new_year_content{"mail", "event_new_year_content"};
// Longer than the other event keys, as `clear_boss_reward` stands between the event and the
// suffix. The short form that the pattern of the other events suggests,
// event_lunar_new_year_subject, has no constant.
inline constexpr Key event_lunar_new_year_clear_boss_reward_subject{
    "mail", "event_lunar_new_year_clear_boss_reward_subject"};
inline constexpr Key event_lunar_new_year_clear_boss_reward_content{
    "mail", "event_lunar_new_year_clear_boss_reward_content"};
}  // namespace mail

namespace map {
// Within `mergehold::R` the bare word `map` means this namespace, so the standard container has to
// be written `std::map` there.
inline constexpr Key map_1{"map", "map_1"};
inline constexpr Key map_2{"map", "map_2"};
inline constexpr Key map_3{"map", "map_3"};
inline constexpr Key map_4{"map", "map_4"};
inline constexpr Key map_5{"map", "map_5"};
inline constexpr Key map_6{"map", "map_6"};
inline constexpr Key world{"map", "world"};
// Begins with `map_` like the six numbered keys, so that beginning alone does not show that a
// number follows.
inline constexpr Key map_only{"map", "map_only"};
inline constexpr Key stage_only{"map", "stage_only"};
inline constexpr Key chapter_length{"map", "chapter_length"};
inline constexpr Key clear_map{"map", "clear_map"};
inline constexpr Key completed_map{"map", "completed_map"};
}  // namespace map

namespace money {
inline constexpr Key money_0{"money", "money_0"};
inline constexpr Key money_1{"money", "money_1"};
inline constexpr Key money_2{"money", "money_2"};
inline constexpr Key money_3{"money", "money_3"};
inline constexpr Key money_4{"money", "money_4"};
// The numbers go from 4 straight to 20, so they cannot serve as positions in a list of six:
// position 5 would have to mean 20.
inline constexpr Key money_20{"money", "money_20"};
// The `describe_` keys carry the same six numbers as the `money_` keys. Whoever adds a number to
// one group should add it to the other, or that number has a text in one group only.
inline constexpr Key describe_0{"money", "describe_0"};
inline constexpr Key describe_1{"money", "describe_1"};
inline constexpr Key describe_2{"money", "describe_2"};
inline constexpr Key describe_3{"money", "describe_3"};
inline constexpr Key describe_4{"money", "describe_4"};
inline constexpr Key describe_20{"money", "describe_20"};
}  // namespace money

namespace popup {
// The save messages are separate keys with no argument for the cause, so the caller has to tell
// the causes apart before it picks a text.
inline constexpr Key save_disk_full{"popup", "save_disk_full"};
inline constexpr Key save_file_too_large{"popup", "save_file_too_large"};
inline constexpr Key save_not_permitted{"popup", "save_not_permitted"};
inline constexpr Key save_disk_fault{"popup", "save_disk_fault"};
inline constexpr Key save_nearly_full{"popup", "save_nearly_full"};
inline constexpr Key gift_code_unanswered{"popup", "gift_code_unanswered"};
inline constexpr Key gift_code_closing{"popup", "gift_code_closing"};
inline constexpr Key store_not_recorded{"popup", "store_not_recorded"};
inline constexpr Key save_keeps_trying{"popup", "save_keeps_trying"};
// Seven keys begin with `set_aside_`, and each call returns the text of just one. If a message
// needs several of them, the caller joins them, and with them goes the choice of order, spaces and
// line breaks, which the sheet then cannot change for a single language.
inline constexpr Key set_aside_whole_save{"popup", "set_aside_whole_save"};
inline constexpr Key set_aside_parts{"popup", "set_aside_parts"};
inline constexpr Key set_aside_recent_progress{"popup", "set_aside_recent_progress"};
inline constexpr Key set_aside_afresh{"popup", "set_aside_afresh"};
inline constexpr Key set_aside_kept_as{"popup", "set_aside_kept_as"};
inline constexpr Key set_aside_kept_in{"popup", "set_aside_kept_in"};
inline constexpr Key set_aside_nothing_kept{"popup", "set_aside_nothing_kept"};
// The `part_` keys are tied to the parts of the save by name alone. A new part therefore needs a
// constant here, an entry in the sheet, and a branch wherever code chooses among these keys.
inline constexpr Key part_wallet{"popup", "part_wallet"};
inline constexpr Key part_inventory{"popup", "part_inventory"};
inline constexpr Key part_heroes{"popup", "part_heroes"};
inline constexpr Key part_shop{"popup", "part_shop"};
inline constexpr Key part_daily_rewards{"popup", "part_daily_rewards"};
inline constexpr Key part_free_draws{"popup", "part_free_draws"};
inline constexpr Key part_videos{"popup", "part_videos"};
inline constexpr Key part_recruit{"popup", "part_recruit"};
inline constexpr Key part_campaign{"popup", "part_campaign"};
inline constexpr Key part_quests{"popup", "part_quests"};
inline constexpr Key part_last_visit{"popup", "part_last_visit"};
inline constexpr Key part_settings{"popup", "part_settings"};
inline constexpr Key part_tutorial{"popup", "part_tutorial"};
inline constexpr Key part_unclaimed{"popup", "part_unclaimed"};
inline constexpr Key part_purchases_credited{"popup", "part_purchases_credited"};
// Singular, while the key before it says `purchases`. The two differ in more than their last word,
// so one cannot be formed from the other by changing the ending.
inline constexpr Key part_purchase_asked{"popup", "part_purchase_asked"};
inline constexpr Key part_store_unconsumed{"popup", "part_store_unconsumed"};
inline constexpr Key part_store_consumed{"popup", "part_store_consumed"};
inline constexpr Key part_unread{"popup", "part_unread"};
inline constexpr Key part_gift_code_claim{"popup", "part_gift_code_claim"};
}  // namespace popup

namespace quest {
inline constexpr Key daily_quest_title{"quest", "daily_quest_title"};
inline constexpr Key achievement{"quest", "achievement"};
inline constexpr Key new_quest_in{"quest", "new_quest_in"};
// The player reads these texts and not `BaseQuestData::description`. Editing that column of the
// quest table leaves what is shown here unchanged.
inline constexpr Key describe_dl_1{"quest", "describe_dl_1"};
inline constexpr Key describe_dl_2{"quest", "describe_dl_2"};
inline constexpr Key describe_dl_3{"quest", "describe_dl_3"};
inline constexpr Key describe_dl_4{"quest", "describe_dl_4"};
inline constexpr Key describe_dl_5{"quest", "describe_dl_5"};
}  // namespace quest

namespace recruit {
inline constexpr Key recruit_key{"recruit", "recruit_key"};
inline constexpr Key recruit_title{"recruit", "recruit_title"};
inline constexpr Key buy_success{"recruit", "buy_success"};
inline constexpr Key buy_rate{"recruit", "buy_rate"};
}  // namespace recruit

namespace setting {
inline constexpr Key setting_title{"setting", "setting_title"};
inline constexpr Key sound{"setting", "sound"};
inline constexpr Key music{"setting", "music"};
// The two states are two keys, and the caller chooses. As both have the type Key, the choice can
// come before the call: `(enabled ? R::setting::on : R::setting::off)()` does one lookup.
inline constexpr Key on{"setting", "on"};
inline constexpr Key off{"setting", "off"};
inline constexpr Key connected{"setting", "connected"};
inline constexpr Key backup{"setting", "backup"};
inline constexpr Key save_data{"setting", "save_data"};
inline constexpr Key google_sign_in{"setting", "google_sign_in"};
}  // namespace setting

namespace shop {
inline constexpr Key bundle{"shop", "bundle"};
inline constexpr Key gacha_hero{"shop", "gacha_hero"};
inline constexpr Key gacha{"shop", "gacha"};
inline constexpr Key gem{"shop", "gem"};
// Asks the sheet "shop". Swapping in the constant of the same name from `R::inventory` would
// compile and quietly read the other sheet.
inline constexpr Key upgrade_material{"shop", "upgrade_material"};
inline constexpr Key open_gacha{"shop", "open_gacha"};
inline constexpr Key dismantle{"shop", "dismantle"};
inline constexpr Key equip{"shop", "equip"};
inline constexpr Key shop_title{"shop", "shop_title"};
inline constexpr Key unequip{"shop", "unequip"};
// Packs 3 and 4 stand before 1 and 2. The order has no effect, because no code can reach these
// constants by position, so they can be moved freely.
inline constexpr Key gacha_pack_3{"shop", "gacha_pack_3"};
inline constexpr Key gacha_pack_4{"shop", "gacha_pack_4"};
inline constexpr Key gacha_pack_1{"shop", "gacha_pack_1"};
inline constexpr Key gacha_pack_2{"shop", "gacha_pack_2"};
inline constexpr Key bundle_pack_1{"shop", "bundle_pack_1"};
inline constexpr Key bundle_pack_2{"shop", "bundle_pack_2"};
inline constexpr Key bundle_pack_3{"shop", "bundle_pack_3"};
inline constexpr Key bundle_pack_4{"shop", "bundle_pack_4"};
inline constexpr Key bundle_pack_5{"shop", "bundle_pack_5"};
inline constexpr Key gem_pack_1{"shop", "gem_pack_1"};
inline constexpr Key gem_pack_2{"shop", "gem_pack_2"};
inline constexpr Key gem_pack_3{"shop", "gem_pack_3"};
inline constexpr Key gem_pack_4{"shop", "gem_pack_4"};
inline constexpr Key gem_pack_5{"shop", "gem_pack_5"};
inline constexpr Key gem_pack_6{"shop", "gem_pack_6"};
// The groups differ in length: seven gem packs, five bundles and four gacha packs. A loop limit
// taken from one group does not fit another.
inline constexpr Key gem_pack_7{"shop", "gem_pack_7"};
}  // namespace shop

namespace stats {
// Names as short as these are easily hidden: where a local variable is called `hp`, a bare `hp`
// means the variable even after a `using namespace`. Writing `R::stats::hp` avoids the clash.
inline constexpr Key atk{"stats", "atk"};
inline constexpr Key hp{"stats", "hp"};
inline constexpr Key def{"stats", "def"};
inline constexpr Key speed{"stats", "speed"};
}  // namespace stats

}  // namespace mergehold::R
