/*
 * Gets the player past what stands between it and the battle page, by looking for nodes by name
 * and pressing those it finds. The routines keep no state of their own and look at the screen
 * again after a press, because one press can change what is there.
 */
#include "campaign/player/habits.h"

#include "campaign/player/player.h"
#include "campaign/player/trace.h"
#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"

namespace campaign {

void ClearTheScreen(Player& player) {
    Hands& hands = player.hands;
    // Each pass closes one thing and looks again from the top, as closing it may uncover another.
    // The bound keeps a pop-up that will not close from holding the player forever, so the screen
    // may still be covered afterwards.
    for (int i = 0; i < 6; ++i) {
        if (hands.Visible("msgBoxRoot")) {
            AnswerMessageBox(player);
            continue;
        }
        if (Guide().IsScreenTipShowing()) {
            hands.Wait(0.6);
            hands.Press("btnScreenClose");
            continue;
        }
        if (hands.Visible("btnFreeCollect")) {
            hands.Press("btnFreeCollect");
            continue;
        }
        if (hands.Visible("btnX")) {
            hands.Press("btnX");
            continue;
        }
        if (hands.Visible("btnTouch")) {
            // A pop-up that closes with a touch beside it.
            hands.Press("btnTouch");
            continue;
        }
        break;
    }
}

void AnswerMessageBox(Player& player) {
    if (Tracing()) {
        Trace("message: {}", player.hands.Driver().Read("msgBoxTxt"));
    }
    // OK is tried only when the press on NO did not reach it, as in a box without that button.
    if (!player.hands.Press("msgBoxBtnNO", 0.2)) {
        player.hands.Press("msgBoxBtnOK", 0.2);
    }
}

bool OnBattlePage(const Player& player) {
    const engine::Node* battle = player.hands.Driver().Find("battle");
    return battle && battle->ActiveInHierarchy() && player.hands.Visible("battleTouch");
}

void BackToBattle(Player& player) {
    if (!OnBattlePage(player) && player.hands.Visible("btnBack")) {
        player.hands.Press("btnBack");
    }
    // The page is checked again because the back button may already have led there. With neither
    // button visible nothing is pressed, so arrival is not certain.
    if (!OnBattlePage(player) && player.hands.Visible("tabBattle")) {
        player.hands.Press("tabBattle", 0.5);
    }
}

bool ClaimQuest(Player& player) {
    Hands& hands = player.hands;
    if (!Quests().IsQuestClaimable || !hands.Visible("btnQuestDetail")) {
        return false;
    }
    // The id is kept before the presses because a changed id is the proof of a claim; presses that
    // went astray leave it as it was and give false.
    const int before = Quests().CurrentQuestID;
    hands.Press("btnQuestDetail", 0.4);
    if (hands.Visible("btnConfirm")) {
        hands.Press("btnConfirm", 0.4);
    }
    ClearTheScreen(player);
    return Quests().CurrentQuestID != before;
}

}  // namespace campaign
