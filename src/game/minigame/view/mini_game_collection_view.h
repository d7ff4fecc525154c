#pragma once
// The entrance to the mini games, from the main screen: one card per game of the table, padded
// with cards of games to come, each with its title, icon, daily challenge, reward items, a play
// button and a claim button that follows the day's reward (the first claim free, the second after
// a rewarded advertisement). Everything is computed when it shows and after a claim on the card
// that claimed; it listens to no event.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/minigame/mini_game_types.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class MiniGameRewardItemView : public engine::Component {
public:
    engine::Label* itemName = nullptr;
    engine::Sprite itemIcon;
    engine::Sprite itemBg;
    UIButton* btn = nullptr;
    std::optional<RewardDisplayData> BindingData;

    void Init();
    void Bind(const RewardDisplayData& data);
    void OnClickReward();

private:
    base::ScopedConnection mClick;
};

class MiniGameEntryView : public engine::Component {
public:
    using EnterCallback = std::function<void(const MiniGameEntry&)>;

    engine::Sprite titleIcon;
    engine::Node* titleIconNode = nullptr;
    engine::Label* titleName = nullptr;
    engine::Label* conditionDesc = nullptr;
    UIButton* btnEnter = nullptr;
    UIButton* btnCliam = nullptr;
    engine::Node* alertDot = nullptr;
    engine::Node* claimedMask = nullptr;
    engine::Node* activeRoot = nullptr;
    engine::Node* inDevelopmentRoot = nullptr;
    engine::Node* tournamentLabel = nullptr;
    engine::Node* rewardItems = nullptr;  // where the reward items line up
    std::vector<MiniGameRewardItemView*> mRewardItems;
    std::optional<MiniGameEntry> BindingData;

    void Init();
    void Bind(const MiniGameEntry& row, EnterCallback callback);
    void RefreshDailyRewardState();
    void OnClickEnter();
    void OnClickClaim();
    bool IsAvailable() const { return BindingData && BindingData->id != MiniGameID::None; }

private:
    void FindParts();
    void Claim();

    // Reward items made from their template, kept for reuse.
    MiniGameRewardItemView* TakeRewardItem(std::size_t index);

    EnterCallback mOnClickEnter;
    std::vector<engine::NodeRef> mRewardNodes;
    base::ScopedConnection mEnter;
    base::ScopedConnection mClaim;
    bool mFound = false;
};

class MiniGameCollectionView : public UIPopPage {
public:
    UIItemPool minigameEntryPool;
    int minDisplayCount = 3;
    std::vector<MiniGameEntryView*> mMinigameViews;

    void Init() override;
    void Show() override;
    void Close() override;
    void RefreshEntries();
    void OnClickEntry(const MiniGameEntry& row);

protected:
    void Bind(engine::Binder& b) override;

private:
    bool mIsInitialized = false;
};

}  // namespace Tolvo
