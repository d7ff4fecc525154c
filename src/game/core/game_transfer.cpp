// Screen jumps: a quest, a guide step, a hint or a pop-up sends the player to a screen by its
// JumpID. The main tabs stay shut while the guide has not opened them.

#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/enemy_scene.h"
#include "game/combat/view/battle_view.h"
#include "game/core/game.h"
#include "game/core/game_overlay.h"
#include "game/core/jump_id.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/progression/building/view/simulation_view.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/skill/view/skill_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

constexpr float kHandIndicatorSeconds = 2.f;

using Gate = bool (GuideManager::*)() const;

// Without a guide nothing is gated.
bool GateOpen(Gate gate) {
    // The gate is a pointer to a GuideManager member, so one helper serves all the unlock
    // questions.
    const auto* guide = GuideManager::Instance();
    return !guide || (guide->*gate)();
}

// Shows the tip and returns false, so that a refused jump can be written as a single return
// expression in TransferTo.
bool Locked() {
    if (auto* overlay = CurrentOverlay()) {
        overlay->ShowPopupTips(Localization::Get("common_locked"), -1);
    }
    return false;
}

// The tab is looked up by its page, wherever the bar puts it.
bool SelectPage(UIGame& main, const UINavigationPage* page) {
    // A null page is turned away first; otherwise it would match a tab entry that has no page
    // either.
    if (!main.navigation || !page) {
        return false;
    }
    const auto& entries = main.navigation->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Page() == page) {
            // SelectTab takes the position in the bar, which is why the loop counts instead of
            // walking the entries directly.
            main.navigation->SelectTab(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// The main screen's hand, for two seconds at a point of the canvas.
void PointAt(UIGame& main, base::Vec2 scenePosition) {
    main.ShowHandIndicator(scenePosition, kHandIndicatorSeconds);
}

void PointAtMinion(UIGame& main) {
    const BattleScene* stage = BattleScene::Instance();
    // Between minions there is nothing to point at, so the hand is left out; the jump to the
    // battle page still counts as done.
    if (!stage || !stage->minion) {
        return;
    }
    const IdleEnemyScene& minion = *stage->minion;
    // The effect pivot is preferred as the target, with the minion's own node as the fallback.
    const engine::Node& node = minion.fx_pivot ? *minion.fx_pivot : minion.GetNode();
    PointAt(main, node.WorldPosition());
}

void PointAtBoss(UIGame& main) {
    if (!main.btnBoss) {
        return;
    }
    engine::Node& seal = main.btnBoss->GetNode();
    // The hand aims at the child named "icon" if the button has one at any depth, otherwise at the
    // button itself.
    const engine::Node* icon = seal.FindRecursive("icon");
    PointAt(main, (icon ? *icon : seal).WorldPosition());
}

}  // namespace

// Returns whether the jump was carried out, as far as the target reports it. False covers a
// missing main screen, a locked target, a tab that is not in the bar and JumpID::None.
bool Game::TransferTo(JumpID id) {
    auto* ui = UIManager::Instance();
    UIGame* main = ui ? ui->GameUI() : nullptr;
    if (!main) {
        return false;
    }
    switch (id) {
        case JumpID::StoreView:
            // A closed gate never touches the navigation: the player stays on the current page and
            // sees the locked tip.
            return GateOpen(&GuideManager::IsShopUnlocked) ? SelectPage(*main, main->shop)
                                                           : Locked();
        case JumpID::InventoryView:
            return GateOpen(&GuideManager::IsInventoryUnlocked) ? SelectPage(*main, main->inventory)
                                                                : Locked();
        case JumpID::SkillView:
            return GateOpen(&GuideManager::IsSkillUnlocked) ? SelectPage(*main, main->skills)
                                                            : Locked();
        case JumpID::SimView:
            return GateOpen(&GuideManager::IsSimUnlocked) ? SelectPage(*main, main->simulation)
                                                          : Locked();
        case JumpID::BattleAttack:
            // The battle page is selected before the hand is placed, so that it points at
            // something on the visible page. Both battle jumps return true whether or not a target
            // was found.
            SelectPage(*main, main->battle);
            PointAtMinion(*main);
            return true;
        case JumpID::BossChallenge:
            SelectPage(*main, main->battle);
            PointAtBoss(*main);
            return true;
        case JumpID::MerchantView:
            return main->ToggleMerchantView(true);
        case JumpID::CultivationView: {
            const auto* cultivation = CultivationManager::Instance();
            // A missing manager means locked here, the reverse of GateOpen, where a missing guide
            // means open.
            if (!cultivation || !cultivation->IsCultivationUnlocked()) {
                return Locked();
            }
            // The cultivation view is opened after switching to the battle page; its own result,
            // not that of the tab, becomes the answer.
            SelectPage(*main, main->battle);
            return main->ToggleSubUI(SUID::CultivationView, true);
        }
        case JumpID::RelicView:
            return main->ToggleRelicView(true);
        case JumpID::RecordView:
            return main->ToggleNgRecordView(true);
        case JumpID::RebirthView:
            return main->ToggleRebirthView(true);
        case JumpID::RankingView:
            return main->ToggleRankingView(true);
        // With no default label, compilers can warn when a new JumpID has no case of its own.
        case JumpID::None:
            break;
    }
    return false;
}

}  // namespace Tolvo
