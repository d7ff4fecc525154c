#pragma once
// The leaderboard pop-up: one tab per board, the three leading players in fixed rows, the rest in
// a recycling list, the player's own row at the bottom, and the board's badge, titles and
// explanation. Everything shown comes from the ranking manager's cache; the page holds only the
// selected board.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/online/leaderboard/ranking_manager.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class UILoopScroller;

// One row: rank, name, avatar and score. Names come from other players and are shown as plain
// text; an avatar that arrives after the row has been reused for another player is not set.
class LeaderboardUserEntryView : public engine::View {
public:
    engine::Node* contentRoot = nullptr;
    engine::Label* ranking = nullptr;     // optional
    engine::Label* playerName = nullptr;  // optional
    engine::Label* score = nullptr;       // optional
    engine::Sprite playerAvatar;          // optional

    void Setup(int rankVal, const std::string& nick, const std::string& avatarUrl, double scoreVal,
               const std::string& pid);
    void ToggleContent(bool show);
    void StartDownloadAvatar(const std::string& url);
    // Switches the name to the platform's fallback font when it has one.
    void TryApplyNicknameFont();
    const std::string& AvatarUrl() const { return mAvatarUrl; }
    // Runs now once the row is bound, else as soon as it is (a recycled row binds when first
    // shown). A later call replaces a waiting one.
    void WhenBound(std::function<void()> apply);

    // The default name followed by the last four characters of the id.
    static std::string DisplayName(const std::string& nick, const std::string& pid);

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    std::string mAvatarUrl;  // the address this row shows now
    std::function<void()> mPending;
};

class LeaderboardView : public UIPopPage {
public:
    static constexpr float SELECTED_TAB_ALPHA = 1.0f;
    static constexpr float UNSELECTED_TAB_ALPHA = 0.7058823704719543f;  // 180/255

    std::vector<LeaderboardUserEntryView*> top3s;
    LeaderboardUserEntryView* localPlayerEntry = nullptr;
    UILoopScroller* scroller = nullptr;
    UIButton* btnAuthorize = nullptr;
    UIButton* btnPosterShare = nullptr;
    engine::Node* authorizeMask = nullptr;
    engine::Node* blockMask = nullptr;
    UIButton* btnTabLevels = nullptr;
    UIButton* btnTabHighPower = nullptr;
    UIButton* btnTabBestTime = nullptr;
    engine::Sprite typeBadge;
    engine::Node* typeBadgeNode = nullptr;
    engine::Label* leaderboardTitle = nullptr;
    engine::Label* rankingTitle = nullptr;
    engine::Label* rankingExplain = nullptr;

    void Init() override;
    void Show() override;
    void Close() override;
    void HandleRankingUpdate();
    void OnClickTab(RankingType rankingType);
    void OnClickAuthorize();
    void OnClickPosterShare();

    RankingType CurrentRankingType() const { return mCurrentRankingType; }
    // The score as the board shows it: a duration for the clear time, a whole number otherwise.
    static std::string FormatScore(RankingType type, double score);
    // Hours and minutes of a clear time in ticks; below an hour the hours read 0.
    static std::string FormatDuration(double ticks);

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void SetUpOnce();
    void RequestData();
    void UpdateTabVisuals();
    void ApplyRow(LeaderboardUserEntryView& view, const RankingEntryData& row) const;
    void OnUpdateScrollerItem(int loopIndex, engine::Node& item);
    void ToggleBlockMask(bool show);
    void HideBoardContents();
    void ApplyAuthorizationHooks();

    RankingType mCurrentRankingType = RankingType::TotalLevels;
    bool mStarted = false;
};

}  // namespace Tolvo
