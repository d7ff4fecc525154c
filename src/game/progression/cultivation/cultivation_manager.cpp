/*
 * Keeps the player's cultivation progress: experience that builds up over time, a chain of steps
 * climbed by a random roll, and milestones tied to battle level. Progress lives in the save and
 * the rules in the table; both are fetched anew by each method and may be absent, in which case
 * queries give neutral answers and actions do nothing. The Request methods only judge, while the
 * Confirm and Execute methods change the save. Changes to steps and milestones are saved before
 * the change event goes out, so listeners read the new state. Premium milestones feed a cached
 * stat list that has to be rebuilt whenever their list changes.
 */
#include "game/progression/cultivation/cultivation_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/log.h"
#include "base/ordered_map.h"
#include "base/text_format.h"
#include "game/combat/level/level_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_utils.h"
#include "game/core/scene_random.h"
#include "game/core/tables/table_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

// The first eight steps hold at least this much, whatever they need.
constexpr double kEarlyReserveFloor = 100000;
constexpr int kEarlySteps = 8;
// Both factors multiply the current step's expNeed to give the most experience that can be held;
// see GetCurrentExpReserveLimit.
constexpr double kEarlyReserveFactor = 5;
constexpr double kLateReserveFactor = 3;

// A designer's float as the decimal they typed: 0.3f is 0.300000012 in binary, and a loss of
// 1000 x 0.3 must leave 500, not 499.99998.
double AsTyped(float value) {
    // std::to_chars without a precision writes the shortest decimal that reads back as the same
    // float, and parsing that text as a double gives the value nearest to it. The result starts as
    // the plain widened value in case parsing fails.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = value;
    std::from_chars(text, written.ptr, result);
    return result;
}

// A list that was never created counts as empty.
bool Contains(const std::optional<std::vector<int>>& list, int id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

// Listeners get a pointer to this function's own copy, which ends with the call. A listener that
// needs the data later has to copy it.
void Raise(EvtArg_CultivationChange change) {
    EventManager::TriggerEvent(GameEvent::OnCultivationChange, &change);
}

}  // namespace

const CultivationTable* CultivationManager::Table() const {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_cultivation : nullptr;
}

// Returns a pointer into the save's own data, so writes through it change the save directly, even
// from const methods. It is null without a manager, loaded data or a cultivation section.
CultivationSave* CultivationManager::Saves() const {
    auto* save = SaveManager::Instance();
    auto* data = save ? save->Data() : nullptr;
    if (!data || !data->cultivation) {
        return nullptr;
    }
    return &*data->cultivation;
}

void CultivationManager::ForceSave() {
    if (auto* save = SaveManager::Instance()) {
        save->ForceSave();
    }
}

void CultivationManager::MarkDirty() {
    if (auto* save = SaveManager::Instance()) {
        save->MarkDirty();
    }
}

int CultivationManager::NGCount() const {
    // Without the run, the first run.
    const auto* levels = LevelManager::Instance();
    return levels ? levels->NGCount() : 1;
}

int CultivationManager::BattleLevel() const {
    const auto* levels = LevelManager::Instance();
    return levels ? levels->CurrentLevel() : 1;
}

void CultivationManager::Init() {
    Load();
    mTimer = 0;
}

// An id of 0 or less marks a save that has never had a step, and it gets the first one of the
// table. An existing step is left alone, which lets OnRebirthRenew call this without losing the
// climb. The stats are rebuilt either way.
void CultivationManager::Load() {
    auto* save = Saves();
    const auto* table = Table();
    if (save && save->current_step_id <= 0 && table && !table->Steps().empty()) {
        base::LogWarning("[CultivationManager] initialize brand new save");
        save->current_step_id = table->Steps().front().id;
        MarkDirty();
    }
    UpdateCachedStats();
}

void CultivationManager::OnUpdate(float dt) {
    const auto* table = Table();
    if (!table) {
        return;
    }
    mTimer += dt;
    if (mTimer < table->gainInterval) {
        return;
    }
    // Without a current step the timer is not reset, so the first gain comes on the first frame
    // that has one. The gain is rounded down: an expPerGain of 12.7 adds 12.
    if (const CVStep* step = GetCurrentStepData()) {
        // One gain a frame at most; time beyond the interval is dropped.
        AddExp(std::floor(step->expPerGain));
        mTimer = 0;
    }
}

double CultivationManager::GetCurrentExpReserveLimit() const {
    const auto* table = Table();
    const CVStep* step = GetCurrentStepData();
    if (!table || table->Steps().empty() || !step) {
        return 0;
    }
    const int position = table->GetOrderedStepIndex(step->id);
    // The index starts at 0, so positions 0 to 7 are the early steps. An early step needing 10000
    // may hold 100000 because the floor is higher than 50000, and one needing 30000 may hold
    // 150000. The ninth step with the same need of 30000 holds only 90000.
    if (position + 1 > kEarlySteps) {
        return step->expNeed * kLateReserveFactor;
    }
    return std::max(kEarlyReserveFloor, step->expNeed * kEarlyReserveFactor);
}

void CultivationManager::AddExp(double amount) {
    auto* save = Saves();
    if (!save) {
        return;
    }
    const double cap = GetCurrentExpReserveLimit();
    const double value = save->accumulated_exp + amount;
    // The stored value stays between 0 and the cap: with a cap of 100000, holding 99990 and adding
    // 20 gives 100000. Experience already above the cap, for instance after moving to a step with
    // a lower one, is cut down to it here.
    save->accumulated_exp = value > cap ? cap : (value < 0 ? 0 : value);
    MarkDirty();
    EvtArg_CultivationChange change;
    // The event carries the amount passed in, not the part that fitted under the cap, and a
    // negative amount is reported as 0.
    change.gainExp = std::max(amount, 0.0);
    Raise(change);
}

double CultivationManager::GetAccumulatedExp() const {
    const auto* save = Saves();
    return save ? save->accumulated_exp : 0;
}

void CultivationManager::SetAccumulatedExp(double value) {
    if (auto* save = Saves()) {
        save->accumulated_exp = value;
    }
}

const CVStep* CultivationManager::GetCurrentStepData() const {
    const auto* table = Table();
    const auto* save = Saves();
    return table && save ? table->GetStep(save->current_step_id) : nullptr;
}

// Follows the table's order and not the id plus one, so ids may have gaps. Returns null for the
// last step or one the table does not know. The pointer refers to the table's own entry.
const CVStep* CultivationManager::GetNextStep(const CVStep* currentStep) const {
    const auto* table = Table();
    if (!table || !currentStep) {
        return nullptr;
    }
    const int index = table->GetOrderedStepIndex(currentStep->id);
    const auto& steps = table->Steps();
    if (index < 0 || index + 1 >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return &steps[static_cast<std::size_t>(index) + 1];
}

const CVLevel* CultivationManager::GetCurrentLevel() const {
    const auto* table = Table();
    const CVStep* step = GetCurrentStepData();
    return table && step ? table->GetLevelData(step->levelID) : nullptr;
}

// A negative stepID stands for the saved current step. If the table or the level cannot be found,
// the info comes back with its default values; the previous and next levels are null at the two
// ends of the list.
CVLevelProgressInfo CultivationManager::GetLevelProgressData(int stepID) const {
    CVLevelProgressInfo info;
    const auto* table = Table();
    if (stepID < 0) {
        const auto* save = Saves();
        stepID = save ? save->current_step_id : 0;
    }
    if (!table || table->cultivationDesign.empty()) {
        return info;
    }
    const auto& levels = table->cultivationDesign;
    const int levelId = CultivationTable::GetLevelID(stepID);
    const auto it = std::find_if(levels.begin(), levels.end(),
                                 [levelId](const CVLevel& level) { return level.id == levelId; });
    if (it == levels.end()) {
        return info;
    }
    info.currLevel = &*it;
    info.prevLevel = it == levels.begin() ? nullptr : &*(it - 1);
    info.nextLevel = it + 1 == levels.end() ? nullptr : &*(it + 1);
    if (it->stages.empty()) {
        info.progress = 1;
        return info;
    }
    const int stageId = CultivationTable::GetStageID(stepID);
    int total = 0;
    int done = 0;
    bool reached = false;
    for (const CVStage& stage : it->stages) {
        // The total has to include the stages after the current one, so the loop goes on once the
        // stage is found and only stops adding to the finished count.
        total += stage.steps;
        if (reached) {
            continue;
        }
        if (stage.id == stageId) {
            // The current step itself is not finished yet, hence the minus one. With stages of 3,
            // 3 and 4 steps, and GetStepTotalID returning 2 inside the second stage, 3 + 1 of 10
            // are done and the progress is 0.4.
            done += CultivationTable::GetStepTotalID(stepID) - 1;
            reached = true;
        } else {
            done += stage.steps;
        }
    }
    info.progress = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.f;
    return info;
}

// The unlocked ratios do not add up; the highest one counts. With ratios 0.3 and 0.5 and a step
// power of 1000 the result is 500.
double CultivationManager::GetUnlockedPower() const {
    const auto* save = Saves();
    const auto* table = Table();
    if (!save || !save->unlocked_milestones || !table || table->milestones.empty()) {
        return 0;
    }
    double best = 0;
    bool any = false;
    for (const int id : *save->unlocked_milestones) {
        // Ids that the table no longer lists are skipped. If none is known, the flag stays false
        // and the power is 0.
        if (const CVMilestone* milestone = table->GetMilestone(id)) {
            const double ratio = AsTyped(milestone->unlockRatio);
            best = any ? std::max(best, ratio) : ratio;
            any = true;
        }
    }
    const CVStep* step = GetCurrentStepData();
    return any && step ? step->power * best : 0;
}

double CultivationManager::GetTotalPowerCap() const {
    const CVStep* step = GetCurrentStepData();
    return step ? step->power : 0;
}

// Compares ids, so it relies on ids rising along the order of steps.
bool CultivationManager::IsStepPassed(int stepID) const {
    const auto* save = Saves();
    return save && stepID < save->current_step_id;
}

bool CultivationManager::IsStepVersionLimited(const CVStep* step) const {
    return step && step->unlockNG >= k_VersionLimitNG;
}

bool CultivationManager::IsStepVersionLimited(int stepID) const {
    const auto* table = Table();
    return table && IsStepVersionLimited(table->GetStep(stepID));
}

bool CultivationManager::IsCurrentStepReachLimit() const {
    const CVStep* step = GetCurrentStepData();
    const CVStep* next = GetNextStep(step);
    if (!step || !next) {
        return true;
    }
    const int ng = NGCount();
    // Both ends of the climb must be open in the current run: in run 1, a step with unlockNG 1
    // followed by one with unlockNG 2 is at its limit. A missing step or the last step also counts
    // as the limit, as the check above returns true for both.
    return ng < step->unlockNG || ng < next->unlockNG;
}

bool CultivationManager::IsCultivationUnlocked() const {
    const auto* levels = LevelManager::Instance();
    if (!levels) {
        return false;
    }
    // From the second run on the battle level no longer matters, so the feature stays open when a
    // new run starts at a low level.
    return levels->CurrentLevel() >= kUnlockLevel || levels->NGCount() > 1;
}

// An empty result means that nothing blocks the step; an unlockNG below 1 means it has no gate at
// all. Otherwise the answer tells apart a gate that a later run can open and one at or above
// k_VersionLimitNG, which is reported as the version limit.
std::optional<CVUpgradeStartRsp> CultivationManager::GateOf(const CVStep* step) const {
    if (!step || step->unlockNG < 1 || NGCount() >= step->unlockNG) {
        return std::nullopt;
    }
    return step->unlockNG >= k_VersionLimitNG ? CVUpgradeStartRsp::ReachVersionLimit
                                              : CVUpgradeStartRsp::ReachGameLimit;
}

// Changes nothing, so it can be asked at any time. The order of the checks decides which reason
// the player sees: the gates come before experience, so a blocked step is never reported as merely
// short of experience.
CVUpgradeStartRsp CultivationManager::RequestUpgrade() const {
    const CVStep* step = GetCurrentStepData();
    if (!step) {
        return CVUpgradeStartRsp::Error;
    }
    const CVStep* next = GetNextStep(step);
    if (!next) {
        return CVUpgradeStartRsp::ReachVersionLimit;
    }
    if (const auto gate = GateOf(step)) {
        return *gate;
    }
    if (const auto gate = GateOf(next)) {
        return *gate;
    }
    if (GetAccumulatedExp() < step->expNeed) {
        return CVUpgradeStartRsp::InsufficientExp;
    }
    return CVUpgradeStartRsp::Success;
}

CVUpgradeStartRsp CultivationManager::ConfirmUpgrade() {
    const CVStep* step = GetCurrentStepData();
    // Checked again because the state can change between the request and the confirmation. Error
    // means that no roll took place and nothing was spent, unlike Failed.
    if (!step || !GetNextStep(step) || GetAccumulatedExp() < step->expNeed) {
        return CVUpgradeStartRsp::Error;
    }
    // The roll moves the current step: work on a copy.
    const CVStep current = *step;
    return ExecuteUpgrade(current) ? CVUpgradeStartRsp::Success : CVUpgradeStartRsp::Failed;
}

bool CultivationManager::ExecuteUpgrade(const CVStep& currentStep) {
    auto* save = Saves();
    const auto* table = Table();
    if (!save || !table) {
        return false;
    }
    const CVStep* next = GetNextStep(&currentStep);
    if (!next) {
        // Nothing to climb to: a roll here would either move nowhere or cost for nothing.
        return false;
    }
    // Drawn only after the checks that can still give up, so a refused attempt does not use up a
    // random number.
    const float roll = SceneRandom().Value();
    EvtArg_CultivationChange change;
    change.isUpgrade = true;
    change.prevStep = currentStep;
    // The probability goes through AsTyped so that the roll is compared with the decimal written
    // in the table and not with its rounded float.
    if (static_cast<double>(roll) <= AsTyped(currentStep.passProb)) {
        // ConfirmUpgrade has made sure that at least expNeed is held, so this does not go below
        // zero. Whatever exceeds the need carries over to the next step.
        save->accumulated_exp -= currentStep.expNeed;
        save->current_step_id = next->id;
        UpdateCachedStats();
        ForceSave();
        ReportCultivationAnalytics("突破", 0, false, next->id);
        change.isUpgradeSuccess = true;
        change.currentStep = *next;
        Raise(change);
        return true;
    }
    // A failure keeps the step and takes a share of the need, not of what is held. With a need of
    // 1000, a ratio of 0.3 and 1200 held, 300 is lost and 900 remains; the maximum keeps the
    // balance from going negative.
    const double loss = currentStep.expNeed * AsTyped(table->failLossRatio);
    save->accumulated_exp = std::max(0.0, save->accumulated_exp - loss);
    ForceSave();
    // Previous and current step are the same in this event, which together with the unset success
    // flag marks the failed attempt.
    change.currentStep = currentStep;
    Raise(change);
    return false;
}

// Only answers and changes nothing. The level is checked before the premium setting and the
// unlocked lists, so an unreached milestone always gives NotReached. Free and premium unlocks are
// kept in separate lists, so having one does not make the other AlreadyUnlocked.
CVMilestoneUnlockRsp CultivationManager::RequestMilestoneUnlock(int milestoneId,
                                                                bool isPremium) const {
    const auto* save = Saves();
    const auto* table = Table();
    if (!save || !table || table->milestones.empty()) {
        return CVMilestoneUnlockRsp::Error;
    }
    const CVMilestone* milestone = table->GetMilestone(milestoneId);
    if (!milestone) {
        return CVMilestoneUnlockRsp::Error;
    }
    if (BattleLevel() < milestone->unlockLevel) {
        return CVMilestoneUnlockRsp::NotReached;
    }
    if (isPremium && !milestone->isPremium) {
        return CVMilestoneUnlockRsp::NoPremiumConfig;
    }
    const auto& list = isPremium ? save->premium_milestones : save->unlocked_milestones;
    if (Contains(list, milestoneId)) {
        return CVMilestoneUnlockRsp::AlreadyUnlocked;
    }
    return CVMilestoneUnlockRsp::Success;
}

bool CultivationManager::ExecuteMilestoneUnlock(int milestoneId, bool isPremium) {
    if (RequestMilestoneUnlock(milestoneId, isPremium) != CVMilestoneUnlockRsp::Success) {
        return false;
    }
    // Success above already proves that the save, the table and the milestone exist, which is why
    // they are used here without checks. Keep that call first.
    auto* save = Saves();
    const auto* table = Table();
    const CVMilestone* chosen = table->GetMilestone(milestoneId);
    if (isPremium) {
        if (!save->premium_milestones) {
            save->premium_milestones.emplace();
        }
        save->premium_milestones->push_back(milestoneId);
    } else {
        if (!save->unlocked_milestones) {
            save->unlocked_milestones.emplace();
        }
        // Every earlier milestone comes with it.
        for (const CVMilestone& milestone : table->milestones) {
            // Earlier is judged by unlockLevel and not by id or position. Choosing a milestone of
            // level 20 among levels 10, 20 and 30 adds the first two, the chosen one included, and
            // Contains keeps out those already held. A premium unlock adds only the chosen
            // milestone.
            if (milestone.unlockLevel <= chosen->unlockLevel &&
                !Contains(save->unlocked_milestones, milestone.id)) {
                save->unlocked_milestones->push_back(milestone.id);
            }
        }
    }
    // The stats are rebuilt and the save written before the event, so a listener that reads either
    // one finds the unlock already in place.
    UpdateCachedStats();
    ForceSave();
    ReportCultivationAnalytics("进阶", milestoneId, isPremium, save->current_step_id);
    EvtArg_CultivationChange change;
    change.isMilestoneUnlock = true;
    change.milestoneId = milestoneId;
    change.isPremiumUnlock = isPremium;
    Raise(change);
    return true;
}

bool CultivationManager::IsMilestoneReached(int unlockLevel) const {
    return BattleLevel() >= unlockLevel;
}

bool CultivationManager::IsMilestoneUnlocked(int milestoneId) const {
    const auto* save = Saves();
    return save && Contains(save->unlocked_milestones, milestoneId);
}

bool CultivationManager::IsMilestonePremiumPurchased(int milestoneId) const {
    const auto* save = Saves();
    return save && Contains(save->premium_milestones, milestoneId);
}

// Gives 1 or 0 and not a number of possible upgrades. A step at its limit gives 0 however much
// experience is held.
int CultivationManager::CheckCanUpgrade() const {
    const CVStep* step = GetCurrentStepData();
    if (!step || IsCurrentStepReachLimit()) {
        return 0;
    }
    return GetAccumulatedExp() >= step->expNeed ? 1 : 0;
}

int CultivationManager::CheckMilestoneUnlockable() const {
    const auto* table = Table();
    // A milestone opens on the cultivation screen: none is ready while its entrance is locked.
    if (!table || table->milestones.empty() || !IsCultivationUnlocked()) {
        return 0;
    }
    const auto* save = Saves();
    const int level = BattleLevel();
    for (const CVMilestone& milestone : table->milestones) {
        // The first open milestone settles the answer, so the result is 1 even when several are
        // waiting. Without a save no milestone counts as unlocked.
        if (milestone.unlockLevel <= level &&
            !(save && Contains(save->unlocked_milestones, milestone.id))) {
            return 1;
        }
    }
    return 0;
}

void CultivationManager::UpdateCachedStats() {
    // Cleared before any check, so each early return leaves no bonuses. OnRebirthReset relies on
    // this after it empties the premium list.
    mTotalStats.clear();
    const auto* table = Table();
    const auto* save = Saves();
    if (!table || table->Steps().empty() || !save || !save->premium_milestones) {
        return;
    }
    base::OrderedMap<StatID, double> sums;
    for (const int id : *save->premium_milestones) {
        const CVMilestone* milestone = table->GetMilestone(id);
        if (!milestone || !milestone->isPremium) {
            continue;
        }
        for (const CVStatEntry& entry : milestone->premiumStats) {
            if (entry.id == StatID::None) {
                continue;
            }
            // Several milestones can raise the same stat, and their values are added into one
            // entry: 5 and 7 become a single 12. Entries with no stat id are left out.
            const double* sum = sums.Get(entry.id);
            sums.InsertOrAssign(entry.id, (sum ? *sum : 0) + entry.value);
        }
    }
    for (const auto& [id, sum] : sums) {
        // Each rebuild makes new Stat objects. Code that held on to an old pointer keeps the old
        // sum and has to fetch the list again.
        mTotalStats.push_back(std::make_shared<Stat>(id, base::BigDouble(sum)));
    }
}

base::BigDouble CultivationManager::CalculateOfflineEarnings(double seconds) {
    const auto* table = Table();
    const CVStep* step = GetCurrentStepData();
    if (!table || table->gainInterval <= 0 || !step) {
        return 0;
    }
    const double cap = GetCurrentExpReserveLimit();
    const double held = GetAccumulatedExp();
    // A full reserve earns nothing, and any amount still pending from an earlier calculation is
    // dropped.
    if (held >= cap) {
        mOfflineExpEarned = 0;
        return 0;
    }
    // A discount of 0 or less counts as not set and means the full rate.
    const double discount = table->offlineDiscount > 0 ? AsTyped(table->offlineDiscount) : 1.0;
    // The inner rounding drops the unfinished interval and the outer one keeps the result whole.
    // With 62 seconds, an interval of 5, 10 per gain and a discount of 0.5, there are 12 gains and
    // 60 is earned.
    double earned =
        std::floor(std::floor(seconds / table->gainInterval) * step->expPerGain * discount);
    // Only what still fits is offered: holding 90 of 100, an earning of 60 shrinks to 10.
    if (held + earned > cap) {
        earned = std::max(0.0, cap - held);
    }
    // Calculating pays nothing out. The amount waits here until ClaimOfflineEarnings or
    // ApplyOfflineExp adds it, and a new calculation replaces it.
    mOfflineExpEarned = earned;
    return earned;
}

ResourceEntry CultivationManager::ClaimOfflineEarnings() {
    if (mOfflineExpEarned > 0) {
        AddExp(mOfflineExpEarned);
        // Emptied right after paying, so a second claim adds nothing. The returned entry is empty
        // because the experience has gone straight into the save.
        mOfflineExpEarned = 0;
    }
    return {};
}

void CultivationManager::ApplyOfflineExp(double rate) {
    const double earned = mOfflineExpEarned * rate;
    // Written as a negation so that a NaN product is turned away as well as zero and negative
    // ones. In those cases the pending amount is kept.
    if (!(earned > 0)) {
        return;
    }
    AddExp(earned);
    // The whole pending amount is used up whatever the rate was, so the reward can be applied
    // once, for example at rate 2 for a double payout.
    mOfflineExpEarned = 0;
    auto* ui = UIManager::Instance();
    if (auto* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(
            Localization::Get("common_get") +
                GameUtils::FormatCount(GameUtils::ColorByTag(Localization::Get("cv_exp"), "lime"),
                                       base::FormatFixed(earned, 0)),
            -1);
    }
}

// A rebirth takes away both kinds of milestones but leaves the current step and the held
// experience as they are.
void CultivationManager::OnRebirthReset() {
    auto* save = Saves();
    if (!save) {
        return;
    }
    if (save->unlocked_milestones) {
        save->unlocked_milestones->clear();
    }
    if (save->premium_milestones) {
        save->premium_milestones->clear();
    }
    // The attribute system may renew before this manager: the premium bonuses of the old run
    // must be gone by then.
    UpdateCachedStats();
    ForceSave();
}

void CultivationManager::OnRebirthRenew() {
    Load();
}

void CultivationManager::DebugClearCultivation() {
    auto* save = Saves();
    const auto* table = Table();
    if (!save || !table || table->Steps().empty()) {
        return;
    }
    save->current_step_id = table->Steps().front().id;
    if (save->unlocked_milestones) {
        save->unlocked_milestones->clear();
    }
    if (save->premium_milestones) {
        save->premium_milestones->clear();
    }
    // The cached stats must be rebuilt before the event below, since its purpose is to have them
    // read again.
    UpdateCachedStats();
    ForceSave();
    // Reported as a successful climb, so that the attribute system applies the bonuses again.
    EvtArg_CultivationChange change;
    change.isUpgrade = true;
    change.isUpgradeSuccess = true;
    Raise(change);
}

void CultivationManager::ReportCultivationAnalytics(const std::string& changeType, int milestoneId,
                                                    bool isPremium, int stepId) const {
    auto bag = Analytics::AnalyticsParamBag::Rent();
    const auto* table = Table();
    // The change type and the yes or no value are data sent to analytics, not text for the player,
    // so translating them would change what is reported. An upgrade passes 0 as its milestone id,
    // and without a table the name is empty.
    bag->SetString(Analytics::AnalyticsParamKey::Cultivation_Change_Type, changeType);
    bag->SetInt(Analytics::AnalyticsParamKey::Cultivation_Milestone_ID, milestoneId);
    bag->SetString(Analytics::AnalyticsParamKey::Cultivation_Is_Premium, isPremium ? "是" : "否");
    bag->SetString(Analytics::AnalyticsParamKey::Cultivation_Name,
                   table ? table->GetFullName(stepId) : std::string());
    // The bag is moved into the call and must not be used afterwards.
    Analytics::Fire(Analytics::AnalyticsEventKey::Cultivation, std::move(bag));
}

}  // namespace Tolvo
