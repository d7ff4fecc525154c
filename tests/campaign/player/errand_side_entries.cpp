// The errands behind the right row's buttons: the day's check-in and the mail.

#include "campaign/player/errands.h"
#include "campaign/player/habits.h"
#include "campaign/player/player.h"

namespace campaign {

namespace {
constexpr int kMostMailClaims = 20;
}  // namespace

bool ClaimCheckIn(Player& player) {
    Hands& hands = player.hands;
    // The badge may sit behind the "more" button, so that button's own badge is reason enough to
    // look. It can be lit for another entry; then nothing is claimed.
    if (!hands.Lit("checkinAlert") &&
        !(hands.Lit("rightMoreAlert") && hands.Visible("btnRightMore"))) {
        return false;
    }
    if (!hands.PressSideEntry("btnDailyCheckin")) {
        return false;
    }
    const bool claimed = hands.Visible("btnCheckin") && hands.Press("btnCheckin", 0.4);
    ClearTheScreen(player);
    return claimed;
}

bool ReadTheMail(Player& player) {
    Hands& hands = player.hands;
    if (!hands.Lit("emailAlert") || !hands.PressSideEntry("btnEmail")) {
        return false;
    }
    int claimed = 0;
    // The count rises only after a press that worked, and the cap ends the loop if the button
    // never goes away.
    while (claimed < kMostMailClaims && hands.Visible("btnClaim") && hands.Press("btnClaim", 0.3)) {
        ++claimed;
    }
    ClearTheScreen(player);
    return claimed > 0;
}

}  // namespace campaign
