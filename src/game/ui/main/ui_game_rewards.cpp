// What the main screen pops up on its own: the queue of launch pop-ups, the reward pop-ups of
// grants, the reward toasts and the pointing hand of screen jumps.

#include "game/ui/main/ui_game.h"

#include <algorithm>

#include "base/text_format.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/item/item_data.h"
#include "game/online/activity/view/daily_checkin_view.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/offline/view/offline_reward_panel.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/reward_pop_placement.h"
#include "game/ui/popups/reward_popup.h"

namespace Tolvo {

namespace {

// Times of the pop-up that ShowRewardPopup plays. The fade-in and the punch start together and the
// longer one counts, so the run is 0.25 + 0.45 + 0.35 = 1.05.
constexpr float kRewardFadeIn = 0.08f;
constexpr float kRewardPunch = 0.2f;
constexpr float kRewardPunchTime = 0.25f;
constexpr float kRewardHold = 0.45f;
constexpr float kRewardFadeOut = 0.35f;
constexpr float kRewardWorldScale = 0.75f;
constexpr float kRewardRise = 80;
constexpr float kRewardRiseTime = 0.8f;
// Longer than kRewardRiseTime: the pop-up reaches its top at 0.8 and goes on fading there until 1.
constexpr float kRewardWorldFade = 1.f;

}  // namespace

// Takes one id off the queue per call. With OfflineRewards and DailyCheckin queued, the first call
// opens the offline rewards and a second call is needed for the check-in.
void UIGame::ShowNextPopup() {
    if (mPopupQueue.empty()) {
        return;
    }
    // Copied before the erase, which would leave a reference to the front element dangling.
    const LaunchPopupID id = mPopupQueue.front();
    mPopupQueue.erase(mPopupQueue.begin());
    if (id == LaunchPopupID::OfflineRewards && offlineRewardPop) {
        offlineRewardPop->Show();
    } else if (id == LaunchPopupID::DailyCheckin && dailyCheckinPop) {
        dailyCheckinPop->Show();
    }
}

// Gets a filled pop-up from the pool, or null when there is no pool, no item or the item lacks its
// parts. The caller then holds the item and has to see that it is released once its animation
// ends.
engine::Node* UIGame::TakeRewardPopup(const ResourceEntry& data) {
    if (!rewardPopup) {
        return nullptr;
    }
    engine::Node* item = rewardPopup->Get();
    if (!item) {
        return nullptr;
    }
    // A pooled item may already carry the component from an earlier use, so it is added only if
    // absent.
    auto& popup = item->GetOrAddComponent<RewardPopup>();
    if (!popup.Bound()) {
        // The unusable item goes back at once, since the caller gets null and could not return it.
        rewardPopup->Release(item);
        return nullptr;
    }
    popup.Init(data);
    // As the last sibling, the newest pop-up is drawn over those still fading.
    item->SetAsLastSibling();
    return item;
}

void UIGame::ShowRewardPopup(const ResourceEntry& data, engine::Node* pivot) {
    engine::Node* item = TakeRewardPopup(data);
    if (!item) {
        return;
    }
    engine::Node* at = pivot ? pivot : defaultCoinPopPivot;
    item->SetWorldPosition(at->WorldPosition());
    // A reused item may still have a tween running, which would go on overwriting the scale and
    // opacity set next. The tweens have to be stopped first.
    engine::KillTweens(*item);
    item->SetLocalScale(1.f);
    item->SetOpacity(0);
    auto& tweens = GetScene().Tweens();
    // The callback holds only weak references: the node or the whole screen may be destroyed
    // before the sequence ends, and then nothing is released.
    engine::NodeRef ref = item->Ref();
    auto pool = WeakAs<UIGame>();
    tweens.CreateSequence()
        .Append(engine::FadeTo(*item, 1, kRewardFadeIn))
        .Join(engine::PunchScale(*item, {kRewardPunch, kRewardPunch}, kRewardPunchTime,
                                 {.vibrato = 10, .elasticity = 1}))
        .AppendInterval(kRewardHold)
        .Append(engine::FadeTo(*item, 0, kRewardFadeOut).SetEase(engine::Ease::OutQuad))
        .OnComplete([ref, pool] {
            auto node = ref.lock();
            auto owner = pool.lock();
            // An item switched off in the meantime is left alone, so that it is not handed to the
            // pool twice.
            if (node && owner && owner->rewardPopup && node->ActiveSelf()) {
                owner->rewardPopup->Release(node.get());
            }
        });
}

void UIGame::ShowRewardPopAtWpos(const ResourceEntry& reward, base::Vec2 worldPosition) {
    engine::Node* item = TakeRewardPopup(reward);
    if (!item) {
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    const Game* game = Game::Instance();
    // The given point belongs to the world camera's space and has to be converted for the UI.
    // Without the cameras or a parent the item is put at its parent's origin.
    if (camera && game && game->UICamera && item->Parent()) {
        item->SetWorldPosition(camera->WorldToScene(worldPosition));
    } else {
        item->SetLocalPosition({0, 0});
    }
    item->SetLocalScale(kRewardWorldScale);
    // The unfolded column lies outside its row's box: its panel is kept clear as well.
    KeepRewardPopInView(
        *item, kRewardRise,
        {leftButtonGroup ? &leftButtonGroup->GetNode() : nullptr,
         rightButtonGroup ? &rightButtonGroup->GetNode() : nullptr, rightFoldPanel});
    // Read only after KeepRewardPopInView, so the rise starts from where that call left the item.
    // From a local y of 100 the pop-up climbs to 180.
    const base::Vec2 local = item->LocalPosition();
    item->SetOpacity(1);
    auto& tweens = GetScene().Tweens();
    engine::NodeRef ref = item->Ref();
    auto pool = WeakAs<UIGame>();
    tweens.CreateSequence()
        .Append(engine::MoveTo(*item, local + base::Vec2{0, kRewardRise}, kRewardRiseTime)
                    .SetEase(engine::Ease::OutQuart))
        .Join(engine::FadeTo(*item, 0, kRewardWorldFade).SetEase(engine::Ease::InQuad))
        .OnComplete([ref, pool] {
            auto node = ref.lock();
            auto owner = pool.lock();
            if (node && owner && owner->rewardPopup && node->ActiveSelf()) {
                owner->rewardPopup->Release(node.get());
            }
        });
}

void UIGame::ShowHandIndicator(base::Vec2 worldPosition, float seconds) {
    const auto* guide = GuideManager::Instance();
    // The guide's own hand takes precedence: while it is showing, this one stays away, so that two
    // hands never point at once.
    if (!handIndicator || (guide && guide->hand && guide->hand->IsShowing)) {
        return;
    }
    // Placed once shown, as an inactive item has no layout to place it in.
    handIndicator->Show(seconds);
    handIndicator->GetNode().SetWorldPosition(worldPosition);
}

void UIGame::PopResourceTips(const ResourceEntry& entry) {
    // The empty name and white colour stand when the tables are absent or do not know the id; the
    // toast still appears, with the amount.
    std::string name;
    base::Color color{1, 1, 1, 1};
    if (const auto* tables = TableManager::Instance()) {
        if (entry.type == ResourceType::Currency) {
            // The same id field is read according to the type: as a CurrencyID here, as an item id
            // in the branch below.
            if (const auto* config =
                    tables->table_economy.GetCurrencyConfig(static_cast<CurrencyID>(entry.id))) {
                name = config->GetDisplayName();
                color = config->color;
            }
        } else if (entry.type == ResourceType::Item) {
            if (const ItemData* item = tables->table_item.GetItem(entry.id)) {
                name = item->GetName();
                color = item->QualityColor();
            }
        }
    }
    auto* manager = UIManager::Instance();
    UIOverlay* overlay = manager ? manager->Overlay() : nullptr;
    if (!overlay) {
        return;
    }
    // The name is coloured before it is joined to the count, so the amount keeps the toast's own
    // colour. The amount is written without decimals.
    overlay->ShowPopupTips(LocalizationSystem::Localization::Get("common_get") +
                               GameUtils::FormatCount(GameUtils::Colorize(name, color),
                                                      base::FormatFixed(entry.amount, 0)),
                           -1);
}

}  // namespace Tolvo
