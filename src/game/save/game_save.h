/*
 * Defines the shape of the stored data and, through the member initialisers, the state of a new
 * game. Each record is followed by a Boost.Describe list of its members, which lets generic code
 * walk the fields without naming them. A default-built GameSave has its top-level records present;
 * a null among them comes from reading a save. RepairSaveTree then fills many of these gaps but
 * not all, so a reader must still test what the repair leaves alone.
 */
#pragma once
// The saved game: one tree of plain records rooted at GameSave, written whole as one JSON text.
// Keys are the field names, in declaration order. A record or list that may be absent in a save
// is Nullable: absent reads from null and writes as null. Times are 64-bit ticks of the game
// clock; big numbers are their text. Never keep a pointer into the tree: it is replaced whole when
// a cloud save is applied.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Tolvo {

// Test before dereferencing: reading through an empty optional is undefined behaviour.
template <class T>
using Nullable = std::optional<T>;

// Null and an empty list are different states. The lists below start empty, not null, but a read
// save can still make them null.
template <class T>
using NullableList = std::optional<std::vector<T>>;

struct CurrencySave {
    int id = 0;
    // Has no initialiser, so a new row holds null here until an amount is set.
    Nullable<std::string> amount;  // the big number's text
};
// The empty parentheses mean no base classes. The second list must repeat every field: one left
// out compiles, but code that walks the description would neither write nor read it. The same
// holds for each such list below.
BOOST_DESCRIBE_STRUCT(CurrencySave, (), (id, amount))

struct WalletSave {
    // The repair step creates a missing wallet but does not look at this list, so it can still be
    // null in a read save.
    NullableList<CurrencySave> currencies = std::vector<CurrencySave>{};
};
BOOST_DESCRIBE_STRUCT(WalletSave, (), (currencies))

struct ItemSave {
    int id = 0;
    int level = 0;
    // The spelling is part of the save format, since the field name is the key; renaming it would
    // lose the value in existing saves.
    bool equiped = false;
};
BOOST_DESCRIBE_STRUCT(ItemSave, (), (id, level, equiped))

struct RelicSave {
    // Only the id is stored, with no count or level beside it.
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(RelicSave, (), (id))

struct InventorySave {
    // Counts from 0, unlike the shop level, which starts at 1.
    int capacity_level = 0;
    NullableList<ItemSave> items = std::vector<ItemSave>{};
    NullableList<RelicSave> relics = std::vector<RelicSave>{};
};
BOOST_DESCRIBE_STRUCT(InventorySave, (), (capacity_level, items, relics))

struct SkillSave {
    int id = 0;
    // The achievement back-fill compares this with its skill thresholds, bounds included.
    int level = 0;
};
BOOST_DESCRIBE_STRUCT(SkillSave, (), (id, level))

struct CritSave {
    int id = 0;
    double seconds = 0;
};
BOOST_DESCRIBE_STRUCT(CritSave, (), (id, seconds))

struct BattleSave {
    // The repair step ensures the battle record but not its lists, which is why the back-fill
    // tests both before reading.
    NullableList<SkillSave> skills = std::vector<SkillSave>{};
    NullableList<CritSave> crits = std::vector<CritSave>{};
};
BOOST_DESCRIBE_STRUCT(BattleSave, (), (skills, crits))

struct ShopSlotSave {
    int id = 0;
    bool is_locked = false;
};
BOOST_DESCRIBE_STRUCT(ShopSlotSave, (), (id, is_locked))

struct ShopSave {
    int level = 1;
    NullableList<ShopSlotSave> slots = std::vector<ShopSlotSave>{};
    int refresh_count_for_points = 0;
    // The repair step ensures this list, though not the slots above it.
    NullableList<int> wishlist = std::vector<int>{};
};
BOOST_DESCRIBE_STRUCT(ShopSave, (), (level, slots, refresh_count_for_points, wishlist))

struct BuildingSave {
    int id = 0;
    int level = 0;
    // The back-fill counts a building as working only when this is 2, so one left at the default 0
    // is ignored.
    int state = 0;
};
BOOST_DESCRIBE_STRUCT(BuildingSave, (), (id, level, state))

struct SimulationSave {
    // Null is possible even after repair; null and empty both fail the building achievements.
    NullableList<BuildingSave> buildings = std::vector<BuildingSave>{};
};
BOOST_DESCRIBE_STRUCT(SimulationSave, (), (buildings))

struct LevelSave {
    // Starts at 1, so the lowest boss condition, LevelAbove<1>, first holds once this reaches 2.
    int current_level = 1;
    // Kept apart from current_level; the back-fill reads this flag alone for the final boss.
    bool has_cleared_max_level = false;
    std::int64_t level_start_time = 0;
    int total_boss_challenges = 0;
};
BOOST_DESCRIBE_STRUCT(LevelSave, (),
                      (current_level, has_cleared_max_level, level_start_time,
                       total_boss_challenges))

struct TalentSave {
    int current_talent_id = 0;
    bool selection_pending = false;
    int roll_count_used = 0;
    // Holds ids, not the entries themselves. The repair step works down through ng and ng_talent
    // to this list, so all three exist afterwards.
    NullableList<int> rolled_candidate_ids = std::vector<int>{};
};
BOOST_DESCRIBE_STRUCT(TalentSave, (),
                      (current_talent_id, selection_pending, roll_count_used, rolled_candidate_ids))

struct NGSave {
    // The first run is number 1, not 0; the rebirth condition therefore asks for more than 1.
    int ng_count = 1;
    bool ng_reward_claimed = false;
    std::int64_t ng_start_time = 0;
    std::int64_t ng_clear_time = 0;
    std::int64_t best_ng_clear_time = 0;
    int best_ng_count = 0;
    int best_ng_weapon_id = 0;
    int best_ng_skill_id = 0;
    double highest_power = 0;
    int total_levels_cleared = 0;
    // Can be null while the rest of the record is present, for example when the save holds null
    // under this key.
    Nullable<TalentSave> ng_talent = TalentSave{};
};
BOOST_DESCRIBE_STRUCT(NGSave, (),
                      (ng_count, ng_reward_claimed, ng_start_time, ng_clear_time,
                       best_ng_clear_time, best_ng_count, best_ng_weapon_id, best_ng_skill_id,
                       highest_power, total_levels_cleared, ng_talent))

struct QuestSave {
    int current_quest_id = 1;
    // Starts as the text "0", where a currency amount starts as null. The repair step only creates
    // the quest record, so a null read into this field stays.
    Nullable<std::string> progress = std::string("0");
    int total_completed_quests = 0;
};
BOOST_DESCRIBE_STRUCT(QuestSave, (), (current_quest_id, progress, total_completed_quests))

struct GuideSave {
    int version = 0;
    bool is_complete = false;
    int current_step_id = 0;
    bool report_start = false;
};
BOOST_DESCRIBE_STRUCT(GuideSave, (), (version, is_complete, current_step_id, report_start))

struct ActivitySaveDailyCoin {
    std::int64_t last_daily_coin_time = 0;
    int daily_coin_times = 0;
};
BOOST_DESCRIBE_STRUCT(ActivitySaveDailyCoin, (), (last_daily_coin_time, daily_coin_times))

struct ActivitySaveDailyShare {
    std::int64_t last_daily_share_time = 0;
    int share_count = 0;
};
BOOST_DESCRIBE_STRUCT(ActivitySaveDailyShare, (), (last_daily_share_time, share_count))

struct ActivitySaveDailyCheckin {
    std::int64_t last_checkin_time = 0;
    int claim_count = 0;
    // The round starts at 1 while claim_count starts at 0, so resetting the two to the same number
    // would not restore a new record.
    int claim_round = 1;
};
BOOST_DESCRIBE_STRUCT(ActivitySaveDailyCheckin, (), (last_checkin_time, claim_count, claim_round))

struct DailyInteractStateSave {
    int id = 0;
    std::int64_t claim_time = 0;
};
BOOST_DESCRIBE_STRUCT(DailyInteractStateSave, (), (id, claim_time))

struct ActivitySaveDailyInteract {
    std::int64_t last_interact_time = 0;
    // Ensured by the repair step together with its parent record.
    NullableList<DailyInteractStateSave> interact_states = std::vector<DailyInteractStateSave>{};
};
BOOST_DESCRIBE_STRUCT(ActivitySaveDailyInteract, (), (last_interact_time, interact_states))

struct DailyEntranceStateSave {
    int id = 0;
    std::int64_t claim_time = 0;
};
BOOST_DESCRIBE_STRUCT(DailyEntranceStateSave, (), (id, claim_time))

struct ActivitySaveDailyEntrance {
    NullableList<DailyEntranceStateSave> entrance_states = std::vector<DailyEntranceStateSave>{};
};
BOOST_DESCRIBE_STRUCT(ActivitySaveDailyEntrance, (), (entrance_states))

struct ActivitySaveInviter {
    int claim_stage = 0;
};
BOOST_DESCRIBE_STRUCT(ActivitySaveInviter, (), (claim_stage))

struct ActivitySave {
    // All six records are separately nullable, and the repair step ensures each of them. A save
    // that lacks one gets the default for that one and keeps the other five.
    Nullable<ActivitySaveDailyCoin> daily_coin = ActivitySaveDailyCoin{};
    Nullable<ActivitySaveDailyShare> daily_share = ActivitySaveDailyShare{};
    Nullable<ActivitySaveDailyCheckin> daily_checkin = ActivitySaveDailyCheckin{};
    Nullable<ActivitySaveDailyInteract> daily_interact = ActivitySaveDailyInteract{};
    Nullable<ActivitySaveDailyEntrance> daily_entrance = ActivitySaveDailyEntrance{};
    Nullable<ActivitySaveInviter> inviter = ActivitySaveInviter{};
};
BOOST_DESCRIBE_STRUCT(ActivitySave, (),
                      (daily_coin, daily_share, daily_checkin, daily_interact, daily_entrance,
                       inviter))

struct MerchantStateSave {
    // The default 0 lies below 1, the starting value of next_instance_id in the parent record.
    std::int64_t instance_id = 0;
    int prototype_id = 0;
    int type = 0;
    int extended_waves = 0;
    NullableList<int> item_list = std::vector<int>{};
};
BOOST_DESCRIBE_STRUCT(MerchantStateSave, (),
                      (instance_id, prototype_id, type, extended_waves, item_list))

struct MerchantsSave {
    // Starts at -1, which no index counted from 0 can equal. The mixed-case name is also the key
    // in the save.
    std::int64_t currentWaveIndex = -1;
    std::int64_t next_instance_id = 1;
    int today_summon_times = 0;
    // Neither this list nor the merchant record is touched by the repair step, so a reader has to
    // test both.
    NullableList<MerchantStateSave> merchant_states = std::vector<MerchantStateSave>{};
};
BOOST_DESCRIBE_STRUCT(MerchantsSave, (),
                      (currentWaveIndex, next_instance_id, today_summon_times, merchant_states))

struct MiniGameEntrySave {
    std::int64_t last_play_time = 0;
    std::int64_t last_reward_time = 0;
    int daily_claim_count = 0;
};
BOOST_DESCRIBE_STRUCT(MiniGameEntrySave, (), (last_play_time, last_reward_time, daily_claim_count))

struct MiniGameSave_GestureParry {
    Nullable<MiniGameEntrySave> basic;  // missing in a new tree; the repair step creates it
    std::int64_t last_high_record_time = 0;
    int today_high_score = 0;
};
BOOST_DESCRIBE_STRUCT(MiniGameSave_GestureParry, (),
                      (basic, last_high_record_time, today_high_score))

struct MiniGameSave {
    // The repair step goes through this record to create the entry inside it, so both levels exist
    // afterwards.
    Nullable<MiniGameSave_GestureParry> gesture_parry = MiniGameSave_GestureParry{};
};
BOOST_DESCRIBE_STRUCT(MiniGameSave, (), (gesture_parry))

struct AskReviewSave {
    int recommend_show_count = 0;
    std::int64_t last_recommend_show_time = 0;
    bool has_recommended = false;
};
BOOST_DESCRIBE_STRUCT(AskReviewSave, (),
                      (recommend_show_count, last_recommend_show_time, has_recommended))

struct PlatformPendingGiftSave {
    // No initialiser: null until a gift is named, so test it before use.
    Nullable<std::string> gift_id;
    int num = 0;
};
BOOST_DESCRIBE_STRUCT(PlatformPendingGiftSave, (), (gift_id, num))

struct PlatformSave {
    // Left alone by the repair step, unlike pending_gifts below; a null read here stays null.
    Nullable<AskReviewSave> ask_review = AskReviewSave{};
    int inviter_reward_stage = 0;
    bool has_trigger_rv_ad = false;
    int total_watch_rv_ad = 0;
    NullableList<PlatformPendingGiftSave> pending_gifts = std::vector<PlatformPendingGiftSave>{};
};
BOOST_DESCRIBE_STRUCT(PlatformSave, (),
                      (ask_review, inviter_reward_stage, has_trigger_rv_ad, total_watch_rv_ad,
                       pending_gifts))

struct SkinSave {
    int current_skin_id = 0;
    // Ensured by the repair step, so after loading an empty list and not null stands for no skins.
    NullableList<int> owned_skins = std::vector<int>{};
};
BOOST_DESCRIBE_STRUCT(SkinSave, (), (current_skin_id, owned_skins))

struct TreasureItemSave {
    int id = 0;
    int state = 0;
    float bestGrade = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureItemSave, (), (id, state, bestGrade))

struct TreasureSave {
    // The repair step ensures the treasure record but not this list.
    NullableList<TreasureItemSave> items = std::vector<TreasureItemSave>{};
    int rawOwnAmount = 0;
};
BOOST_DESCRIBE_STRUCT(TreasureSave, (), (items, rawOwnAmount))

struct CultivationSave {
    int current_step_id = 0;
    double accumulated_exp = 0;
    // This list and the one below are separate, and each can be null by itself after repair.
    NullableList<int> unlocked_milestones = std::vector<int>{};
    NullableList<int> premium_milestones = std::vector<int>{};
};
BOOST_DESCRIBE_STRUCT(CultivationSave, (),
                      (current_step_id, accumulated_exp, unlocked_milestones, premium_milestones))

struct AchievementProgressSave {
    // Text, not a number, and without an initialiser: null until an id is set.
    Nullable<std::string> achievement_id;
    int current_steps = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementProgressSave, (), (achievement_id, current_steps))

struct AchievementSave {
    // Names, not numbers, so renumbering the enum leaves these entries valid.
    NullableList<std::string> unlocked_ids = std::vector<std::string>{};
    NullableList<AchievementProgressSave> progress_list = std::vector<AchievementProgressSave>{};
    // Starts at 0 in a new tree, meaning that no back-fill version has been recorded in it.
    int backfill_version = 0;
};
BOOST_DESCRIBE_STRUCT(AchievementSave, (), (unlocked_ids, progress_list, backfill_version))

struct GameSave {
    std::string VERSION = "1.0.0";
    int SAVE_SLOT = 0;
    // Moved forward by each write and never back. Loading takes its offline baseline from here,
    // and a value below 1 gives no baseline.
    std::int64_t last_save_time = 0;
    // Replaced before each write, so it names one written state and not the player or the game.
    // Empty until the first write.
    std::string save_guid;
    std::int64_t last_login_time = 0;
    // Seconds away that are still to be credited. AccumulateBackgroundedOfflineTime adds to it and
    // caps the total.
    double pending_offline_seconds = 0;
    int total_login_days = 0;
    Nullable<WalletSave> wallet = WalletSave{};
    Nullable<InventorySave> inventory = InventorySave{};
    Nullable<BattleSave> battle = BattleSave{};
    Nullable<ShopSave> shop = ShopSave{};
    Nullable<SimulationSave> simulation = SimulationSave{};
    Nullable<LevelSave> level = LevelSave{};
    Nullable<NGSave> ng = NGSave{};
    Nullable<QuestSave> quest = QuestSave{};
    Nullable<GuideSave> guide = GuideSave{};
    Nullable<ActivitySave> activity = ActivitySave{};
    // Not ensured by the repair step, so a save that holds null here still has null after loading.
    Nullable<MerchantsSave> merchant = MerchantsSave{};
    Nullable<MiniGameSave> mini_game = MiniGameSave{};
    Nullable<PlatformSave> platform = PlatformSave{};
    Nullable<SkinSave> skin = SkinSave{};
    Nullable<TreasureSave> treasure = TreasureSave{};
    Nullable<CultivationSave> cultivation = CultivationSave{};
    // Like merchant, this can still be null after repair.
    Nullable<AchievementSave> achievement = AchievementSave{};
};
// A new top-level record must be listed here as well as declared above, and added to
// RepairSaveTree if code will open it without a null test.
BOOST_DESCRIBE_STRUCT(GameSave, (),
                      (VERSION, SAVE_SLOT, last_save_time, save_guid, last_login_time,
                       pending_offline_seconds, total_login_days, wallet, inventory, battle, shop,
                       simulation, level, ng, quest, guide, activity, merchant, mini_game, platform,
                       skin, treasure, cultivation, achievement))

// The player's settings, under their own key.
struct SettingSave {
    float bgm_volume = 1;
    float sfx_volume = 1;
    bool vibrate_enable = true;
    int language = -1;  // none chosen yet
};
// Not part of GameSave, so replacing the tree leaves the settings as they are.
BOOST_DESCRIBE_STRUCT(SettingSave, (), (bgm_volume, sfx_volume, vibrate_enable, language))

// What the cloud synchronisation last agreed with the back end.
struct CloudMetaSave {
    // Put back to 0 with the rest of this record when the stored save cannot be read.
    int revision = 0;
    std::int64_t last_sync_time = 0;
    std::int64_t last_synced_save_time = 0;
};
BOOST_DESCRIBE_STRUCT(CloudMetaSave, (), (revision, last_sync_time, last_synced_save_time))

// Fills the records a read tree lacks, in the fixed order of the repair step.
void RepairSaveTree(GameSave& data);

}  // namespace Tolvo
