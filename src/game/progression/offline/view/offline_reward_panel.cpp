/*
 * Shows what was earned while the player was away and passes the chosen collection rate to Game.
 * Bind loads the list of two-way platforms, and that one test then decides the button layout, the
 * scale of the figures in Fill and the rate paid by OnClickCollect, so the three have to agree.
 * Show fills the labels before it covers the stage and opens the page. Whichever button ends the
 * pop-up, it goes through Close, which lifts the cover again.
 */
#include "game/progression/offline/view/offline_reward_panel.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/economy/shop/shop_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/relic/relic_item.h"
#include "game/progression/relic/relic_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

constexpr float kDuckTransition = 1.f;

// The plus sign and its leading space sit inside the colour tag, so "750" becomes " +750", all in
// green.
std::string GreenPlus(const std::string& amount) {
    return GameUtils::ColorByTag(base::Format(" +{0}", amount), "green");
}

}  // namespace

void OfflineRewardPanel::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(time, "time");
    b.Required(battleReward, "battleReward");
    b.Required(marketReward, "marketReward");
    b.Required(shopReward, "shopReward");
    b.Optional(cvReward, "cvReward");
    b.Required(bonusDesc, "bonusDesc");
    b.Required(btnCollect, "btnCollect");
    b.Required(btnFreeCollect, "btnFreeCollect");
    // Cleared first so that binding again does not list a platform twice. A name that matches no
    // PlatformID is skipped, and an empty list leaves every platform in one-way mode.
    platformUsingTwoWayMode.clear();
    for (const auto& name : TemplateValues::Strings(GetNode(), "platformUsingTwoWayMode")) {
        if (const auto id = base::EnumFromName<PlatformID>(name)) {
            platformUsingTwoWayMode.push_back(*id);
        }
    }
}

void OfflineRewardPanel::OnStart() {
    UIPopPage::OnStart();
    const auto wire = [this](UIButton* button, void (OfflineRewardPanel::*handler)()) {
        if (!button) {
            return;
        }
        // Earlier callbacks are dropped so that a click runs this handler alone. This has to come
        // after UIPopPage::OnStart, or anything the base class wires there would stay attached.
        button->ClearCallback();
        button->AddCallback(*this, handler);
    };
    wire(btnTouch, &OfflineRewardPanel::CloseWithoutCollect);
    wire(btnX, &OfflineRewardPanel::CloseWithoutCollect);
    wire(btnCollect, &OfflineRewardPanel::OnClickCollect);
    wire(btnFreeCollect, &OfflineRewardPanel::OnClickFreeCollect);
}

bool OfflineRewardPanel::UseTwoWayModeCollect() const {
    return std::find(platformUsingTwoWayMode.begin(), platformUsingTwoWayMode.end(),
                     PlatformSDK::ID()) != platformUsingTwoWayMode.end();
}

void OfflineRewardPanel::Show() {
    // Requested ahead of Fill, which reads the time away and the pending earnings from the
    // managers.
    if (auto* game = Game::Instance()) {
        game->RequestRefreshOfflineTime();
    }
    const bool twoWay = UseTwoWayModeCollect();
    btnCollect->GetNode().SetActive(true);
    btnCollect->SetText(Localization::Get(twoWay ? "offline_get_double" : "offline_reward_name"));
    btnFreeCollect->GetNode().SetActive(twoWay);
    Fill(twoWay);
    // The cover is registered under this panel's key, and Close must pass the same key to remove
    // it.
    CoverStage(RequesterKey(this), kDuckTransition);
    UIPopPage::Show();
}

// Writes each figure from its manager's pending earnings, with a missing manager counting as zero.
// Nothing is collected here, so it can run again on every Show.
void OfflineRewardPanel::Fill(bool twoWay) {
    const Game* game = Game::Instance();
    const std::string minute = Localization::Get("common_minute");
    const double away = game ? game->OfflineTimeMins() : 0;
    const double limit = game ? game->MaxOfflineTimeMins() : 0;
    time->SetText(base::Format(
        "{0}{1}", GameUtils::ColorByTag(base::Format("{0:F0}{1}", away, minute), "green"),
        base::Format(" / {0:F0}{1}", limit, minute)));

    // In two-way mode the rows show what the free button pays. With 1000 coins pending they read
    // 750, and the advertisement pays 1500, twice the figure shown, which is why its button uses
    // the "offline_get_double" text. In one-way mode the rows show the full 1000.
    const base::BigDouble scale(twoWay ? kFreeCollectFactor : kOneWayFactor);
    const auto* battle = BattleManager::Instance();
    const base::BigDouble battleCoin = battle ? battle->CurrentOfflineEarnings() : 0;
    battleReward->SetText(GreenPlus(GameUtils::FormatNumberChinese(battleCoin * scale)));
    const auto* shop = ShopManager::Instance();
    const base::BigDouble tokens = shop ? shop->CurrentOfflineEarnings() : 0;
    shopReward->SetText(GameUtils::ColorByTag(
        base::Format(" +{0:F0}{1}", tokens * scale, Localization::Get("common_times")), "green"));
    const auto* buildings = SimulationManager::Instance();
    const base::BigDouble market = buildings ? buildings->CurrentOfflineEarnings() : 0;
    marketReward->SetText(GreenPlus(GameUtils::FormatNumberChinese(market * scale)));
    // Experience has a row of its own, shown only when there is some.
    if (engine::Node* row = cvReward ? cvReward->GetNode().Parent() : nullptr) {
        const auto* cultivation = CultivationManager::Instance();
        const base::BigDouble exp = cultivation ? cultivation->CurrentOfflineEarnings() : 0;
        row->SetActive(exp > 0);
        if (exp > 0) {
            cvReward->SetText(GreenPlus(GameUtils::FormatNumberChinese(exp * scale)));
        }
    }
    FillRelicBonus();
}

// The line is hidden first, so each early return leaves it hidden, even if an earlier Show had
// displayed it.
void OfflineRewardPanel::FillRelicBonus() {
    bonusDesc->GetNode().SetActive(false);
    const auto* relics = RelicManager::Instance();
    if (!relics || !relics->HasEffect(RelicEffectID::OfflineBonus)) {
        return;
    }
    const RelicItem* relic = relics->GetRelicByEffect(RelicEffectID::OfflineBonus);
    if (!relic) {
        return;
    }
    // Only this relic's first entry is named, even when several relics add to the bonus.
    const auto entry =
        std::find_if(relic->effects.begin(), relic->effects.end(),
                     [](const RelicEffectEntry& e) { return e.id == RelicEffectID::OfflineBonus; });
    if (entry == relic->effects.end()) {
        return;
    }
    bonusDesc->GetNode().SetActive(true);
    // The effect value is a fraction shown as a whole percentage: 0.25 is passed to the text as
    // "25".
    bonusDesc->SetText(Localization::Get(
        "offline_relic_bonus", GameUtils::ColorByTag(relic->GetName(), "red"),
        GameUtils::ColorByTag(base::Format("{0:F0}", static_cast<double>(entry->value) * 100.0),
                              "green")));
}

void OfflineRewardPanel::OnClickCollect() {
    // The rate is fixed at the click and captured by value, so the callback does not work it out
    // again when the advertisement ends.
    const double rate = UseTwoWayModeCollect() ? kCollectOnSeparateFactor : kOneWayFactor;
    // Held weakly because the advertisement may outlast the panel; a raw pointer could dangle by
    // the time the callback runs.
    auto weak = WeakAs<OfflineRewardPanel>();
    PlatformSDK::PlayRewardAd(
        RewardSenario::OfflineReward,
        [weak, rate] {
            auto self = weak.lock();
            Game* game = Game::Instance();
            if (!self) {
                return;
            }
            // Only a successful collection closes the panel. Otherwise it stays open and a failure
            // tip appears, provided the overlay exists.
            if (game && game->CollectOfflineRewards(rate)) {
                self->Close();
                return;
            }
            auto* ui = UIManager::Instance();
            if (auto* overlay = ui ? ui->Overlay() : nullptr) {
                overlay->ShowPopupTips(Localization::Get("common_reward_get_fail"), -1);
            }
        },
        {}, -1);
}

void OfflineRewardPanel::OnClickFreeCollect() {
    if (Game* game = Game::Instance()) {
        game->CollectOfflineRewards(kFreeCollectFactor);
    }
    Close();
}

void OfflineRewardPanel::CloseWithoutCollect() {
    // Closed before the next pop-up is requested, so the two do not overlap. The collect buttons
    // call Close directly and do not advance the queue from here.
    Close();
    if (auto* ui = UIManager::Instance()) {
        if (UIGame* game = ui->GameUI()) {
            game->ShowNextPopup();
        }
    }
}

void OfflineRewardPanel::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

}  // namespace Tolvo
