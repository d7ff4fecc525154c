#pragma once
// The stage of the idle fight, drawn by the world camera behind the main screen: the current
// enemy, the attack effects of the equipped weapon family and the loot of a slain minion. It holds
// no rules; it presents the battle manager's events. It also keeps the view-request stack: a
// screen that covers the stage pushes a request under its own identity and removes it when it
// closes; the newest request decides whether the stage shows and whether its sounds play.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/event_arg.h"
#include "game/core/game_modules.h"
#include "game/core/requester_key.h"
#include "game/core/scene_singleton.h"
#include "game/economy/item/item_types.h"

namespace engine {
class Node;
}

namespace Tolvo {

class IAttackModule;
class IdleEnemyScene;
class IdleMinionScene;
class IdleBossScene;
class SwordFormation;
class SwordCaster;
class FistAttacker;
class SpellAttacker;
class LootController;

// The equipped weapon as the stage shows it: the family whose module presents the hits, and the
// sprite (the item's icon, pointing up) that swords, fists and the artifact take.
struct StageWeapon {
    std::optional<ItemSubType> kind;  // none bare-handed
    std::string sprite;               // resource path; empty bare-handed
};

// The stage's template is scenes/stage/BattleScene.qml; this component sits on its root.
class BattleScene : public SceneSingleton<BattleScene>, public IRebirthModule {
public:
    static constexpr const char* REBIRTH_REQUESTER = "Rebirth";
    static constexpr const char* TEMPLATE = "stage/BattleScene";

    struct BattleViewRequest {
        RequesterKey requester;
        bool visual_toggle = true;
        bool audio_toggle = true;
    };

    // Bound from the template.
    IdleMinionScene* minion = nullptr;
    IdleBossScene* boss = nullptr;
    SwordFormation* swordModFormation = nullptr;
    SwordCaster* swordModCaster = nullptr;
    FistAttacker* fistAttacker = nullptr;
    SpellAttacker* spellAttacker = nullptr;

    IdleEnemyScene* CurrentTarget = nullptr;

    // The landscape layers and the designer's stretches: landscapeNames[i] from level
    // landscapeFrom[i] on.
    engine::Node* landscapeSky = nullptr;
    engine::Node* landscapeFar = nullptr;
    engine::Node* landscapeNear = nullptr;
    engine::Node* landscapeGround = nullptr;
    engine::Node* landscapeForeground = nullptr;
    std::vector<int> landscapeFrom;
    std::vector<std::string> landscapeNames;
    IAttackModule* Attacker = nullptr;

    // The equipped weapon: the family of its weapon row and the item's icon; none bare-handed.
    static StageWeapon CurrentWeapon();

    // Life cycle, called by Game at entry and when its object goes.
    void Init();
    void UnInit();

    void PushViewRequest(const RequesterKey& requester, bool visual, bool audio);
    void RemoveViewRequest(const RequesterKey& requester);
    const std::vector<BattleViewRequest>& ViewRequests() const { return mViewRequests; }
    bool IsVisualActive() const { return mIsVisualActive; }
    bool IsAudioActive() const { return mIsAudioActive; }

    // Plays a stage sound through the sound manager, only while the stage's sounds are on.
    void PlaySfxClip(std::string_view name, float volume, bool random);

    void ResetAttackModules();
    void RefreshModel();
    // The landscape of a level: the name of the last stretch that starts at or before it.
    std::string LandscapeOf(int level) const;
    void RecheckEquipment(EventArg args);
    LootController* GetLootController();

    // IRebirthModule.
    void OnRebirthPrepare() override;
    void OnRebirthReset() override;
    void OnRebirthRenew() override;

    // Builds the stage from its template under the world layer; the stage's component, or null
    // when the template is broken.
    static BattleScene* Build(engine::Node& world);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Bind();
    void ShowLandscape(int level);
    void ApplyCurrentStackState();
    void ApplyViewRequest(bool visual, bool audio);
    IAttackModule* ModuleFor(const StageWeapon& weapon) const;
    void HandleEnemySpawn(EventArg arg);
    void HandleEnemyDamaged(EventArg arg);
    void HandleEnemyDead(EventArg arg);
    void HandleInventoryChange(EventArg arg);
    void HandleLevelChange(EventArg arg);
    void HandleStartBossBattle(EventArg arg);

    std::vector<BattleViewRequest> mViewRequests;
    LootController* mLootController = nullptr;
    bool mIsVisualActive = false;
    bool mIsAudioActive = false;
    bool mListening = false;
    bool mBound = false;
    std::string mLandscape;
};

}  // namespace Tolvo
