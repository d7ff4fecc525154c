/*
 * Fills the pop-up from the mini-game table each time it shows and turns clicks on its cards into
 * starts and claims. Show covers the stage, then RefreshEntries takes a pooled card per row and
 * binds it, and each card asks MiniGameManager for the day's state and lines up its reward items.
 * A play click travels back through the card's callback to the page, which closes before it starts
 * the game. Cards and items are reused, so their Init and Bind must bear being run again on a live
 * object, and click handlers hold weak references because the object may be gone by then.
 */
#include "game/minigame/view/mini_game_collection_view.h"

#include "base/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/minigame/mini_game_manager.h"
#include "game/online/activity/view/activity_reward_entry_view.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

constexpr float kDuckTransition = 1.f;

engine::Sprite SpriteAt(engine::Node& root, std::string_view name) {
    engine::Node* node = root.FindRecursive(name);
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

// Null means only that the node is missing: a node found without the component is given one.
template <class T>
T* ComponentAt(engine::Node& root, std::string_view name) {
    engine::Node* node = root.FindRecursive(name);
    return node ? &node->GetOrAddComponent<T>() : nullptr;
}

}  // namespace

// ---- Reward items ---------------------------------------------------------------------------

void MiniGameRewardItemView::Init() {
    if (!itemName) {
        itemName = ComponentAt<engine::Label>(GetNode(), "itemName");
        itemIcon = SpriteAt(GetNode(), "itemIcon");
        itemBg = SpriteAt(GetNode(), "itemBg");
        btn = &GetNode().GetOrAddComponent<UIButton>();
    }
    // Init runs again on each refresh of a reused item; without dropping the old handler one click
    // would open the detail several times.
    btn->onClick.DisconnectAll();
    auto weak = WeakAs<MiniGameRewardItemView>();
    mClick = btn->onClick.Connect([weak] {
        if (const auto self = weak.lock()) {
            self->OnClickReward();
        }
    });
}

void MiniGameRewardItemView::Bind(const RewardDisplayData& data) {
    // The item keeps its own copy, since a later click reads it after the caller's row may be
    // gone.
    BindingData = data;
    ActivityRewardEntryView::ApplyActivityRewardVisual(itemName, itemIcon, itemBg, BindingData);
}

void MiniGameRewardItemView::OnClickReward() {
    ActivityRewardEntryView::ShowRewardDetail(BindingData ? BindingData->reward : std::nullopt);
}

// ---- Cards ----------------------------------------------------------------------------------

void MiniGameEntryView::FindParts() {
    // Parts are looked up once per card. One that is absent from the template stays null for good,
    // so each use has to test for it.
    if (mFound) {
        return;
    }
    mFound = true;
    engine::Node& root = GetNode();
    titleIcon = SpriteAt(root, "titleIcon");
    titleIconNode = root.FindRecursive("titleIcon");
    titleName = ComponentAt<engine::Label>(root, "titleName");
    conditionDesc = ComponentAt<engine::Label>(root, "conditionDesc");
    btnEnter = ComponentAt<UIButton>(root, "btnEnter");
    btnCliam = ComponentAt<UIButton>(root, "btnCliam");
    alertDot = root.FindRecursive("alertDot");
    claimedMask = root.FindRecursive("claimedMask");
    activeRoot = root.FindRecursive("activeRoot");
    inDevelopmentRoot = root.FindRecursive("inDevelopmentRoot");
    tournamentLabel = root.FindRecursive("tournamentLabel");
    rewardItems = root.FindRecursive("rewardItems");
}

void MiniGameEntryView::Init() {
    FindParts();
    auto weak = WeakAs<MiniGameEntryView>();
    if (btnEnter) {
        btnEnter->onClick.DisconnectAll();
        mEnter = btnEnter->onClick.Connect([weak] {
            if (const auto self = weak.lock()) {
                self->OnClickEnter();
            }
        });
    }
    if (btnCliam) {
        btnCliam->onClick.DisconnectAll();
        mClaim = btnCliam->onClick.Connect([weak] {
            if (const auto self = weak.lock()) {
                self->OnClickClaim();
            }
        });
    }
}

void MiniGameEntryView::Bind(const MiniGameEntry& row, EnterCallback callback) {
    // Stored first, because IsAvailable and RefreshDailyRewardState read the row from here. A
    // placeholder has the id None and so counts as unavailable: it keeps its title but gets no
    // challenge text and no usable play button.
    BindingData = row;
    mOnClickEnter = std::move(callback);
    const bool available = IsAvailable();
    auto* manager = MiniGameManager::Instance();
    if (titleName) {
        titleName->SetPlainText(row.GetName());
    }
    if (conditionDesc) {
        conditionDesc->SetText(available && manager ? manager->GetDailyChallengeDesc(row.id)
                                                    : std::string());
    }
    if (titleIconNode && titleIcon.IsValid()) {
        // With no icon path the node is hidden and the old picture left in the sprite; a reused
        // card must therefore switch the node back on for a row that has one.
        titleIconNode->SetActive(!row.icon.empty());
        if (!row.icon.empty()) {
            titleIcon.SetSource(row.icon);
        }
    }
    if (tournamentLabel) {
        tournamentLabel->SetActive(row.id == MiniGameID::GestureParry);
    }
    if (activeRoot) {
        activeRoot->SetActive(available);
    }
    if (inDevelopmentRoot) {
        inDevelopmentRoot->SetActive(!available);
    }
    if (btnEnter) {
        btnEnter->GetNode().SetInteractable(available);
    }
    RefreshDailyRewardState();
}

// Redraws what depends on the day's state, from the bound row alone, so it can run again after a
// claim. Claimable shows the button without the mark, ClaimableSecond shows it with the mark and
// the other text, and AllClaimed hides the button and shows the mask. NotComplete hides both but
// keeps the alert dot, which goes out only at AllClaimed or on an unavailable card.
void MiniGameEntryView::RefreshDailyRewardState() {
    const bool available = IsAvailable();
    auto* manager = MiniGameManager::Instance();
    const MiniGameRewardState state = available && manager
                                          ? manager->GetDailyRewardState(BindingData->id)
                                          : MiniGameRewardState::NotComplete;
    const bool claimable =
        state == MiniGameRewardState::Claimable || state == MiniGameRewardState::ClaimableSecond;
    if (btnCliam) {
        btnCliam->GetNode().SetActive(claimable);
        btnCliam->GetNode().SetInteractable(claimable);
        if (claimable) {
            const bool second = state == MiniGameRewardState::ClaimableSecond;
            btnCliam->SetText(
                Localization::Get(second ? "common_double_claimed" : "common_go_claimed"));
            if (engine::Node* adMark = btnCliam->GetNode().FindRecursive("icon")) {
                adMark->SetActive(second);
            }
        }
    }
    if (claimedMask) {
        claimedMask->SetActive(state == MiniGameRewardState::AllClaimed);
    }
    if (alertDot) {
        alertDot->SetActive(available && state != MiniGameRewardState::AllClaimed);
    }
    // Items are hidden rather than destroyed and then taken back by index. With 5 nodes kept and a
    // row of 3 rewards, the first 3 are shown again and the other 2 stay hidden.
    for (const auto& ref : mRewardNodes) {
        if (const auto node = ref.lock()) {
            node->SetActive(false);
        }
    }
    mRewardItems.clear();
    if (!available) {
        return;
    }
    for (const RewardDisplayData& reward : BindingData->rewards) {
        // The index is the number of items placed so far, so a failed take leaves no gap: the next
        // reward tries the same index.
        MiniGameRewardItemView* item = TakeRewardItem(mRewardItems.size());
        if (!item) {
            continue;
        }
        item->Init();
        item->Bind(reward);
        mRewardItems.push_back(item);
    }
}

MiniGameRewardItemView* MiniGameEntryView::TakeRewardItem(std::size_t index) {
    if (!rewardItems) {
        return nullptr;
    }
    engine::Node* node = index < mRewardNodes.size() ? mRewardNodes[index].lock().get() : nullptr;
    if (!node) {
        node = GetScene().Instantiate("minigame/MiniGameRewardItem", rewardItems);
        if (!node) {
            return nullptr;
        }
        // A node that has died is replaced in its own slot. Otherwise the index equals the list's
        // size, so the new reference lands exactly at that index.
        if (index < mRewardNodes.size()) {
            mRewardNodes[index] = node->Ref();
        } else {
            mRewardNodes.push_back(node->Ref());
        }
    }
    node->SetActive(true);
    return &node->GetOrAddComponent<MiniGameRewardItemView>();
}

void MiniGameEntryView::OnClickEnter() {
    if (IsAvailable() && mOnClickEnter) {
        // The callback closes the page; keep the row while it runs.
        const MiniGameEntry row = *BindingData;
        // The callback is copied as well, since binding this card anew during the call would
        // overwrite the member while it runs.
        const EnterCallback callback = mOnClickEnter;
        callback(row);
    }
}

void MiniGameEntryView::OnClickClaim() {
    if (!IsAvailable()) {
        return;
    }
    auto* manager = MiniGameManager::Instance();
    // The state is asked for again at the click, as it may have changed since the card was drawn.
    // Only the second claim goes through the advertisement.
    if (!manager ||
        manager->GetDailyRewardState(BindingData->id) != MiniGameRewardState::ClaimableSecond) {
        Claim();
        return;
    }
    auto weak = WeakAs<MiniGameEntryView>();
    // The advertisement may end after the card was reused for another row: the claim names its
    // game, and only a card still showing that game refreshes.
    const MiniGameID id = BindingData->id;
    PlatformSDK::PlayRewardAd(RewardSenario::SubGame_GP_DoubleCollect, [weak, id] {
        const auto self = weak.lock();
        if (self && self->BindingData && self->BindingData->id == id) {
            // A card still on this game claims and redraws itself. If it is gone or shows another
            // game, the claim goes to the manager by id and nothing is redrawn.
            self->Claim();
        } else if (auto* games = MiniGameManager::Instance();
                   games && games->TryClaimDailyReward(id)) {
            if (auto* sfx = SFXManager::Instance()) {
                sfx->PlayClip("sfx_coin_collect", 1.f, false);
            }
        }
    });
}

// Callers must have checked that a row is bound. A refused claim leaves the card as it is, without
// sound; a successful one redraws it from the new state.
void MiniGameEntryView::Claim() {
    auto* manager = MiniGameManager::Instance();
    if (manager && manager->TryClaimDailyReward(BindingData->id)) {
        if (auto* sfx = SFXManager::Instance()) {
            sfx->PlayClip("sfx_coin_collect", 1.f, false);
        }
        RefreshDailyRewardState();
    }
}

// ---- The pop-up -----------------------------------------------------------------------------

void MiniGameCollectionView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    engine::Node* cards = nullptr;
    b.Optional(cards, "minigameEntries");
    engine::Template card;
    b.Required(card, "entryTemplate");
    minigameEntryPool.SetTemplate(card);
    // Without a node for the cards they go straight into the page's content root.
    minigameEntryPool.SetRoot(cards ? cards : contentRoot);
}

void MiniGameCollectionView::Init() {
    UIPopPage::Init();
    // The base Init runs on every call, but the page is hidden only the first time, so a later
    // Init cannot hide an open page.
    if (mIsInitialized) {
        return;
    }
    if (!minigameEntryPool.Root()) {
        minigameEntryPool.SetRoot(contentRoot);
    }
    mIsInitialized = true;
    GetNode().SetActive(false);
}

void MiniGameCollectionView::Show() {
    Init();
    // Close lifts the cover with the same key, so both calls have to derive it from this page.
    CoverStage(RequesterKey(this), kDuckTransition);
    // Pooled cards bind their parts once they are live.
    GetNode().SetActive(true);
    RefreshEntries();
    UIPopPage::Show();
}

void MiniGameCollectionView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

void MiniGameCollectionView::RefreshEntries() {
    if (!minigameEntryPool.HasTemplate()) {
        return;
    }
    // The card pointers are dropped along with the release, because the pool may hand the same
    // nodes out for other rows.
    minigameEntryPool.ReleaseAll();
    mMinigameViews.clear();
    std::vector<MiniGameEntry> rows;
    if (const auto* tables = TableManager::Instance();
        tables && tables->table_minigames.minigames) {
        for (const MiniGameEntry& row : *tables->table_minigames.minigames) {
            // None is kept for placeholders, so a table row with that id is left out and does not
            // count towards the total.
            if (row.id != MiniGameID::None) {
                rows.push_back(row);
            }
        }
    }
    // The minimum is raised to 0 before the cast, as a negative int would turn into a huge count.
    // With 1 row and a minimum of 3 there are 3 cards, the last two titled by
    // minigame_coming_soon_2 and minigame_coming_soon_3.
    const std::size_t count =
        std::max<std::size_t>(rows.size(), static_cast<std::size_t>(std::max(minDisplayCount, 0)));
    auto weak = WeakAs<MiniGameCollectionView>();
    for (std::size_t i = 0; i < count; ++i) {
        MiniGameEntry row;
        if (i < rows.size()) {
            row = rows[i];
        } else {
            // A placeholder is titled by its place, through a text key of that place.
            row.name = base::Format("minigame_coming_soon_{0}", i + 1);
        }
        engine::Node* node = minigameEntryPool.Get();
        if (!node) {
            continue;
        }
        auto& card = node->GetOrAddComponent<MiniGameEntryView>();
        // Init comes before Bind, which writes only into parts already found.
        card.Init();
        card.Bind(row, [weak](const MiniGameEntry& entry) {
            if (const auto self = weak.lock()) {
                self->OnClickEntry(entry);
            }
        });
        mMinigameViews.push_back(&card);
    }
}

void MiniGameCollectionView::OnClickEntry(const MiniGameEntry& row) {
    if (row.id == MiniGameID::None) {
        return;
    }
    // Closing first lifts the stage cover before the game starts. The row stays valid meanwhile
    // because OnClickEnter passes its own copy.
    Close();
    if (Game* game = Game::Instance()) {
        game->StartMiniGame(row.id);
    }
}

}  // namespace Tolvo
