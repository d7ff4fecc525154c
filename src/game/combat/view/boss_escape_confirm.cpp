/*
 * Confirm reports the running boss fight as failed to the battle manager, then closes the pop-up;
 * cancel closes it without telling the battle anything.
 */
#include "game/combat/view/boss_escape_confirm.h"

#include "game/combat/battle/battle_manager.h"

namespace Tolvo {

void BossEscapeConfirm::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(btnConfirm, "btnConfirm");
    b.Required(btnCancel, "btnCancel");
}

void BossEscapeConfirm::OnStart() {
    UIPopPage::OnStart();
    Listen(btnConfirm->onClick, &BossEscapeConfirm::OnClickConfirm);
    Listen(btnCancel->onClick, [this] { Close(); });
}

void BossEscapeConfirm::OnClickConfirm() {
    if (auto* battle = BattleManager::Instance()) {
        battle->OnBossFailed(true);
    }
    // Runs without a battle manager too, so confirming always closes the pop-up.
    Close();
}

}  // namespace Tolvo
