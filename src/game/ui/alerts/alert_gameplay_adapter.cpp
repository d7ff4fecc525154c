/*
 * Feeds the badge tree from the game in two separate steps. Init hands AlertManager a count
 * function for each leaf, and bus events afterwards only mark paths dirty; the counts themselves
 * run later, in the manager's refresh pass. Handlers therefore carry no numbers, and a count
 * function asks its game manager for the current state when it is called. A new badge needs both
 * halves, a count in RegisterCounts and a mark in some handler, or its number stays as first
 * computed.
 */
#include "game/ui/alerts/alert_gameplay_adapter.h"

#include "game/core/game.h"

#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/minigame/mini_game_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/skill/skill_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_manager.h"

namespace Tolvo {

namespace {

// Pairs an event with a member function, so that Init and Cleanup walk the same table and cannot
// drift apart.
struct Subscription {
    GameEvent event;
    void (AlertGameplayAdapter::*handler)(EventArg);
};

// The bus events the adapter follows, with their handlers.
const std::array<Subscription, 13>& Subscriptions() {
    using A = AlertGameplayAdapter;
    // Keep the array size equal to the number of rows: with fewer rows the rest would be
    // zero-filled, with a null handler that Init would still subscribe.
    static const std::array<Subscription, 13> subscriptions = {{
        {GameEvent::OnInventoryChange, &A::OnInventoryChange},
        {GameEvent::OnCurrencyChange, &A::OnCurrencyChange},
        {GameEvent::OnDailyCheckin, &A::OnDailyCheckin},
        {GameEvent::OnEmailChange, &A::OnEmailChange},
        {GameEvent::OnAppSwitchEnd, &A::OnAppSwitchEnd},
        {GameEvent::MiniGame_OnRewardStateChange, &A::OnMiniGameRewardStateChange},
        {GameEvent::OnSkillListChange, &A::OnSkillListChange},
        {GameEvent::OnTreasureChange, &A::OnTreasureChange},
        {GameEvent::OnCultivationChange, &A::OnCultivationChange},
        {GameEvent::OnLevelChange, &A::OnLevelChange},
        {GameEvent::OnCharacterSkinChanged, &A::OnCharacterSkinChanged},
        {GameEvent::OnBuildingUpgrade, &A::OnBuildingUpgrade},
        {GameEvent::OnMerchantChange, &A::OnMerchantChange},
    }};
    return subscriptions;
}

}  // namespace

AlertGameplayAdapter::~AlertGameplayAdapter() {
    // The bus outlives the scene; a listener must not outlive its object.
    Cleanup();
}

// Calling it again rebuilds the tree and its counts but does not subscribe twice, because
// mListening guards the loop. Without an AlertManager it leaves everything untouched, so it can be
// called again later.
void AlertGameplayAdapter::Init() {
    auto* alerts = AlertManager::Instance();
    if (!alerts) {
        return;
    }
    // Held weakly, so events that arrive after the manager is gone find nothing to mark.
    mAlertManager = alerts->WeakAs<AlertManager>();
    // Must come before RegisterCounts: the manager's Init discards every node, and with them any
    // count function already registered.
    alerts->Init();
    RegisterCounts(*alerts);
    if (!mListening) {
        for (const Subscription& subscription : Subscriptions()) {
            EventManager::StartListening(subscription.event, this, subscription.handler);
        }
        mListening = true;
    }
}

// Does nothing when not listening, so an explicit call followed by the destructor unsubscribes
// once. The tree keeps its nodes and count functions.
void AlertGameplayAdapter::Cleanup() {
    if (!mListening) {
        return;
    }
    for (const Subscription& subscription : Subscriptions()) {
        EventManager::StopListening(subscription.event, this, subscription.handler);
    }
    mListening = false;
}

int AlertGameplayAdapter::PendingPlatformGiftCount() {
    // The gifts the mail would list: checked against the reward table, one entry per id.
    auto* game = Game::Instance();
    return game ? static_cast<int>(game->GetPendingPlatformGifts().size()) : 0;
}

// Each count function looks its manager up again on every call and gives 0 when there is none, so
// no function holds a pointer that could go stale. Register also marks the path dirty, so the
// first refresh after this computes every count.
void AlertGameplayAdapter::RegisterCounts(AlertManager& alerts) {
    alerts.Register(AlertDefine::Daily_Checkin, [] {
        auto* activities = ActivityManager::Instance();
        return activities ? activities->GetDailyCheckinRewardableCount() : 0;
    });
    alerts.Register(AlertDefine::MiniGame_Entrance, [] {
        auto* minigames = MiniGameManager::Instance();
        return minigames ? minigames->GetAttentionMiniGameCount() : 0;
    });
    // Capped at 1, so the mail adds one to its ancestors' totals however many gifts wait: five
    // gifts still count as 1.
    alerts.Register(AlertDefine::Main_Email, [] { return PendingPlatformGiftCount() > 0 ? 1 : 0; });
    alerts.Register(AlertDefine::Treasure_Entrance, [] {
        const auto* treasure = TreasureManager::Instance();
        // Both kinds add up: 2 claimable and 3 raw treasures give 5.
        return treasure ? treasure->GetClaimableTreasureCount() + treasure->GetRawCount() : 0;
    });
    // Leaves are made for the buildings listed at this moment. SetDirty ignores unknown paths, so
    // a building added later has no badge until Init runs again.
    if (const auto* buildings = SimulationManager::Instance()) {
        for (const auto& building : buildings->Buildings()) {
            const int id = building->ID();
            // The id is captured by value because the function runs long after the loop variable
            // has gone.
            alerts.Register(AlertDefine::GetSimAssetOpenPath(id), [id] {
                const auto* sim = SimulationManager::Instance();
                return sim && sim->IsBuildingOpenable(id) ? 1 : 0;
            });
            alerts.Register(AlertDefine::GetSimAssetUpgradePath(id), [id] {
                const auto* sim = SimulationManager::Instance();
                return sim && sim->IsBuildingUpgradable(id) ? 1 : 0;
            });
            alerts.Register(AlertDefine::GetSimAssetEnterPath(id), [id] {
                const auto* sim = SimulationManager::Instance();
                return sim && sim->ShouldBuildingEntranceAlert(id) ? 1 : 0;
            });
        }
    }
    for (const SkillStyle style : ValidSkillStyles) {
        alerts.Register(AlertDefine::GetSkillStylePath(style), [style] {
            const auto* skills = SkillManager::Instance();
            // New and upgradable skills of the style are summed, so 1 new and 2 upgradable give 3;
            // a skill found in both counts would be counted twice.
            return skills ? skills->GetNewSkillCount(style) + skills->GetUpgradableSkillCount(style)
                          : 0;
        });
    }
    alerts.Register(AlertDefine::Shop_Upgrade, [] {
        const auto* shop = ShopManager::Instance();
        return shop && shop->CheckShopUpgradable() ? 1 : 0;
    });
    alerts.Register(AlertDefine::Inventory_Upgrade, [] {
        const auto* inventory = Inventory::Instance();
        return inventory ? inventory->CheckCapacityUpgradable() : 0;
    });
    alerts.Register(AlertDefine::Inventory_New, [] {
        const auto* inventory = Inventory::Instance();
        return inventory ? inventory->GetNewItemCount() : 0;
    });
    alerts.Register(AlertDefine::Cultivation_Upgrade, [] {
        const auto* cultivation = CultivationManager::Instance();
        return cultivation ? cultivation->CheckCanUpgrade() : 0;
    });
    alerts.Register(AlertDefine::Cultivation_Milestone, [] {
        const auto* cultivation = CultivationManager::Instance();
        return cultivation ? cultivation->CheckMilestoneUnlockable() : 0;
    });
    alerts.Register(AlertDefine::Skin_Entrance, [] {
        const auto* skins = SkinManager::Instance();
        return skins ? skins->CheckClaimableSkins() : 0;
    });
}

// Marks three leaves per building. Each mark also flags the ancestors, but a node marked many
// times is still recomputed once in the next pass.
void AlertGameplayAdapter::MarkBuildingsDirty() const {
    if (const auto* buildings = SimulationManager::Instance()) {
        for (const auto& building : buildings->Buildings()) {
            MarkDirty(AlertDefine::GetSimAssetOpenPath(building->ID()));
            MarkDirty(AlertDefine::GetSimAssetUpgradePath(building->ID()));
            MarkDirty(AlertDefine::GetSimAssetEnterPath(building->ID()));
        }
    }
}

// Marks the entrance leaf of a single building, for events that concern one building type. When no
// building of that type is found, nothing is marked.
void AlertGameplayAdapter::MarkBuildingEnterDirty(BuildingType type) const {
    if (const auto* buildings = SimulationManager::Instance()) {
        if (const auto building = buildings->GetBuildingByType(type)) {
            MarkDirty(AlertDefine::GetSimAssetEnterPath(building->ID()));
        }
    }
}

// The one way from this class to the tree after Init. It only raises flags, so handlers may call
// it freely for repeated events.
void AlertGameplayAdapter::MarkDirty(std::string_view path) const {
    if (const auto alerts = mAlertManager.lock()) {
        alerts->SetDirty(path);
    }
}

// Walks the same style list as RegisterCounts, so every style that has a leaf is marked.
void AlertGameplayAdapter::MarkSkillStylesDirty() const {
    for (const SkillStyle style : ValidSkillStyles) {
        MarkDirty(AlertDefine::GetSkillStylePath(style));
    }
}

void AlertGameplayAdapter::OnInventoryChange(EventArg) {
    // Buildings open and upgrade with materials from the bag.
    MarkBuildingsDirty();
    // The bag's own two leaves hang under Root.Inventory, apart from the buildings, so they need
    // their own marks.
    MarkDirty(AlertDefine::Inventory_Upgrade);
    MarkDirty(AlertDefine::Inventory_New);
}

void AlertGameplayAdapter::OnCurrencyChange(EventArg) {
    MarkDirty(AlertDefine::Shop_Upgrade);
    MarkDirty(AlertDefine::Inventory_Upgrade);
    // All styles are marked, since the event's argument is not read and so does not narrow down
    // which skills are affected.
    MarkSkillStylesDirty();
    // Building upgrades are paid in coin as well.
    if (const auto* buildings = SimulationManager::Instance()) {
        // Only the upgrade leaves are marked here; the open and enter leaves keep their last
        // counts.
        for (const auto& building : buildings->Buildings()) {
            MarkDirty(AlertDefine::GetSimAssetUpgradePath(building->ID()));
        }
    }
}

void AlertGameplayAdapter::OnDailyCheckin(EventArg) {
    MarkDirty(AlertDefine::Daily_Checkin);
}

void AlertGameplayAdapter::OnEmailChange(EventArg) {
    MarkDirty(AlertDefine::Main_Email);
}

void AlertGameplayAdapter::OnAppSwitchEnd(EventArg arg) {
    const auto* change = arg.As<EvtArg_AppSwitchEnd>();
    // Goes on only when the app has gained focus; losing it, or an argument without this payload,
    // marks nothing.
    if (!change || !change->focus) {
        return;
    }
    // Counts that turn with the clock (a new day's rewards) show when the player comes back.
    MarkDirty(AlertDefine::MiniGame_Entrance);
    MarkDirty(AlertDefine::Main_Email);
}

void AlertGameplayAdapter::OnMiniGameRewardStateChange(EventArg) {
    MarkDirty(AlertDefine::MiniGame_Entrance);
}

void AlertGameplayAdapter::OnSkillListChange(EventArg) {
    MarkSkillStylesDirty();
}

void AlertGameplayAdapter::OnTreasureChange(EventArg) {
    MarkDirty(AlertDefine::Treasure_Entrance);
}

void AlertGameplayAdapter::OnCultivationChange(EventArg) {
    MarkDirty(AlertDefine::Cultivation_Upgrade);
    MarkDirty(AlertDefine::Cultivation_Milestone);
}

// Marks the milestone leaf but not Cultivation_Upgrade, which follows OnCultivationChange.
void AlertGameplayAdapter::OnLevelChange(EventArg) {
    MarkDirty(AlertDefine::Cultivation_Milestone);
    MarkDirty(AlertDefine::Skin_Entrance);
}

void AlertGameplayAdapter::OnCharacterSkinChanged(EventArg) {
    MarkDirty(AlertDefine::Skin_Entrance);
    // The tavern's entrance count is refreshed along with the skin badge, though the two hang
    // under different branches of the tree.
    MarkBuildingEnterDirty(BuildingType::Tavern);
}

void AlertGameplayAdapter::OnBuildingUpgrade(EventArg) {
    MarkBuildingsDirty();
}

void AlertGameplayAdapter::OnMerchantChange(EventArg) {
    MarkBuildingEnterDirty(BuildingType::Exchange);
}

}  // namespace Tolvo
