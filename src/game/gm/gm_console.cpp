/*
 * Runs typed commands that change the game's state for testing. Execute splits the line into
 * words, the first word picks a handler, and the handler picks a branch by the second; both are
 * compared in lower case, while values keep the case as typed. A branch either calls a manager or
 * edits the save itself, in which case it must also mark or force a save, and some then raise an
 * event so that listeners see the change. Replies go through Say. Managers are looked up when
 * needed and can be null, and many branches then do nothing without a reply.
 */
#include "game/gm/gm_console.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "base/big_double.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/merchant/merchant_manager.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/gm/gm_parse.h"
#include "game/minigame/mini_game_types.h"
#include "game/online/activity/activity_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/talent/talent_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"

namespace Tolvo {

namespace {

// A static inside a function is built on first use, so a toast can be set at any point of startup.
GMConsole::Toast& ToastSink() {
    static GMConsole::Toast sink;
    return sink;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Null when there is no save manager as well as when it holds no data, so callers need only one
// test.
GameSave* Data() {
    SaveManager* save = SaveManager::Instance();
    return save ? save->Data() : nullptr;
}

void MarkDirty() {
    if (SaveManager* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
}

void ForceSave() {
    if (SaveManager* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

// The activity record of the save, made when missing.
ActivitySave* Activity() {
    // The returned pointer leads into the save itself. Callers change the record in place and must
    // then call MarkDirty or ForceSave.
    GameSave* data = Data();
    if (!data) {
        return nullptr;
    }
    if (!data->activity) {
        data->activity = ActivitySave{};
    }
    return &*data->activity;
}

void Grant(CurrencyID id, const base::BigDouble& amount) {
    if (Game* game = Game::Instance()) {
        game->GrantResource(ResourceEntry(ResourceType::Currency, static_cast<int>(id), amount),
                            ResourceNotification::Single);
    }
}

// "add exp|vip|coin|ngtoken n": grant n, or spend -n, or nothing for 0.
void AddOrSpend(CurrencyID id, std::string_view value, const char* currency,
                const char* notEnough) {
    long long n = 0;
    // Text that is not a whole number is dropped here without a message, just like 0.
    if (!GMParse::Long(value, n) || n == 0) {
        return;
    }
    if (n > 0) {
        Grant(id, base::BigDouble(static_cast<double>(n)));
        return;
    }
    WalletManager* wallet = WalletManager::Instance();
    if (!wallet) {
        return;
    }
    // The magnitude in unsigned arithmetic, which holds the most negative value too.
    const unsigned long long spend = 0ULL - static_cast<unsigned long long>(n);
    // For "add coin -50", n is -50 and spend is 50, so the wallet is asked for 50 and the reply is
    // "Removed 50 Coin". If the wallet refuses, the reply is the notEnough text.
    if (wallet->ConsumeCurrency(id, base::BigDouble(static_cast<double>(spend)), "")) {
        GMConsole::Say(fmt::format("Removed {} {}", spend, currency));
    } else {
        GMConsole::Say(notEnough);
    }
}

// A skill is named by its table name (the text key), which equals or contains the input.
bool NameMatches(const SkillData& skill, std::string_view input) {
    // Empty input is ruled out first, because a search for an empty string succeeds in every name.
    // The comparison respects case.
    return !input.empty() && skill.name.find(input) != std::string::npos;
}

}  // namespace

void GMConsole::SetToast(Toast toast) {
    ToastSink() = std::move(toast);
}

void GMConsole::Say(const std::string& msg) {
    base::LogInfo("[GM] {}", msg);
    // The log line is written in either case, but a toast that is set replaces the overlay popup.
    // Setting an empty toast brings the popup back.
    if (ToastSink()) {
        ToastSink()(msg);
        return;
    }
    if (UIManager* manager = UIManager::Instance()) {
        if (UIOverlay* overlay = manager->Overlay()) {
            overlay->ShowPopupTips(msg);
        }
    }
}

void GMConsole::Execute(std::string_view command) {
    // Trimming comes before the empty test, so blank input ends here and the split below finds at
    // least one word, which words.front() relies on.
    const std::string text = GMParse::Trim(command);
    if (text.empty()) {
        return;
    }
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto next = text.find(' ', at);
        const auto word =
            text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        // Several spaces in a row give empty pieces, which are dropped: "add  coin 5" still yields
        // add, coin and 5. Only spaces separate words.
        if (!word.empty()) {
            words.push_back(word);
        }
        if (next == std::string::npos) {
            break;
        }
        at = next + 1;
    }
    const std::string verb = GMParse::Lower(words.front());
    if (verb == "add") {
        HandleAddCmd(words);
    } else if (verb == "remove") {
        HandleRemoveCmd(words);
    } else if (verb == "clear") {
        HandleClearCmd(words);
    } else if (verb == "set") {
        HandleSetCmd(words);
    } else if (verb == "do") {
        HandleDoCmd(words);
    } else {
        Say("unknown command: " + verb);
    }
}

bool GMConsole::TryAddItem(std::string_view input) {
    const Game* game = Game::Instance();
    int id = 0;
    const ItemData* item = nullptr;
    // Text that is no number, missing tables and an unknown id all leave item null and share one
    // message. Past that test, game is known to be set, since the item was found through it.
    if (GMParse::Int(input, id) && game && game->Tables()) {
        item = game->Tables()->table_item.GetItem(id, false);
    }
    if (!item) {
        Say("item not exist: " + std::string(input));
        return false;
    }
    const ResourceEntry entry(ResourceType::Item, id, base::BigDouble(1));
    // Asked before granting, so a refusal changes nothing. The false result also ends the repeat
    // loop in HandleAddCmd.
    if (game->CheckCanGrantResource(entry, true) != GrantResourceRsp::Success) {
        return false;
    }
    // Fetched again because the local pointer is const and granting changes the game.
    Game::Instance()->GrantResource(entry, ResourceNotification::Single);
    return true;
}

void GMConsole::TryAddSkill(std::string_view input) {
    SkillManager* skills = SkillManager::Instance();
    // Without a manager there is no table and so no prototype, which is why skills needs no test
    // of its own before LearnSkill.
    const SkillDatabase* table = skills ? skills->Table() : nullptr;
    const SkillData* prototype = nullptr;
    if (table) {
        // Input that parses as a number is taken as an id only, with no second try by name.
        // Otherwise the first match in table order wins, so a short piece of text may pick a
        // different skill than intended.
        if (int id = 0; GMParse::Int(input, id)) {
            prototype = table->GetSkillByID(id);
        } else {
            for (const SkillData& skill : table->skills) {
                if (NameMatches(skill, input)) {
                    prototype = &skill;
                    break;
                }
            }
        }
    }
    if (!prototype) {
        Say("skill not exist: " + std::string(input));
        return;
    }
    const SkillLearnRsp result = skills->LearnSkill(prototype, false);
    // None is the success value and passes without a message; other results are shown by their
    // enum name.
    if (result != SkillLearnRsp::None) {
        Say(fmt::format("add skill failed: {}", base::EnumName(result)));
    }
}

void GMConsole::TryRemoveSkill(std::string_view input) {
    SkillManager* skills = SkillManager::Instance();
    if (skills) {
        int id = 0;
        // Decided once for the whole list: a number compares ids, other text compares names.
        const bool byId = GMParse::Int(input, id);
        for (const SkillPtr& skill : skills->SkillList()) {
            const SkillData* prototype = skill ? skill->Prototype : nullptr;
            if (prototype && (byId ? prototype->ID == id : NameMatches(*prototype, input))) {
                skills->ForgetSkill(skill);
                // Leaving at once limits the command to one skill, and keeps the loop from walking
                // on through a list that forgetting may have changed.
                return;
            }
        }
    }
    // Reached without a manager as well as when no learned skill matches.
    Say("remove skill failed: " + std::string(input));
}

void GMConsole::ClearPendingPlatformGifts() {
    GameSave* data = Data();
    if (!data) {
        Say("Save data is null");
        return;
    }
    // Parts of the save are optional, so the missing ones are made first and the command also
    // works on a save that never had gifts.
    if (!data->platform) {
        data->platform = PlatformSave{};
    }
    auto& gifts = data->platform->pending_gifts;
    if (!gifts) {
        gifts = std::vector<PlatformPendingGiftSave>{};
    }
    // Counted before clearing, since the reply tells how many were dropped.
    const std::size_t count = gifts->size();
    gifts->clear();
    // Saved before the event is raised, so listeners run when the emptied list is already in
    // place.
    ForceSave();
    EventManager::TriggerEvent(GameEvent::OnEmailChange);
    Say(fmt::format("Pending gifts cleared: {}", count));
}

void GMConsole::HandleAddCmd(const std::vector<std::string>& words) {
    // The verb, the target and one value are the minimum; branches that take a fourth word check
    // for it themselves.
    if (words.size() < 3) {
        Say("usage: add [target] [value] (opt: amount)");
        return;
    }
    const std::string target = GMParse::Lower(words[1]);
    const std::string& value = words[2];
    if (target == "offlinetime") {
        // A negative number takes time away, but not below zero: with 100 seconds pending, adding
        // -300 leaves 0.
        double seconds = 0;
        GameSave* data = Data();
        if (!GMParse::Double(value, seconds) || !data) {
            return;
        }
        // The save alone: the next entry caps it and hands it to the offline rewards.
        data->pending_offline_seconds = std::max(0.0, data->pending_offline_seconds + seconds);
        MarkDirty();
        Say(fmt::format("Offline Time: {:.1f}s", data->pending_offline_seconds));
    } else if (target == "crittime") {
        double hours = 0;
        if (AttributeManager* attributes = AttributeManager::Instance();
            attributes && GMParse::Double(value, hours)) {
            attributes->DebugAddCritTime(hours);
            Say(fmt::format("Added {} hours of crit accumulation to all weapons", hours));
        }
    } else if (target == "exp") {
        AddOrSpend(CurrencyID::BattleExp, value, "Battle Exp", "Not enough Battle Exp");
    } else if (target == "vip") {
        AddOrSpend(CurrencyID::ShopVipToken, value, "VIP Token", "Not enough VIP Token");
    } else if (target == "coin") {
        AddOrSpend(CurrencyID::Coin, value, "Coin", "Not enough coin");
    } else if (target == "ngtoken") {
        AddOrSpend(CurrencyID::NgToken, value, "NgToken", "Not enough NgToken");
    } else if (target == "item") {
        int count = 1;
        // A missing count means one item. A count that is given but is no positive number cancels
        // the command instead of falling back to one.
        if (words.size() >= 4 && (!GMParse::Int(words[3], count) || count <= 0)) {
            return;
        }
        // One at a time, each checked for room; the first refusal ends the run.
        for (int i = 0; i < count && TryAddItem(value); ++i) {
        }
    } else if (target == "skill") {
        // Only one word is passed on, so a name with spaces cannot be typed whole; a part of it
        // without spaces still matches.
        TryAddSkill(value);
    } else if (target == "stat") {
        int id = 0;
        // Casting accepts any integer, so the id is also looked up in the enum names. An id
        // without a name, like a missing amount, leads to the usage line.
        const bool defined = words.size() >= 4 && GMParse::Int(value, id) &&
                             !base::EnumName(static_cast<StatID>(id)).empty();
        if (!defined) {
            Say("usage: add stat [id] [value]");
            return;
        }
        // Stats are big numbers: "2.5e1000" is a value; NaN and infinity do not parse.
        const auto amount = base::BigDouble::TryParse(words[3]);
        if (!amount) {
            Say("Invalid value: " + words[3]);
            return;
        }
        if (AttributeManager* attributes = AttributeManager::Instance()) {
            const auto stat = static_cast<StatID>(id);
            // The lambda refers to local variables, so it relies on being run before
            // AuthorizedMods returns.
            attributes->AuthorizedMods([&](StatCollection& stats) {
                if (Stat* s = stats.GetStat(stat)) {
                    // Adds a further modifier with each command instead of setting the stat, and
                    // marks it with GM as its source.
                    s->AddModifier(*amount, StatModType::Flat, StatSource("GM"));
                }
            });
            Say(fmt::format("Add {} {}", base::EnumName(stat), amount->ToString()));
        }
    } else if (target == "cvexp") {
        double amount = 0;
        if (CultivationManager* cultivation = CultivationManager::Instance();
            cultivation && GMParse::Double(value, amount)) {
            cultivation->AddExp(amount);
            Say(fmt::format("Cultivation Exp added: {}", amount));
        }
    } else if (target == "relic") {
        int id = 0;
        if (!GMParse::Int(value, id)) {
            Say("Invalid relic ID: " + value);
            return;
        }
        if (RelicManager* relics = RelicManager::Instance()) {
            relics->DebugAddRelic(id);
            Say(fmt::format("Relic {} added", id));
        }
    } else {
        Say("unknown add target: " + target);
    }
}

void GMConsole::HandleRemoveCmd(const std::vector<std::string>& words) {
    if (words.size() < 3) {
        Say("usage: remove [target] [value]");
        return;
    }
    const std::string target = GMParse::Lower(words[1]);
    if (target == "skill") {
        TryRemoveSkill(words[2]);
    } else {
        Say("unknown remove target: " + target);
    }
}

void GMConsole::HandleClearCmd(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        Say("usage: clear [target]");
        return;
    }
    const std::string target = GMParse::Lower(words[1]);
    if (target == "offlinetime") {
        // The pending time lives in the save only, so zeroing the field and marking the save is
        // the whole job here.
        if (GameSave* data = Data()) {
            data->pending_offline_seconds = 0;
            MarkDirty();
        }
        Say("Offline Time Cleared");
    } else if (target == "skin") {
        if (SkinManager* skins = SkinManager::Instance()) {
            skins->DebugClearAllSkins();
            Say("All Skins Reset (Default Owned)");
        }
    } else if (target == "pendinggift") {
        ClearPendingPlatformGifts();
    } else if (target == "cv") {
        if (CultivationManager* cultivation = CultivationManager::Instance()) {
            cultivation->DebugClearCultivation();
            Say("Cultivation Module Reset");
        }
    } else if (target == "crittime") {
        if (AttributeManager* attributes = AttributeManager::Instance()) {
            attributes->DebugClearCrit();
            Say("All Weapon Crit Cleared");
        }
    } else if (target == "talent") {
        if (TalentManager* talents = TalentManager::Instance()) {
            talents->DebugResetTalentSelection();
            Say("Talent Selection Reset");
        }
    } else if (target == "treasure") {
        if (TreasureManager* treasure = TreasureManager::Instance()) {
            treasure->DebugClearAllTreasures();
            Say("All Treasures Cleared");
        }
    } else if (target == "relic") {
        if (RelicManager* relics = RelicManager::Instance()) {
            relics->DebugClearAllRelics();
            Say("All Relics Cleared");
        }
    } else if (target == "dailyinteract") {
        ActivitySave* activity = Activity();
        if (!activity) {
            return;
        }
        if (!activity->daily_interact) {
            activity->daily_interact = ActivitySaveDailyInteract{};
        }
        // Assigning a new list, instead of emptying the old one, also covers a record that had
        // none.
        activity->daily_interact->interact_states = std::vector<DailyInteractStateSave>{};
        activity->daily_interact->last_interact_time = 0;
        if (ActivityManager* activities = ActivityManager::Instance()) {
            // The manager keeps a cache of its own, which has to go together with the saved
            // states, or the two would disagree.
            activities->DebugClearInteractCache();
        }
        MarkDirty();
        Say("Daily Interact Records Cleared");
        // Raised last, when both the save and the cache are reset, so listeners do not read the
        // old states.
        EventManager::TriggerEvent(GameEvent::OnDailyInteract);
    } else {
        Say("unknown clear target: " + target);
    }
}

void GMConsole::HandleSetCmd(const std::vector<std::string>& words) {
    if (words.size() < 3) {
        Say("usage: set [target] [value]");
        return;
    }
    const std::string target = GMParse::Lower(words[1]);
    const std::string& value = words[2];
    int n = 0;
    // Parsed once for all targets, but a failure is not an error yet, as some targets take other
    // values: "set coin 2.5" is parsed again as a decimal and "set sim lock" takes a word.
    // Branches that use n must test isInt first.
    const bool isInt = GMParse::Int(value, n);
    if (target == "quest") {
        if (!isInt) {
            Say("Invalid quest ID: " + value);
        } else if (QuestManager* quests = QuestManager::Instance()) {
            quests->DebugSetQuest(n);
            Say(fmt::format("Quest ID set to: {}", n));
        }
    } else if (target == "checkin" || target == "checkinround") {
        // Both targets share this branch. Setting the count also zeroes the last check-in time, so
        // no earlier check-in is on record, while setting the round leaves count and time alone.
        const bool round = target == "checkinround";
        if (!isInt) {
            Say((round ? "Invalid checkin round: " : "Invalid checkin count: ") + value);
            return;
        }
        ActivitySave* activity = Activity();
        if (!activity) {
            return;
        }
        if (!activity->daily_checkin) {
            activity->daily_checkin = ActivitySaveDailyCheckin{};
        }
        if (round) {
            activity->daily_checkin->claim_round = n;
        } else {
            activity->daily_checkin->claim_count = n;
            activity->daily_checkin->last_checkin_time = 0;
        }
        MarkDirty();
        EventManager::TriggerEvent(GameEvent::OnDailyCheckin);
        // The format string is chosen at run time, and fmt checks plain format strings while
        // compiling, hence the runtime wrapper. Both texts must keep the same placeholder.
        Say(fmt::format(fmt::runtime(round ? "Daily Checkin Round set to: {}"
                                           : "Daily Checkin Count set to: {}"),
                        n));
    } else if (target == "dailycoin") {
        if (ActivitySave* activity = Activity()) {
            if (!activity->daily_coin) {
                activity->daily_coin = ActivitySaveDailyCoin{};
            }
            activity->daily_coin->daily_coin_times = 0;
            ForceSave();
            Say("Daily coin reset");
        }
    } else if (target == "ad") {
        if (isInt) {
            // Here only 1 switches skipping on, while "skipad" takes any number but 0. So "set ad
            // 2" turns it off and "set skipad 2" turns it on.
            PlatformSDK::SKIP_REWARD_AD = n == 1;
        }
    } else if (target == "skipad") {
        if (!isInt) {
            Say("Invalid param: " + value);
            return;
        }
        PlatformSDK::SKIP_REWARD_AD = n != 0;
        Say(fmt::format("Skip Ad: {}", TrueFalse(PlatformSDK::SKIP_REWARD_AD)));
    } else if (target == "nb") {
        if (AttributeManager* attributes = AttributeManager::Instance()) {
            // Static, so the lambda below can use the table without capturing it.
            static constexpr std::pair<StatID, int> kBlock[] = {
                {StatID::Physique, 5000},      {StatID::Attack, 5000},
                {StatID::InternalPower, 3000}, {StatID::BodyPower, 3000},
                {StatID::Heart, 3000},         {StatID::Agility, 3000},
                {StatID::SwordMastery, 3000},  {StatID::FistMastery, 3000},
                {StatID::SpellMastery, 3000},
            };
            attributes->AuthorizedMods([](StatCollection& stats) {
                for (const auto& [id, amount] : kBlock) {
                    // A stat the collection does not hold is passed over and the rest are still
                    // raised. The amounts are added, not set, so each run adds the whole block
                    // again.
                    if (Stat* stat = stats.GetStat(id)) {
                        stat->AddModifier(base::BigDouble(amount), StatModType::Flat,
                                          StatSource("GM"));
                    }
                }
            });
            Say("NIUB attributes applied!");
        }
    } else if (target == "ng") {
        if (!isInt) {
            Say("Invalid NG count: " + value);
        } else if (LevelManager* levels = LevelManager::Instance()) {
            levels->DebugSetNGCount(n);
            Say(fmt::format("NG Count set to: {}", n));
        }
    } else if (target == "comment") {
        if (!isInt) {
            Say("Invalid value: " + value);
            return;
        }
        GameSave* data = Data();
        if (!data) {
            return;
        }
        if (!data->platform) {
            data->platform = PlatformSave{};
        }
        auto& review = data->platform->ask_review;
        if (!review) {
            review = AskReviewSave{};
        }
        // Show time and count go back to zero whatever the value; only the recommended flag
        // depends on it, with any number but 0 meaning yes.
        review->last_recommend_show_time = 0;
        review->recommend_show_count = 0;
        review->has_recommended = n != 0;
        MarkDirty();
        ForceSave();
        Say(fmt::format("Comment status: {}, Time reset.", TrueFalse(n != 0)));
    } else if (target == "invitecount") {
        if (!isInt) {
            Say("Invalid param: " + value);
            return;
        }
        GameSave* data = Data();
        ActivitySave* activity = Activity();
        // Both records are tested before the first write, so the command never changes just one of
        // them.
        if (!data || !activity) {
            return;
        }
        if (!data->platform) {
            data->platform = PlatformSave{};
        }
        // The stage reached is kept in the platform record and the stage claimed in the activity
        // record. Setting the first to n and the second to 0 leaves all stages up to n unclaimed.
        data->platform->inviter_reward_stage = n;
        if (!activity->inviter) {
            activity->inviter = ActivitySaveInviter{};
        }
        activity->inviter->claim_stage = 0;
        MarkDirty();
        Say(fmt::format("Invite Count set to {} and claims reset", n));
        EventManager::TriggerEvent(GameEvent::OnInviterChange);
    } else if (target == "skilllv" || target == "simlv") {
        const bool skill = target == "skilllv";
        int level = 0;
        // These targets need two numbers, the id and then the level: "set skilllv 12 5" asks for
        // level 5 on skill 12.
        if (words.size() < 4 || !isInt || !GMParse::Int(words[3], level)) {
            Say(skill ? "usage: set skilllv [id] [level]" : "usage: set simlv [id] [level]");
            return;
        }
        bool done = false;
        if (skill) {
            SkillManager* skills = SkillManager::Instance();
            // A missing manager and a refused id or level both leave done false and give the same
            // reply.
            done = skills && skills->DebugSetSkillLevel(n, level);
        } else {
            SimulationManager* buildings = SimulationManager::Instance();
            done = buildings && buildings->DebugSetBuildingLevel(n, level);
        }
        if (done) {
            Say(fmt::format(
                fmt::runtime(skill ? "Set skill {} level to {}" : "Set building {} level to {}"), n,
                level));
        } else {
            Say(fmt::format(fmt::runtime(skill ? "Invalid skill id/level: {} / {}"
                                               : "Invalid building id/level: {} / {}"),
                            n, level));
        }
    } else if (target == "sim") {
        // The fixed word is required because the command acts on all buildings at once; its case
        // does not matter.
        if (GMParse::Lower(value) != "lock") {
            Say("usage: set sim lock");
        } else if (SimulationManager* buildings = SimulationManager::Instance()) {
            buildings->DebugLockAllBuilding();
            Say("All buildings locked and re-checked");
        }
    } else if (target == "vip" || target == "coin") {
        const bool vip = target == "vip";
        double amount = 0;
        if (!GMParse::Double(value, amount)) {
            Say((vip ? "Invalid VIP amount: " : "Invalid Coin amount: ") + value);
        } else if (WalletManager* wallet = WalletManager::Instance()) {
            // Replaces the balance outright, unlike "add coin", which grants or spends the
            // difference: with 100 coins, "set coin 30" leaves 30 and "add coin 30" asks for 30
            // more.
            wallet->SetBalance(vip ? CurrencyID::ShopVipToken : CurrencyID::Coin,
                               base::BigDouble(amount));
            Say(fmt::format(fmt::runtime(vip ? "VIP Token set to: {}" : "Coin set to: {}"),
                            amount));
        }
    } else if (target == "level") {
        if (!isInt) {
            Say("Invalid level ID: " + value);
        } else if (BattleManager* battle = BattleManager::Instance()) {
            battle->DebugSetLevel(n);
            Say(fmt::format("Level ID set to: {}", n));
        }
    } else if (target == "guide") {
        if (!isInt) {
            return;
        }
        GuideManager* guide = GuideManager::Instance();
        // The guide manager judges the step id, and its refusal gives the same reply as having no
        // manager.
        if (guide && guide->DebugSetGuideStepID(n)) {
            Say(fmt::format("Force set guide to {}", n));
        } else {
            Say(fmt::format("Invalid guide step ID: {}", n));
        }
    } else if (target == "share") {
        if (!isInt) {
            Say("Invalid share count: " + value);
            return;
        }
        ActivitySave* activity = Activity();
        if (!activity) {
            return;
        }
        if (!activity->daily_share) {
            activity->daily_share = ActivitySaveDailyShare{};
        }
        activity->daily_share->share_count = n;
        // Stamped with the server's present time, not zeroed as for the check-in count, so the new
        // count carries a current date.
        activity->daily_share->last_daily_share_time = NetworkManager::ServerTime();
        MarkDirty();
        EventManager::TriggerEvent(GameEvent::OnDailyShare);
        Say(fmt::format("Daily Share Count set to: {}", n));
    } else if (target == "invcapacity") {
        if (!isInt) {
            Say("Invalid capacity level: " + value);
        } else if (Inventory* inventory = Inventory::Instance()) {
            inventory->DebugSetCapacityLevel(n);
            // Shows the level read back from the inventory instead of the number typed, so the
            // reply tells what is really in force.
            Say(fmt::format("Inventory Capacity Level set to: {}", inventory->UpgradeLevel));
        }
    } else if (target == "mggprewards") {
        GameSave* data = Data();
        // Without a record of this minigame there is nothing to reset, so none is made; only its
        // basic part is filled in when missing.
        if (!data || !data->mini_game || !data->mini_game->gesture_parry) {
            return;
        }
        auto& parry = *data->mini_game->gesture_parry;
        if (!parry.basic) {
            parry.basic = MiniGameEntrySave{};
        }
        parry.basic->last_play_time = 0;
        parry.basic->last_reward_time = 0;
        parry.today_high_score = 0;
        parry.last_high_record_time = 0;
        // The times and scores are cleared and saved before the event, so a listener that looks up
        // the reward state finds it reset.
        ForceSave();
        // The argument lives on the stack and is passed by address, so listeners may use it only
        // during the call.
        EvtArg_MiniGame_Event changed{MiniGameID::GestureParry};
        EventManager::TriggerEvent(GameEvent::MiniGame_OnRewardStateChange, &changed);
        Say("Minigame - GestureParry reward reset");
    } else {
        Say("unknown set target: " + target);
    }
}

void GMConsole::HandleDoCmd(const std::vector<std::string>& words) {
    if (words.size() < 2) {
        Say("usage: do [target]");
        return;
    }
    // The one target this verb knows; other words are ignored without a reply.
    if (GMParse::Lower(words[1]) != "refreshmerchant") {
        return;
    }
    if (MerchantManager* merchants = MerchantManager::Instance()) {
        merchants->UpdateCurrentWave(true);
        Say("Merchant wave refreshed!");
    }
}

}  // namespace Tolvo
