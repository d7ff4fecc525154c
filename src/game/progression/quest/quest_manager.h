#pragma once
// The main quest line: one current quest at a time, watching one condition through the bus. When
// it holds the quest waits to be claimed; a claim pays the rewards and opens the next quest. The
// buildings and the guide read the current quest id to decide what is open. Main thread only.

#include <string>

#include "game/core/event_arg.h"
#include "game/core/game_modules.h"
#include "game/core/jump_id.h"
#include "game/core/scene_singleton.h"
#include "game/progression/quest/quest_table.h"

namespace Tolvo {

struct QuestSave;

enum class QuestChangeReason { None = 0, ProgressChange = 1, Completed = 2, Claimed = 3 };
BOOST_DESCRIBE_ENUM(QuestChangeReason, None, ProgressChange, Completed, Claimed)

enum class QuestClaimRsp { Success = 0, Failed = 1, RewardNotGranted = 2 };
BOOST_DESCRIBE_ENUM(QuestClaimRsp, Success, Failed, RewardNotGranted)

// The payload of OnQuestChange. Each raise delivers its own copy, so a change raised while
// another is being delivered (a claim opening a building that completes the next quest) does not
// rewrite what the earlier listeners are still reading.
struct EvtArg_QuestChange {
    int questID = 0;
    QuestChangeReason reason = QuestChangeReason::None;
};

class QuestManager : public SceneSingleton<QuestManager>, public IRebirthModule {
public:
    void Init();
    void PostInit();
    void UnInit();

    void OnRebirthPrepare() override {}
    void OnRebirthReset() override;
    void OnRebirthRenew() override {}

    int CurrentQuestID = 1;
    bool IsQuestClaimable = false;
    const QuestConfig* CurrentQuest() const;
    int CurrentProgress() const { return mCurrentProgress; }
    bool IsAllQuestsCompleted() const;

    // The current quest's texts; "No Active Quest" without one.
    std::string QuestDescription() const;
    std::string QuestProgressText() const;
    std::string QuestExplainDesc() const;
    bool IsLevelCleared(int levelID) const;
    std::string GetTargetName(const QuestConfig* quest) const;
    std::string GetProgressStatus(const QuestConfig* quest) const;

    // Becomes claimable when the current quest's condition holds; true when it did now.
    bool CheckCompletion();
    QuestClaimRsp ClaimQuest();
    // Where the go button leads for the current quest, adjusted by what the player has.
    JumpID GetTargetJump() const;
    void GotoTarget();

    void DebugSetQuest(int questId);
    void DebugCompleteCurrentQuest();

private:
    QuestSave* Save() const;
    void Load();
    void SyncSave(bool immediate);
    bool IsConditionMet(const QuestConfig& quest) const;
    void Raise(int questID, QuestChangeReason reason) const;
    bool IsCurrentType(QuestType type) const;

    void HandleEnemyDead(EventArg arg);
    void HandlePlayerStatChange(EventArg arg);
    void HandleEndBossBattle(EventArg arg);
    void HandleSkillListChange(EventArg arg);
    void HandleInventoryChange(EventArg arg);
    void HandleShopRefreshed(EventArg arg);
    void HandleBuildingUpgrade(EventArg arg);
    void HandleLevelChange(EventArg arg);

    const QuestTable* mTable = nullptr;
    int mCurrentProgress = 0;
    bool mListening = false;
};

}  // namespace Tolvo
