/*
 * Offers coins in return for watching an ad. Show sets the default amount with only the watch
 * button; a watched ad brings up the get and draw buttons, and drawing plays a second ad that
 * multiplies the pending amount. Taking the coins or closing the panel pays out through Grant. Two
 * flags shared by these steps, mAdWatched and mRewardClaimed, see to it that one opening pays at
 * most once.
 */
#include "game/ui/popups/add_coin_panel.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

constexpr float kPunch = 0.5f;
constexpr double kPunchDuration = 0.4;
constexpr engine::PunchOptions kPunchOptions{.vibrato = 4, .elasticity = 1};

}  // namespace

// The buttons may be absent from a template, so they are tested wherever they are used. The label
// and the two icons are required and are used without a test.
void AddCoinPanel::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Optional(btnWatch, "btnWatch");
    b.Optional(btnDraw, "btnDraw");
    b.Optional(btnGet, "btnGet");
    b.Required(coinAmount, "coinAmount");
    b.Required(iconDefault, "iconDefault");
    b.Required(iconMultiple, "iconMultiple");
}

void AddCoinPanel::OnStart() {
    UIPopPage::OnStart();
    const auto bind = [this](UIButton* button, base::ScopedConnection& slot,
                             void (AddCoinPanel::*handler)()) {
        if (!button) {
            return;
        }
        // The connection is kept in a member; a temporary would disconnect the button at the end
        // of the statement.
        slot = button->AddCallback(*this, handler);
    };
    bind(btnWatch, mWatch, &AddCoinPanel::OnClickWatch);
    bind(btnGet, mGet, &AddCoinPanel::OnClickGet);
    bind(btnDraw, mDraw, &AddCoinPanel::OnClickDraw);
}

void AddCoinPanel::Init() {
    UIPopPage::Init();
    Close();
}

void AddCoinPanel::Show() {
    UIPopPage::Show();
    // Both flags start afresh at each opening. A claim left from the last time would make
    // OnClickGet and OnClickDraw return at once.
    mAdWatched = false;
    mRewardClaimed = false;
    if (auto* manager = UIManager::Instance()) {
        if (UIGame* game = manager->GameUI(); game && game->coinTips) {
            game->coinTips->OnAddCoinPanelOpened();
        }
    }
    const Game* game = Game::Instance();
    if (game && game->Tables()) {
        mCurrentPendingAmount = base::BigDouble(game->Tables()->table_params.defaultAdCoinAmount);
        UpdateAmountText();
    }
    const auto show = [](UIButton* button, bool on) {
        if (button) {
            button->GetNode().SetActive(on);
        }
    };
    show(btnWatch, true);
    show(btnGet, false);
    show(btnDraw, false);
    iconDefault->SetActive(true);
    iconMultiple->SetActive(false);
}

// Turns the amount into whole units of ten thousand for the label only. 124000 gives 12.4 and
// shows as 12, while Grant still pays the full 124000.
int AddCoinPanel::AmountInTenThousands(const base::BigDouble& amount) {
    const auto tenThousands = static_cast<float>((amount / base::BigDouble(10000)).ToDouble());
    return static_cast<int>(std::nearbyint(tenThousands));  // halves to even
}

void AddCoinPanel::UpdateAmountText() {
    coinAmount->SetText(LocalizationSystem::Localization::Get(
        "coin_xw_count", AmountInTenThousands(mCurrentPendingAmount)));
}

void AddCoinPanel::OnClickWatch() {
    // The ad may outlast the panel, so the callback holds it weakly and does nothing once it is
    // gone.
    auto weak = WeakAs<AddCoinPanel>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::DailyGetCoin,
        [weak] {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            // From here on the coins are earned: closing the panel without a press on the get
            // button pays them too.
            self->mAdWatched = true;
            if (self->btnWatch) {
                self->btnWatch->GetNode().SetActive(false);
            }
            for (UIButton* button : {self->btnGet, self->btnDraw}) {
                if (button) {
                    button->GetNode().SetActive(true);
                }
            }
        },
        {}, -1);
}

void AddCoinPanel::OnClickGet() {
    if (mRewardClaimed) {
        return;
    }
    // Set before Close, which would otherwise find a watched ad with no claim and grant the coins
    // again.
    mRewardClaimed = true;
    Grant();
    Close();
}

void AddCoinPanel::OnClickDraw() {
    if (mRewardClaimed) {
        return;
    }
    auto weak = WeakAs<AddCoinPanel>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::DailyCoinDouble,
        [weak] {
            auto self = weak.lock();
            const Game* game = Game::Instance();
            if (!self || !game) {
                return;
            }
            // Multiplies the amount that Grant will pay, not just the label: 50000 with a
            // multiplier of 3 becomes 150000 and shows as 15.
            self->mCurrentPendingAmount *= base::BigDouble(game->GetAdCoinRandomMultiplier());
            self->UpdateAmountText();
            engine::Node& text = self->coinAmount->GetNode();
            // A punch returns to the scale it started from. Stopping an old one midway leaves the
            // label stretched, so the scale is put back to 1 before the new one.
            engine::KillTweens(text);
            text.SetLocalScale(1.f);
            engine::PunchScale(text, {kPunch, kPunch}, kPunchDuration, kPunchOptions);
            if (self->btnDraw) {
                // Hidden after one draw, as another would multiply the already multiplied amount.
                self->btnDraw->GetNode().SetActive(false);
            }
            self->iconDefault->SetActive(false);
            self->iconMultiple->SetActive(true);
        },
        {}, -1);
}

void AddCoinPanel::Grant() {
    Game* game = Game::Instance();
    if (!game || !game->Tables()) {
        return;
    }
    const ResourceEntry entry(ResourceType::Currency, static_cast<int>(CurrencyID::Coin),
                              mCurrentPendingAmount, false);
    game->GrantResource(entry, ResourceNotification::Single);
    // The wallet is saved straight after the grant, before the pop-up and the sound.
    if (auto* wallet = WalletManager::Instance()) {
        wallet->ForceSave();
    }
    if (auto* manager = UIManager::Instance()) {
        if (UIGame* ui = manager->GameUI()) {
            // With no pivot given, the pop-up appears at the main screen's default one.
            ui->ShowRewardPopup(entry, nullptr);
        }
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_coin_collect", 1.f, false);
    }
}

void AddCoinPanel::Close() {
    if (mAdWatched && !mRewardClaimed) {
        // Marked before granting, so a second Close pays nothing. Without a watched ad the panel
        // simply closes.
        mRewardClaimed = true;
        Grant();
    }
    UIPopPage::Close();
}

}  // namespace Tolvo
