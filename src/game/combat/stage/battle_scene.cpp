/*
 * Puts the fight's events on the stage. Bind collects the template's parts, Init subscribes to the
 * events and UnInit undoes that. Two states steer the rest: CurrentTarget, the enemy that
 * RefreshModel picks from the battle mode, and Attacker, the effect module that RecheckEquipment
 * picks from the equipped weapon. A hit goes to the target first and then to the attacker. While
 * the view-request stack hides the stage, the enemy events are dropped and no attacker is set, so
 * showing it again chooses the module afresh.
 */
#include "game/combat/stage/battle_scene.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/render/sprite.h"
#include "engine/resources/assets.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/view.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/attribute/attribute_manager.h"
#include "game/combat/battle/battle_events.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/enemy_scene.h"
#include "game/combat/stage/fist_attacker.h"
#include "game/combat/stage/loot.h"
#include "game/combat/stage/spell_attacker.h"
#include "game/combat/stage/stage_values.h"
#include "game/combat/stage/sword_modules.h"
#include "game/core/event_manager.h"
#include "game/core/tables/global_param_table.h"
#include "game/economy/inventory/inventory.h"

namespace Tolvo {

// Relies on OnCreate having run by the time AddComponent returns, since that is where Bind sets
// mBound. Null means that the template could not be instantiated or that a required part failed to
// bind.
BattleScene* BattleScene::Build(engine::Node& world) {
    engine::Node* root = world.GetScene().Instantiate(TEMPLATE, &world);
    if (!root) {
        return nullptr;
    }
    auto& stage = root->AddComponent<BattleScene>();
    return stage.mBound ? &stage : nullptr;
}

void BattleScene::OnCreate() {
    SceneSingleton<BattleScene>::OnCreate();
    Bind();
}

void BattleScene::Bind() {
    engine::Binder binder(GetNode());
    binder.Required(minion, "minion");
    binder.Required(boss, "boss");
    binder.Required(swordModFormation, "swordModFormation");
    binder.Required(swordModCaster, "swordModCaster");
    binder.Required(fistAttacker, "fistAttacker");
    binder.Required(spellAttacker, "spellAttacker");
    // A missing part is skipped rather than ending the binding, so one run gathers the errors of
    // the other parts too.
    if (minion) {
        minion->BindParts(binder, "minion");
    }
    if (boss) {
        boss->BindParts(binder, "boss");
    }
    if (swordModFormation) {
        swordModFormation->BindParts(binder);
    }
    if (swordModCaster) {
        swordModCaster->BindParts(binder);
    }
    if (fistAttacker) {
        fistAttacker->BindParts(binder);
    }
    if (spellAttacker) {
        spellAttacker->BindParts(binder);
    }
    GetLootController()->BindParts(binder);
    binder.Optional(landscapeSky, "landscapeSky");
    binder.Optional(landscapeFar, "landscapeFar");
    binder.Optional(landscapeNear, "landscapeNear");
    binder.Optional(landscapeGround, "landscapeGround");
    binder.Optional(landscapeForeground, "landscapeForeground");
    StageValues::Read(GetNode(), "landscapeFrom", landscapeFrom);
    StageValues::Read(GetNode(), "landscapeNames", landscapeNames);
    // Every module starts switched off; showing the stage switches on the one of the weapon.
    for (engine::Component* module : std::initializer_list<engine::Component*>{
             swordModFormation, swordModCaster, fistAttacker, spellAttacker}) {
        if (module) {
            module->GetNode().SetActive(false);
        }
    }
    for (const std::string& error : binder.Errors()) {
        base::LogError("[BattleScene] {}", error);
    }
    // Taken last, after the parts have bound their own children through the same binder, so an
    // error in any of them counts.
    mBound = binder.Ok();
}

// The subscriptions carry this object's pointer and must be gone before it is. UnInit does nothing
// when it has already been called.
void BattleScene::OnDestroy() {
    UnInit();
}

// Family and sprite come from separate sources, and either can be missing without the other: a
// weapon row without an inventory gives a kind with an empty sprite.
StageWeapon BattleScene::CurrentWeapon() {
    StageWeapon weapon;
    // The attribute manager answers the same row as the game, also where no game runs.
    if (const auto* attributes = AttributeManager::Instance()) {
        if (const auto* row = attributes->CurrentWeaponMetadata()) {
            weapon.kind = row->weapon;
        }
    }
    if (const auto* inventory = Inventory::Instance(); inventory && inventory->CurrentWeapon) {
        weapon.sprite = inventory->CurrentWeapon->icon;
    }
    return weapon;
}

// Finds or adds the controller at the first call, which Bind makes, and returns the kept pointer
// from then on.
LootController* BattleScene::GetLootController() {
    if (!mLootController) {
        mLootController = &GetNode().GetOrAddComponent<LootController>();
    }
    return mLootController;
}

void BattleScene::Init() {
    // The flag keeps a second Init from subscribing twice, which would present each event twice. A
    // listener added here needs its counterpart in UnInit.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnEnemySpawn, this, &BattleScene::HandleEnemySpawn);
        EventManager::StartListening(GameEvent::OnEnemyDamaged, this,
                                     &BattleScene::HandleEnemyDamaged);
        EventManager::StartListening(GameEvent::OnEnemyDead, this, &BattleScene::HandleEnemyDead);
        EventManager::StartListening(GameEvent::OnInventoryChange, this,
                                     &BattleScene::HandleInventoryChange);
        EventManager::StartListening(GameEvent::OnLevelChange, this,
                                     &BattleScene::HandleLevelChange);
        EventManager::StartListening(GameEvent::OnStartBossBattle, this,
                                     &BattleScene::HandleStartBossBattle);
        mListening = true;
    }
    // The model comes first because it sets CurrentTarget, which the view switch compares with the
    // minion. The visual flag starts false, so the first visible state runs through the full
    // switch-on.
    RefreshModel();
    ApplyCurrentStackState();
}

void BattleScene::UnInit() {
    if (!mListening) {
        return;
    }
    EventManager::StopListening(GameEvent::OnEnemySpawn, this, &BattleScene::HandleEnemySpawn);
    EventManager::StopListening(GameEvent::OnEnemyDamaged, this, &BattleScene::HandleEnemyDamaged);
    EventManager::StopListening(GameEvent::OnEnemyDead, this, &BattleScene::HandleEnemyDead);
    EventManager::StopListening(GameEvent::OnInventoryChange, this,
                                &BattleScene::HandleInventoryChange);
    EventManager::StopListening(GameEvent::OnLevelChange, this, &BattleScene::HandleLevelChange);
    EventManager::StopListening(GameEvent::OnStartBossBattle, this,
                                &BattleScene::HandleStartBossBattle);
    mListening = false;
}

void BattleScene::PushViewRequest(const RequesterKey& requester, bool visual, bool audio) {
    // A requester holds at most one entry, and pushing again makes it the newest. After A, B and A
    // again the stack is B, A, and A decides.
    std::erase_if(mViewRequests,
                  [&](const BattleViewRequest& r) { return r.requester == requester; });
    mViewRequests.push_back({requester, visual, audio});
    ApplyCurrentStackState();
}

void BattleScene::RemoveViewRequest(const RequesterKey& requester) {
    // The entry may lie anywhere in the stack. Removing one below the top changes nothing on
    // screen, and an unknown requester is ignored.
    const auto removed = std::erase_if(
        mViewRequests, [&](const BattleViewRequest& r) { return r.requester == requester; });
    if (removed > 0) {
        ApplyCurrentStackState();
    }
}

void BattleScene::ApplyCurrentStackState() {
    if (mViewRequests.empty()) {
        // Without requests the stage is shown and heard.
        ApplyViewRequest(true, true);
        return;
    }
    const BattleViewRequest& top = mViewRequests.back();
    ApplyViewRequest(top.visual_toggle, top.audio_toggle);
}

void BattleScene::ApplyViewRequest(bool visual, bool audio) {
    // Set before the early return, so that a request changing only the sound still takes effect.
    mIsAudioActive = audio;
    if (visual == mIsVisualActive) {
        return;
    }
    // Must be set before RecheckEquipment, which returns at once while the stage counts as hidden.
    mIsVisualActive = visual;
    GetNode().SetActive(visual);
    // Only the enemy in play comes back: a boss fight started from another tab shows the boss
    // alone.
    if (minion && (!visual || CurrentTarget == minion)) {
        minion->GetNode().SetActive(visual);
    }
    if (visual) {
        RecheckEquipment(nullptr);
    } else {
        ResetAttackModules();
    }
}

void BattleScene::PlaySfxClip(std::string_view name, float volume, bool random) {
    if (!mIsAudioActive || name.empty()) {
        return;
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip(name, volume, random);
    }
}

// Clearing Attacker matters as much as switching the modules off: with the old pointer kept, the
// next RecheckEquipment would see no change and only refresh a module whose object is off.
void BattleScene::ResetAttackModules() {
    for (IAttackModule* module : std::initializer_list<IAttackModule*>{
             swordModFormation, swordModCaster, fistAttacker, spellAttacker}) {
        if (module) {
            module->OnDeactive();
        }
    }
    Attacker = nullptr;
}

// Bare hands, with no kind set, and any family not named here fall to the fists.
IAttackModule* BattleScene::ModuleFor(const StageWeapon& weapon) const {
    if (weapon.kind == ItemSubType::Sword) {
        return swordModFormation;
    }
    if (weapon.kind == ItemSubType::Artifact) {
        return spellAttacker;
    }
    return fistAttacker;
}

void BattleScene::RecheckEquipment(EventArg) {
    if (!mIsVisualActive) {
        return;
    }
    IAttackModule* old = Attacker;
    Attacker = ModuleFor(CurrentWeapon());
    // A new family swaps modules, the old one returning its effects before the new one starts.
    // Within the same family, say one sword for another, the module stays active and just re-reads
    // the sprite.
    if (Attacker != old) {
        if (old) {
            old->OnDeactive();
        }
        if (Attacker) {
            Attacker->OnActive();
        }
    } else if (Attacker) {
        Attacker->RefreshState();
    }
}

// Rebuilds from the current level and battle mode, not from event data, so it can be called at any
// time. Without a level config the stage stays as it was; without a battle manager the landscape
// is updated but both enemies stay off.
void BattleScene::RefreshModel() {
    auto* levels = LevelManager::Instance();
    const LevelConfig* config = levels ? levels->GetCurrentConfig() : nullptr;
    if (!config) {
        return;
    }
    ShowLandscape(levels->CurrentLevel());
    if (minion) {
        minion->GetNode().SetActive(false);
    }
    if (boss) {
        boss->GetNode().SetActive(false);
    }
    auto* battle = BattleManager::Instance();
    if (!battle) {
        return;
    }
    if (battle->CurrentStageState() == BattleStageMode::BossChallenge) {
        if (boss) {
            boss->GetNode().SetActive(true);
            boss->Init(*config);
        }
        // May be null when the part is not bound, which is why the event handlers test the target
        // before using it.
        CurrentTarget = boss;
    } else {
        if (minion) {
            minion->GetNode().SetActive(true);
            minion->Init(*config);
        }
        CurrentTarget = minion;
    }
}

std::string BattleScene::LandscapeOf(int level) const {
    std::string name;
    // The last match wins, so landscapeFrom has to ascend: with starts 1, 11 and 21, level 15
    // takes the second name. The shorter list sets the end, and a level before the first start
    // gives an empty name.
    for (std::size_t i = 0; i < landscapeFrom.size() && i < landscapeNames.size(); ++i) {
        if (landscapeFrom[i] <= level) {
            name = landscapeNames[i];
        }
    }
    return name;
}

void BattleScene::ShowLandscape(int level) {
    const std::string name = LandscapeOf(level);
    // An empty name keeps the present landscape, and an unchanged one saves looking up and loading
    // the layers again at each level.
    if (name.empty() || name == mLandscape) {
        return;
    }
    mLandscape = name;
    const std::pair<engine::Node*, const char*> layers[] = {{landscapeSky, "sky"},
                                                            {landscapeFar, "far"},
                                                            {landscapeNear, "near"},
                                                            {landscapeGround, "ground"},
                                                            {landscapeForeground, "foreground"}};
    for (const auto& [node, layer] : layers) {
        if (!node) {
            continue;
        }
        const std::string path = fmt::format("art/battle/{}_{}.svg", name, layer);
        // A landscape need not have all layers. One without a picture is switched off, or the
        // previous landscape's layer would still show.
        const bool drawn = engine::AssetExists(path);
        node->SetActive(drawn);
        if (drawn) {
            engine::Sprite::Of(*node).SetSource(path);
        }
    }
}

void BattleScene::HandleEnemySpawn(EventArg) {
    if (mIsVisualActive && CurrentTarget) {
        CurrentTarget->OnRespawn();
    }
}

void BattleScene::HandleEnemyDamaged(EventArg arg) {
    const auto* hit = arg.As<EvtArg_EnemyDamaged>();
    // Hits that land while the stage is hidden are not made up for later.
    if (!mIsVisualActive || !hit || !CurrentTarget) {
        return;
    }
    CurrentTarget->OnHit();
    if (Attacker) {
        Attacker->PlayAttack(*CurrentTarget, *hit);
    }
}

void BattleScene::HandleEnemyDead(EventArg) {
    if (!mIsVisualActive) {
        return;
    }
    PlaySfxClip("sfx_enemy_dead", 1, false);
    if (CurrentTarget) {
        CurrentTarget->OnDead();
    }
}

void BattleScene::HandleInventoryChange(EventArg arg) {
    RecheckEquipment(arg);
}

void BattleScene::HandleLevelChange(EventArg) {
    RefreshModel();
}

void BattleScene::HandleStartBossBattle(EventArg) {
    RefreshModel();
}

void BattleScene::OnRebirthPrepare() {
    // The newest request wins, so this shows the stage, muted, even over a screen that had hidden
    // it.
    PushViewRequest(REBIRTH_REQUESTER, true, false);
}

void BattleScene::OnRebirthReset() {
    // Uses the key of the prepare step, so exactly that request goes and the one beneath it, if
    // any, decides again.
    RemoveViewRequest(REBIRTH_REQUESTER);
}

void BattleScene::OnRebirthRenew() {
    // The level is reset during a rebirth, so enemy and landscape are read again here, and then
    // the weapon's module, which stays untouched if the stage is hidden.
    RefreshModel();
    RecheckEquipment(nullptr);
}

}  // namespace Tolvo
