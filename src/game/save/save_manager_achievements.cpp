// Achievements: unlocked names and step counts in the tree's achievement record.
#include <algorithm>
#include <limits>

#include "base/enum_names.h"
#include "base/log.h"
#include "game/platform/platform_sdk.h"
#include "game/save/achievement_backfill.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

// The stored name of an achievement; empty for None and for values without a name.
std::string_view NameOf(AchievementID id) {
    // The result is the key kept in the save, so renaming an enumerator would cut it off from
    // entries stored under its old name. Callers take an empty result as the sign to do nothing.
    return id == AchievementID::None ? std::string_view() : base::EnumName(id);
}

// The progress entry of a name in a record, const or not.
template <class Record>
auto* FindProgress(Record& record, std::string_view id) {
    // The operand of decltype is not evaluated, so a null progress_list is not touched here. The
    // pointer type follows the record: const entries for a const record. The pointer holds only
    // until the list next grows.
    decltype(&*record.progress_list->begin()) found = nullptr;
    if (record.progress_list) {
        auto& list = *record.progress_list;
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
            return entry.achievement_id && *entry.achievement_id == id;
        });
        found = it == list.end() ? nullptr : &*it;
    }
    return found;
}

}  // namespace

bool SaveManager::IsAchievementUnlocked(std::string_view id) const {
    if (!mData || !mData->achievement || !mData->achievement->unlocked_ids) {
        return false;
    }
    const auto& ids = *mData->achievement->unlocked_ids;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool SaveManager::IsAchievementUnlocked(AchievementID id) const {
    const auto name = NameOf(id);
    return !name.empty() && IsAchievementUnlocked(name);
}

bool SaveManager::MarkUnlocked(std::string_view id) {
    // The check for an earlier unlock keeps names unique in the list. True therefore means a first
    // unlock, which the AchievementID overload relies on to report just once.
    if (!mData || !mData->achievement || IsAchievementUnlocked(id)) {
        return false;
    }
    auto& ids = mData->achievement->unlocked_ids;
    if (!ids) {
        ids.emplace();
    }
    ids->emplace_back(id);
    MarkDirty();
    return true;
}

void SaveManager::MarkAchievementUnlocked(std::string_view id) {
    MarkUnlocked(id);
}

void SaveManager::MarkAchievementUnlocked(AchievementID id) {
    // The name is tested first, so None never reaches the list as an empty string.
    if (const auto name = NameOf(id); !name.empty() && MarkUnlocked(name)) {
        PlatformSDK::ReportAchievement(id);
    }
}

int SaveManager::GetAchievementProgress(std::string_view id) const {
    if (!mData || !mData->achievement) {
        return 0;
    }
    const auto* entry = FindProgress(*mData->achievement, id);
    // A missing entry and a stored count of 0 look the same to the caller.
    return entry ? entry->current_steps : 0;
}

int SaveManager::GetAchievementProgress(AchievementID id) const {
    const auto name = NameOf(id);
    return name.empty() ? 0 : GetAchievementProgress(name);
}

void SaveManager::SetAchievementProgress(std::string_view id, int steps) {
    if (!mData || !mData->achievement) {
        return;
    }
    auto& record = *mData->achievement;
    if (auto* entry = FindProgress(record, id)) {
        // An unchanged count returns before MarkDirty, so repeated calls cause no extra write. A
        // name without an entry gets one even for 0 steps, and that does mark the save dirty.
        if (entry->current_steps == steps) {
            return;
        }
        entry->current_steps = steps;
    } else {
        if (!record.progress_list) {
            record.progress_list.emplace();
        }
        record.progress_list->push_back({std::string(id), steps});
    }
    MarkDirty();
}

void SaveManager::SetAchievementProgress(AchievementID id, int steps) {
    if (const auto name = NameOf(id); !name.empty()) {
        SetAchievementProgress(name, steps);
    }
}

void SaveManager::IncrementAchievementProgress(std::string_view id, int increment) {
    // Widened and clamped: a step count never wraps round.
    const long long sum = static_cast<long long>(GetAchievementProgress(id)) + increment;
    // With 2147483640 steps stored and an increment of 10, the sum is 2147483650 and 2147483647 is
    // stored. A name without an entry counts from 0.
    SetAchievementProgress(
        id, static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max())));
}

void SaveManager::IncrementAchievementProgress(AchievementID id, int increment) {
    if (const auto name = NameOf(id); !name.empty()) {
        IncrementAchievementProgress(name, increment);
    }
}

void SaveManager::BackfillAchievements() {
    // A save already at version 1 stops here. Raising the constant makes older saves go through
    // all rows once more, which is harmless for names already unlocked.
    if (!mData || !mData->achievement ||
        mData->achievement->backfill_version >= k_achievementBackfillVersion) {
        return;
    }
    base::LogInfo("[SaveManager] Backfilling achievements (v{} → v{})",
                  mData->achievement->backfill_version, k_achievementBackfillVersion);
    for (const auto& row : AchievementBackfillRows()) {
        if (!IsAchievementUnlocked(row.id) && row.holds(*mData)) {
            MarkAchievementUnlocked(row.id);
        }
    }
    // Set after the loop and even when no row held, so the pass runs once per version. A condition
    // that comes true later is not picked up here. Marking dirty lets the new version reach
    // storage.
    mData->achievement->backfill_version = k_achievementBackfillVersion;
    MarkDirty();
}

}  // namespace Tolvo
