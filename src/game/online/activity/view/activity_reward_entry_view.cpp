/*
 * Draws a reward as icon, ink colour and name, and opens a detail panel when it is clicked.
 * Binding data stores it for the later click and refreshes the visuals at once. The check-in entry
 * builds on the same path and adds a day label, a claimed mask and a frame for the day that can be
 * claimed now. Widgets are bound as optional, so one view class serves layouts that lack some of
 * them, and each use checks that the widget is there.
 */
#include "game/online/activity/view/activity_reward_entry_view.h"

#include "engine/ui/label.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/popups/common_resource_detail_panel.h"

namespace Tolvo {

namespace {

// When the layout has no such node, the result is a default sprite, which the drawing code skips
// through IsValid.
engine::Sprite OptionalSprite(engine::Binder& b, std::string_view id) {
    engine::Node* node = nullptr;
    b.Optional(node, id);
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

}  // namespace

void ActivityRewardEntryView::Bind(engine::Binder& b) {
    icon = OptionalSprite(b, "icon");
    ink = OptionalSprite(b, "ink");
    b.Optional(rewardName, "rewardName");
    b.Optional(btnClick, "btnClick");
    b.Optional(claimedMask, "claimedMask");
}

void ActivityRewardEntryView::OnBound() {
    if (btnClick) {
        Listen(btnClick->onClick, [this] { OnClickReward(); });
    }
}

void ActivityRewardEntryView::BindRewardDisplay(const std::optional<RewardDisplayData>& data) {
    // Kept because the click comes later and needs the reward behind the picture.
    mBindingData = data;
    ApplyActivityRewardVisual(rewardName, icon, ink, data);
}

void ActivityRewardEntryView::OnClickReward() {
    ShowRewardDetail(mBindingData ? mBindingData->reward : std::nullopt);
}

// Sets each present widget on every call, also when there is no data, so a reused view keeps
// nothing of its previous reward: the icon source becomes empty, the ink white and the name blank.
void ActivityRewardEntryView::ApplyActivityRewardVisual(
    engine::Label* name, engine::Sprite& icon, engine::Sprite& ink,
    const std::optional<RewardDisplayData>& data) {
    const Game* game = Game::Instance();
    const std::optional<ResourceEntry> reward = data ? data->reward : std::nullopt;
    if (icon.IsValid()) {
        // An override picture wins even when the row has no reward. Otherwise the icon comes from
        // the reward, which needs the game to look it up.
        if (data && !data->overrideIcon.empty()) {
            icon.SetSource(data->overrideIcon);
        } else {
            icon.SetSource(reward && game ? game->GetResourceIcon(*reward) : std::string());
        }
    }
    if (ink.IsValid()) {
        ink.SetColor(reward && game ? game->GetResourceColor(*reward) : base::Color{1, 1, 1, 1});
    }
    if (name) {
        // An override name is shown alone, without an amount. Only when it is empty is the text
        // built from the reward's name and the amount.
        std::string text = data ? data->GetOverrideName() : std::string();
        if (text.empty() && reward && game) {
            // A coin line counted in hours shows the coin that a claim now gives.
            text = GameUtils::FormatCount(
                game->GetResourceName(*reward),
                GameUtils::FormatNumberChinese(game->GrantedAmount(*reward)));
        }
        name->SetText(text);
    }
}

// Opens nothing when the reward, the UI or the panel is missing, so callers can pass an empty
// reward freely.
void ActivityRewardEntryView::ShowRewardDetail(const std::optional<ResourceEntry>& reward) {
    if (!reward) {
        return;
    }
    auto* manager = UIManager::Instance();
    UIGame* ui = manager ? manager->GameUI() : nullptr;
    CommonResourceDetailPanel* detail = ui ? ui->resourceDetailPop.Get() : nullptr;
    if (!detail) {
        return;
    }
    // The meaning of the id depends on the type: a currency id is used directly, while an item id
    // must first be found in the item table. An unknown item or another type shows no panel.
    if (reward->type == ResourceType::Currency) {
        detail->Show(static_cast<CurrencyID>(reward->id), CommonOptionCMD::None);
    } else if (reward->type == ResourceType::Item) {
        const auto* tables = TableManager::Instance();
        if (const ItemData* item = tables ? tables->table_item.GetItem(reward->id) : nullptr) {
            detail->Show(item);
        }
    }
}

void DailyCheckinEntryView::Bind(engine::Binder& b) {
    // The base call binds the shared reward widgets; without it the icon, name and click button
    // would stay unset.
    ActivityRewardEntryView::Bind(b);
    b.Optional(dayText, "dayText");
    b.Optional(availableFrame, "availableFrame");
}

void DailyCheckinEntryView::Init(int dayIndex, const RewardDisplayData& rewardData,
                                 int currentCount) {
    BindRewardDisplay(rewardData);
    if (claimedMask) {
        claimedMask->SetActive(currentCount >= bindingIndex);
    }
    if (dayText) {
        dayText->SetText(
            LocalizationSystem::Localization::Get("code_DailyCheckinEntryView_000", dayIndex));
    }
    if (availableFrame) {
        const auto* activities = ActivityManager::Instance();
        // Marks only the next day of the round, and only while today's check-in is open. With a
        // count of 2, day 3 gets the frame and days 2 and 4 do not; after today's check-in no day
        // has it.
        availableFrame->SetActive(dayIndex == currentCount + 1 && activities &&
                                  activities->CanCheckinToday());
    }
}

}  // namespace Tolvo
