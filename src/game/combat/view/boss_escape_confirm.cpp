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
    auto weak = WeakAs<BossEscapeConfirm>();
    mConfirm = btnConfirm->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->OnClickConfirm();
        }
    });
    mCancel = btnCancel->AddCallback([weak] {
        if (auto self = weak.lock()) {
            self->Close();
        }
    });
}

void BossEscapeConfirm::OnClickConfirm() {
    if (auto* battle = BattleManager::Instance()) {
        battle->OnBossFailed(true);
    }
    Close();
}

}  // namespace Tolvo
