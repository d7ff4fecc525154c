/*
 * Gives the player's routines short ways to the game's managers and to common questions about the
 * screen. Each accessor asks for the instance on every call and dereferences it, so the managers
 * must exist by then.
 */
#include "campaign/player/player.h"

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "game/combat/level/level_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"

namespace campaign {

using namespace Tolvo;

// Always returns false, so a caller can note the reason and fail in one statement. A later call
// overwrites the earlier reason.
bool Player::Stuck(const std::string& why) {
    stuck = fmt::format("{} (at {:.0f} s of game time, level {}, run {}, quest {}{})", why, Now(),
                        Levels().CurrentLevel(), Levels().NGCount(), Quests().CurrentQuestID,
                        Quests().IsQuestClaimable ? " to claim" : "");
    return false;
}

bool Shown(const engine::Component* view) {
    return view && view->GetNode().ActiveInHierarchy();
}
bool Shown(const engine::Node* node) {
    return node && node->ActiveInHierarchy();
}

LevelManager& Levels() {
    return *LevelManager::Instance();
}
GuideManager& Guide() {
    return *GuideManager::Instance();
}
QuestManager& Quests() {
    return *QuestManager::Instance();
}
double Coin() {
    return WalletManager::Instance()->GetBalance(CurrencyID::Coin).ToDouble();
}

// Empty both when there is no quest and when the quest is done but not yet claimed.
std::optional<QuestType> QuestAsks() {
    const QuestConfig* quest = Quests().CurrentQuest();
    if (!quest || Quests().IsQuestClaimable) {
        return std::nullopt;
    }
    return quest->type;
}

}  // namespace campaign
