#pragma once
// Every event number of the game's bus, in groups of thousands. The numbers are fixed here and
// nowhere else.

#include <string>

namespace Tolvo {

enum class GameEvent {
    None = 0,
    GameStateChanged = 1,
    ServerCrossDay = 2,
    OnLaunch = 3,
    OnUIChange = 4,
    OnRebirthBegin = 5,
    OnRebirthReset = 6,
    OnRebirthRenew = 7,
    OnAppSwitchEnd = 8,

    OnCurrencyChange = 1000,
    OnInventoryChange = 1001,
    OnPlayerStatChange = 1002,
    OnSkillListChange = 1003,
    OnShopRefreshed = 1004,
    OnBuildingUpgrade = 1005,
    OnLevelChange = 1006,
    OnQuestChange = 1007,
    GrantResource = 1008,
    GrantResourcePacked = 1009,
    OnRelicChange = 1010,
    OnTalentChange = 1011,
    OnRankingUpdate = 1012,
    OnMerchantChange = 1013,
    OnActiveSkillChanged = 1014,
    OnCharacterSkinChanged = 1015,
    OnSkinEffectChange = 1016,
    OnTreasureChange = 1017,
    OnCultivationChange = 1018,

    OnEnemyDamaged = 2000,
    OnEnemyDead = 2001,
    OnEnemySpawn = 2002,
    OnStartBossBattle = 2003,
    OnEndBossBattle = 2004,
    OnEnemyGroupComplete = 2005,
    OnCritGrow = 2006,
    OnConfirmBossResult = 2007,
    OnMaxAtkSpeedBuffActive = 2008,
    OnLoot = 2009,

    OnAdBegin = 3000,
    OnAdReturn = 3001,

    OnDailyShare = 4000,
    OnDailyCheckin = 4001,
    OnDailyInteract = 4002,
    OnInviterChange = 4003,
    OnDailyEntranceReward = 4004,
    OnEmailChange = 4005,

    MiniGame_OnStart = 5000,
    MiniGame_OnFinish = 5001,
    MiniGame_OnScoreChange = 5002,
    MiniGame_OnRewardStateChange = 5003,
    GP_OnCombo = 5004,
    GP_OnPerfectParry = 5005,
    GP_OnMultiParry = 5006,
    GP_OnHit = 5007,
    GP_OnRevive = 5008,
};
// The event's name, for logs; its number for a value outside the table.
std::string GameEventName(GameEvent event);

}  // namespace Tolvo
