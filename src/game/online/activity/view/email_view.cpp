/*
 * Draws one pooled row per pending platform gift and passes claims on to the game.
 * EmailView::Refresh fetches the pending list, takes nodes from the pool and hands each row its
 * gift; the row looks up the reward config by gift id and draws itself. A click goes to
 * TryClaimPlatformGift, and the list is redrawn when OnEmailChange arrives while the page is
 * active. Show covers the stage and Close uncovers it under the same key, so the two calls belong
 * together.
 */
#include "game/online/activity/view/email_view.h"

#include <string>

#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_utils.h"
#include "game/core/tables/reward_table.h"
#include "game/ui/framework/ui_button.h"

namespace Tolvo {

namespace {

constexpr float kDuckTransition = 0.5f;

}  // namespace

void EmailRewardEntryView::Bind(engine::Binder& b) {
    engine::Node* node = nullptr;
    b.Required(node, "giftIcon");
    giftIcon = node ? engine::Sprite::Of(*node) : engine::Sprite();
    b.Required(giftName, "giftName");
    b.Required(amount, "amount");
    b.Required(btnClaim, "btnClaim");
}

void EmailRewardEntryView::OnBound() {
    // Bound once: a claim redraws the list, and so this row, from inside this very click.
    if (btnClaim) {
        Listen(btnClaim->onClick, [this] { OnClickClaim(); });
    }
    // Init may have run before the controls were bound, in which case its Draw returned early, so
    // the row is drawn again here.
    Draw();
}

void EmailRewardEntryView::Init(const PlatformPendingGiftSave& gift) {
    // The row keeps its own copy of the gift, while the config is a borrowed pointer that may be
    // null; Draw copes with both cases.
    mBindingGift = gift;
    const Game* game = Game::Instance();
    const std::string id = gift.gift_id.value_or("");
    mRewardConfig = game ? game->GetPlatformGiftConfig(id) : nullptr;
    Draw();
}

void EmailRewardEntryView::Draw() {
    if (!Bound() || !mBindingGift) {
        return;
    }
    const PlatformPendingGiftSave& gift = *mBindingGift;
    const std::string id = gift.gift_id.value_or("");
    const Game* game = Game::Instance();
    const ServerRewardConfig* config = mRewardConfig;
    // A config whose reward type is Undefine can still supply the icon and name, but the row then
    // shows gift.num and cannot be claimed.
    const bool hasReward = config && config->reward.type != ResourceType::Undefine;
    if (giftIcon.IsValid()) {
        std::string icon;
        if (config) {
            icon = !config->icon.empty() ? config->icon
                   : hasReward && game   ? game->GetResourceIcon(config->reward)
                                         : std::string();
        }
        giftIcon.SetSource(icon);
    }
    std::string name = id;
    if (config) {
        // The name comes from the config first, then from the reward's resource, and last from the
        // bare gift id.
        name = config->name.empty()
                   ? (hasReward && game ? game->GetResourceName(config->reward) : id)
                   : config->GetName();
    }
    giftName->SetText(name);
    // Both branches set the label's active state, because a pooled row may have last shown a gift
    // of the other kind.
    if (hasReward && config->reward.unitAmount) {
        amount->GetNode().SetActive(false);
    } else {
        amount->GetNode().SetActive(true);
        // The amount of one gift, as the table sets it.
        amount->SetText(GameUtils::FormatCount(
            "", hasReward ? config->reward.amount.ToString() : std::to_string(gift.num)));
    }
    btnClaim->SetInteractable(gift.num > 0 && hasReward);
}

void EmailRewardEntryView::OnClickClaim() {
    if (!mBindingGift) {
        return;
    }
    // The claim rebuilds the rows; the id is taken before it.
    const std::string id = mBindingGift->gift_id.value_or("");
    Game* game = Game::Instance();
    if (game && game->TryClaimPlatformGift(id)) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_coin_collect", 1.f, false);
        }
    }
}

void EmailView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(emptyLabel, "emptyLabel");
    engine::Node* rows = nullptr;
    b.Required(rows, "rewardPool");
    engine::Template row;
    b.Required(row, "rowTemplate");
    rewardPool.SetTemplate(row);
    rewardPool.SetRoot(rows);
}

void EmailView::OnStart() {
    UIPopPage::OnStart();
    // The flag keeps the handler registered once and lets OnDestroy remove just what was added.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnEmailChange, this,
                                     &EmailView::OnClaimPlatformGift);
        mListening = true;
    }
}

void EmailView::OnDestroy() {
    if (mListening) {
        EventManager::StopListening(GameEvent::OnEmailChange, this,
                                    &EmailView::OnClaimPlatformGift);
        mListening = false;
    }
    UIPopPage::OnDestroy();
}

void EmailView::Init() {
    UIPopPage::Init();
    GetNode().SetActive(false);
}

void EmailView::Show() {
    CoverStage(RequesterKey(this), kDuckTransition);
    Refresh();
    UIPopPage::Show();
}

void EmailView::Refresh() {
    // mRewardList holds plain pointers to pooled components, so it is emptied together with the
    // rows it points to.
    rewardPool.ReleaseAll();
    mRewardList.clear();
    Game* game = Game::Instance();
    // The list is held by value, so the loop does not depend on the game's own list staying
    // unchanged.
    const std::vector<PlatformPendingGiftSave> gifts =
        game ? game->GetPendingPlatformGifts() : std::vector<PlatformPendingGiftSave>{};
    emptyLabel->SetActive(gifts.empty());
    for (const auto& gift : gifts) {
        engine::Node* node = rewardPool.Get();
        if (!node) {
            continue;
        }
        auto& row = node->GetOrAddComponent<EmailRewardEntryView>();
        row.Init(gift);
        mRewardList.push_back(&row);
    }
}

void EmailView::OnClaimPlatformGift(EventArg) {
    // A hidden page can skip the event, since Show refreshes the rows before the page appears.
    if (GetNode().ActiveInHierarchy()) {
        Refresh();
    }
}

void EmailView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

}  // namespace Tolvo
