/*
 * Draws the leaderboard page: three fixed rows, a scrolling list for the entries after them, the
 * player's own row and the tabs that choose the board. Show, and a tab whose board is not cached,
 * ask RankingManager to refresh with the block mask up until the answer; HandleRankingUpdate then
 * reads the board of mCurrentRankingType from the cache and fills the rows through ApplyRow.
 * Answers may come at once or much later, so those callbacks hold the page weakly. Avatars arrive
 * separately, and a row takes one only while it still shows that address.
 */
#include "game/online/leaderboard/view/leaderboard_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "engine/render/memory_pictures.h"
#include "engine/resources/image_data.h"
#include "engine/ui/label.h"
#include "game/combat/view/stage_cover.h"
#include "game/online/leaderboard/ranking_table.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"
#include "game/ui/widgets/ui_loop_scroller.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

constexpr float kDuckTransition = 1.f;
// Entries drawn by the rows top1 to top3; item 0 of the scroller is therefore TopList[3].
constexpr int kFixedRows = 3;
constexpr std::size_t kShortIdLength = 4;

// Parts bound as optional may be absent from the template, so this helper and the next two accept
// null and spare their callers the check.
engine::Sprite SpriteOf(engine::Node* node) {
    return node ? engine::Sprite::Of(*node) : engine::Sprite();
}

void SetShown(engine::Node* node, bool on) {
    if (node) {
        node->SetActive(on);
    }
}

void SetLabel(engine::Label* label, const std::string& text) {
    if (label) {
        label->SetPlainText(text);
    }
}

// A row without an id of its own keeps its stand-in by its name.
std::string DefaultAvatar(const std::string& pid, const std::string& nick) {
    const RankingTable* table = RankingManager::Table();
    return table ? table->GetDefaultAvatar(pid.empty() ? nick : pid) : std::string();
}

}  // namespace

// ---- one row ----

void LeaderboardUserEntryView::Bind(engine::Binder& b) {
    b.Required(contentRoot, "contentRoot");
    b.Optional(ranking, "ranking");
    b.Optional(playerName, "playerName");
    b.Optional(score, "score");
    engine::Node* avatar = nullptr;
    b.Optional(avatar, "playerAvatar");
    playerAvatar = SpriteOf(avatar);
}

void LeaderboardUserEntryView::OnBound() {
    // The exchange empties mPending before the action runs, so an action stored meanwhile is not
    // wiped afterwards.
    if (auto pending = std::exchange(mPending, {})) {
        pending();
    }
}

// A row just added to a scroller item may not have its labels yet, so its filling waits for
// OnBound. One action is kept: a newer one replaces the older, which described the entry the item
// showed before.
void LeaderboardUserEntryView::WhenBound(std::function<void()> apply) {
    if (Bound()) {
        mPending = {};
        apply();
    } else {
        mPending = std::move(apply);
    }
}

std::string LeaderboardUserEntryView::DisplayName(const std::string& nick, const std::string& pid) {
    if (!nick.empty()) {
        return nick;
    }
    const RankingTable* table = RankingManager::Table();
    std::string name = table ? table->GetDefaultPlayerName() : std::string("Player");
    // The end of the id tells nameless players apart: the id 12345678 after the name Player gives
    // Player5678. An id of four characters or fewer is added whole.
    name += pid.size() > kShortIdLength ? pid.substr(pid.size() - kShortIdLength) : pid;
    return name;
}

void LeaderboardUserEntryView::Setup(int rankVal, const std::string& nick,
                                     const std::string& avatarUrl, double scoreVal,
                                     const std::string& pid) {
    // Undoes the hiding by ToggleBlockMask or HideBoardContents.
    ToggleContent(true);
    SetLabel(ranking,
             rankVal <= 0 ? Localization::Get("ranking_not_on_board") : std::to_string(rankVal));
    // Names are other players' own text: never read as markup.
    SetLabel(playerName, DisplayName(nick, pid));
    SetLabel(score, fmt::format("{:.0f}", scoreVal));
    // Recorded even when empty: a download begun for the row's former player compares its address
    // with this one and is then turned away.
    mAvatarUrl = avatarUrl;
    // Set before the cache is asked, so a recycled row does not keep the former player's picture
    // while the new one loads, or when it fails to.
    playerAvatar.SetSource(DefaultAvatar(pid, nick));
    if (avatarUrl.empty()) {
        return;
    }
    const auto* manager = RankingManager::Instance();
    if (manager) {
        if (const auto found = manager->AvatarCache.find(avatarUrl);
            found != manager->AvatarCache.end()) {
            playerAvatar.SetSource(found->second);
            return;
        }
    }
    StartDownloadAvatar(avatarUrl);
}

void LeaderboardUserEntryView::ToggleContent(bool show) {
    SetShown(contentRoot, show);
}

void LeaderboardUserEntryView::StartDownloadAvatar(const std::string& url) {
    auto* network = NetworkManager::Instance();
    if (!network) {
        return;
    }
    auto weak = WeakAs<LeaderboardUserEntryView>();
    network->DownloadTexture(url, [weak, url](NetworkManager::Texture texture) {
        if (!texture || texture->width <= 0 || texture->height <= 0) {
            return;  // the default avatar stays
        }
        // The picture is kept for every later row of that address, shown or not.
        std::string source;
        if (auto* manager = RankingManager::Instance()) {
            // Several rows may have asked for the same address before the first answer came. That
            // answer creates the entry and adds the picture; the later ones find the entry and
            // reuse its name.
            auto [found, added] = manager->AvatarCache.try_emplace(url);
            if (added) {
                // The size already counts the new entry, so the first name is memory:avatar/1.
                // Names stay distinct within this cache as long as no entry is erased from it.
                found->second = fmt::format("memory:avatar/{}", manager->AvatarCache.size());
                engine::render::AddMemoryPicture(found->second, *texture);
            }
            source = found->second;
        }
        auto self = weak.lock();
        // A recycled row may show another player by now.
        if (!self || source.empty() || self->mAvatarUrl != url) {
            return;
        }
        self->playerAvatar.SetSource(source);
    });
}

void LeaderboardUserEntryView::TryApplyNicknameFont() {
    const auto font = PlatformSDK::GetFallbackFont();
    if (!playerName || !font || font->empty() || playerName->FontFamily() == *font) {
        return;
    }
    playerName->SetFontFamily(*font);
    playerName->SetPlainText(playerName->Text());
}

// ---- the page ----

void LeaderboardView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    // Emptied first, so that binding again does not list the same rows twice.
    top3s.clear();
    for (int i = 1; i <= kFixedRows; ++i) {
        LeaderboardUserEntryView* row = nullptr;
        b.Optional(row, fmt::format("top{}", i));
        if (row) {
            top3s.push_back(row);
        }
    }
    // Required because ToggleBlockMask, HandleRankingUpdate and HideBoardContents use it without a
    // null check.
    b.Required(localPlayerEntry, "localPlayerEntry");
    b.Optional(scroller, "scroller");
    if (scroller) {
        engine::Template item;
        b.Required(item, "rowItem");
        engine::Node* listRoot = nullptr;
        b.Required(listRoot, "listRoot");
        if (item.Valid() && listRoot) {
            scroller->itemTemplate = item.Instantiate(*listRoot);
            // The instance serves the scroller as its model; left active, it would show as an
            // extra row.
            SetShown(scroller->itemTemplate, false);
        }
        const engine::Node& list = scroller->GetNode();
        scroller->itemHeight =
            static_cast<float>(TemplateValues::Number(list, "itemHeight", scroller->itemHeight));
        scroller->spacing =
            static_cast<float>(TemplateValues::Number(list, "spacing", scroller->spacing));
        scroller->visibleCount =
            static_cast<int>(TemplateValues::Number(list, "visibleCount", scroller->visibleCount));
    }
    b.Optional(btnAuthorize, "btnAuthorize");
    b.Optional(btnPosterShare, "btnPosterShare");
    b.Optional(authorizeMask, "authorizeMask");
    b.Optional(blockMask, "blockMask");
    b.Optional(btnTabLevels, "btnTabLevels");
    b.Optional(btnTabHighPower, "btnTabHighPower");
    b.Optional(btnTabBestTime, "btnTabBestTime");
    b.Optional(typeBadgeNode, "typeBadge");
    typeBadge = SpriteOf(typeBadgeNode);
    b.Optional(leaderboardTitle, "leaderboardTitle");
    b.Optional(rankingTitle, "rankingTitle");
    b.Optional(rankingExplain, "rankingExplain");
}

void LeaderboardView::OnStart() {
    UIPopPage::OnStart();
    SetUpOnce();
}

// The first show may come before the first frame of the page.
void LeaderboardView::SetUpOnce() {
    // Both Show and OnStart come here, in either order. A second pass would connect the tab
    // listeners again, and each click would run its handler twice.
    if (mStarted) {
        return;
    }
    mStarted = true;
    auto weak = WeakAs<LeaderboardView>();
    if (scroller) {
        scroller->Init([weak](int index, engine::Node& item) {
            if (auto self = weak.lock()) {
                self->OnUpdateScrollerItem(index, item);
            }
        });
    }
    if (btnAuthorize) {
        btnAuthorize->onClick.DisconnectAll();
        Listen(btnAuthorize->onClick, [this] { OnClickAuthorize(); });
    }
    SetShown(btnPosterShare ? &btnPosterShare->GetNode() : nullptr, false);
    if (btnPosterShare) {
        Listen(btnPosterShare->onClick, [this] { OnClickPosterShare(); });
    }
    const std::pair<UIButton*, RankingType> tabs[] = {{btnTabLevels, RankingType::TotalLevels},
                                                      {btnTabHighPower, RankingType::HighestPower},
                                                      {btnTabBestTime, RankingType::BestClearTime}};
    for (const auto& [tab, type] : tabs) {
        if (tab) {
            Listen(tab->onClick, [this, type = type] { OnClickTab(type); });
        }
    }
    UpdateTabVisuals();
}

void LeaderboardView::Init() {
    UIPopPage::Init();
    GetNode().SetActive(false);
}

void LeaderboardView::Show() {
    SetUpOnce();
    // Each opening returns to this board, whichever tab was selected last; it is also the type
    // RequestData asks for.
    mCurrentRankingType = RankingType::TotalLevels;
    UpdateTabVisuals();
    // Close passes the same key to UncoverStage; the two must stay in step for the cover to be
    // taken away again.
    CoverStage(RequesterKey(this), kDuckTransition);
    RequestData();
    UIPopPage::Show();
}

void LeaderboardView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

void LeaderboardView::RequestData() {
    ApplyAuthorizationHooks();
    // The mask goes up before the refresh is asked for: with a fresh cache RefreshRank runs the
    // callback before it returns, and raising the mask after that would hide the filled rows and
    // stay up.
    ToggleBlockMask(true);
    auto* manager = RankingManager::Instance();
    if (!manager) {
        ToggleBlockMask(false);
        return;
    }
    auto weak = WeakAs<LeaderboardView>();
    manager->RefreshRank(RankingType::TotalLevels, [weak](bool success) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (success) {
            // Draws the tab selected by now, which may differ from the one that was asked for.
            // That works because one reply carries every board.
            self->HandleRankingUpdate();
        } else {
            if (auto* ui = UIManager::Instance(); ui && ui->Overlay()) {
                ui->Overlay()->ShowPopupTips(Localization::Get("leaderboard_pull_fail"), -1);
            }
            self->HideBoardContents();
        }
        self->ToggleBlockMask(false);
    });
}

void LeaderboardView::UpdateTabVisuals() {
    const std::pair<UIButton*, RankingType> tabs[] = {{btnTabLevels, RankingType::TotalLevels},
                                                      {btnTabHighPower, RankingType::HighestPower},
                                                      {btnTabBestTime, RankingType::BestClearTime}};
    for (const auto& [tab, type] : tabs) {
        if (!tab || !tab->icon.IsValid()) {
            continue;
        }
        // Only the opacity marks the selection: the icon keeps its tint.
        base::Color color = tab->icon.Color();
        color.a = type == mCurrentRankingType ? SELECTED_TAB_ALPHA : UNSELECTED_TAB_ALPHA;
        tab->icon.SetColor(color);
    }
    const RankingTable* table = RankingManager::Table();
    // Without a table or an entry for this board the badge is hidden and the texts are emptied, so
    // nothing of the former tab stays on the page.
    const RankingTypeMetaData* meta = table ? table->GetMeta(mCurrentRankingType) : nullptr;
    const bool hasBadge = meta && !meta->badge.empty();
    if (typeBadge.IsValid()) {
        typeBadge.SetSource(hasBadge ? meta->badge : std::string());
    }
    SetShown(typeBadgeNode, hasBadge);
    SetLabel(leaderboardTitle, meta ? meta->GetLeaderBoardTitle() : std::string());
    SetLabel(rankingTitle, meta ? meta->GetRankingTitle() : std::string());
    SetLabel(rankingExplain, meta ? meta->GetRankingExplain() : std::string());
}

void LeaderboardView::OnClickTab(RankingType rankingType) {
    if (rankingType == mCurrentRankingType) {
        return;
    }
    mCurrentRankingType = rankingType;
    UpdateTabVisuals();
    auto* manager = RankingManager::Instance();
    // A cached board is drawn whatever its age, since IsCacheFresh is not asked here. Switching to
    // a board that a pull has already filled therefore sends no request.
    if (manager && manager->GetBoardData(rankingType)) {
        HandleRankingUpdate();
        return;
    }
    if (!manager) {
        HideBoardContents();
        return;
    }
    ToggleBlockMask(true);
    auto weak = WeakAs<LeaderboardView>();
    manager->RefreshRank(rankingType, [weak](bool success) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        if (success) {
            self->HandleRankingUpdate();
        } else {
            // A failure here only empties the page, without the tip that RequestData shows.
            self->HideBoardContents();
        }
        self->ToggleBlockMask(false);
    });
}

void LeaderboardView::HandleRankingUpdate() {
    ApplyAuthorizationHooks();
    const auto* manager = RankingManager::Instance();
    const RankingBoardData* board = manager ? manager->GetBoardData(mCurrentRankingType) : nullptr;
    // With no such board in the cache the rows stay as they are, which after ToggleBlockMask(true)
    // means hidden.
    if (!board) {
        return;
    }
    // HideBoardContents may have switched this node off, and Setup shows only the content inside
    // it.
    SetShown(&localPlayerEntry->GetNode(), true);
    for (std::size_t i = 0; i < top3s.size(); ++i) {
        LeaderboardUserEntryView* view = top3s[i];
        const bool has = i < board->TopList.size();
        // A board with two entries fills the first two rows and switches the third off.
        SetShown(&view->GetNode(), has);
        if (has) {
            ApplyRow(*view, board->TopList[i]);
        }
    }
    if (scroller) {
        // The size becomes an int before the subtraction, because an unsigned 2 - 3 would wrap to
        // a huge count. Ten entries give 7 list items, two entries give 0.
        scroller->SetDataCount(std::max(static_cast<int>(board->TopList.size()) - kFixedRows, 0));
        scroller->Refresh();
    }
    const RankingEntryData& self = board->SelfInfo;
    base::LogInfo("[LeaderboardView] SelfInfo: Rank={}, Nick={}, Avatar={}", self.Rank,
                  self.Nickname, self.AvatarUrl);
    ApplyRow(*localPlayerEntry, self);
}

void LeaderboardView::ApplyRow(LeaderboardUserEntryView& view, const RankingEntryData& row) const {
    view.Setup(row.Rank, row.Nickname, row.AvatarUrl, row.Score, row.PlayerId);
    // Has to follow Setup, which writes the score as a plain number: the best clear time is
    // counted in ticks and is shown as hours and minutes.
    SetLabel(view.score, FormatScore(mCurrentRankingType, row.Score));
}

std::string LeaderboardView::FormatScore(RankingType type, double score) {
    return type == RankingType::BestClearTime ? FormatDuration(score)
                                              : fmt::format("{:.0f}", score);
}

std::string LeaderboardView::FormatDuration(double ticks) {
    // Halves go to the even tick, as the default rounding mode does.
    double whole = std::nearbyint(ticks);
    // Written as a negation so that NaN, for which each such comparison is false, becomes 0 along
    // with negative scores.
    if (!(whole > 0)) {
        whole = 0;
    }
    // As a double the largest int64 rounds up to 2^63, which no longer fits the integer type. Half
    // of it does, so infinity and huge scores are capped at 2^62 ticks before the cast.
    constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max()) / 2;
    const auto count = static_cast<std::int64_t>(std::min(whole, kLimit));
    const std::int64_t hours = count / base::kTicksPerHour;
    // The total minutes less the full hours: 90 minutes and 59 seconds give 1 hour and 90 % 60 =
    // 30 minutes, and the seconds are dropped. The minutes are not padded with a zero.
    const std::int64_t minutes = count / base::kTicksPerMinute % 60;
    const std::string hour = Localization::Get("common_hour");
    const std::string minute = Localization::Get("common_minute");
    if (hours == 0) {
        return fmt::format("0{}{}{}", hour, minutes, minute);
    }
    return fmt::format("{}{}{}{}", hours, hour, minutes, minute);
}

void LeaderboardView::OnUpdateScrollerItem(int loopIndex, engine::Node& item) {
    const auto* manager = RankingManager::Instance();
    const RankingBoardData* board = manager ? manager->GetBoardData(mCurrentRankingType) : nullptr;
    // On a board of ten entries item 6 is TopList[9], the last one, and item 7 is turned away. The
    // board is looked up on each call, as a pull may have changed its length since SetDataCount.
    if (!board || loopIndex + kFixedRows >= static_cast<int>(board->TopList.size())) {
        return;
    }
    auto& row = item.GetOrAddComponent<LeaderboardUserEntryView>();
    // A copy, because an unbound row is filled later from OnBound; by then a pull may have
    // refilled TopList, and a reference into it would dangle.
    const RankingEntryData entry = board->TopList[static_cast<std::size_t>(loopIndex) + kFixedRows];
    auto weak = row.WeakAs<LeaderboardUserEntryView>();
    row.WhenBound([this, weak, entry] {
        if (auto self = weak.lock()) {
            ApplyRow(*self, entry);
        }
    });
}

void LeaderboardView::ToggleBlockMask(bool show) {
    SetShown(blockMask, show);
    // Lowering the mask does not bring the rows back. Setup does that, so a row that received no
    // data stays blank.
    if (!show) {
        return;
    }
    for (LeaderboardUserEntryView* view : top3s) {
        view->ToggleContent(false);
    }
    localPlayerEntry->ToggleContent(false);
}

void LeaderboardView::HideBoardContents() {
    for (LeaderboardUserEntryView* view : top3s) {
        view->ToggleContent(false);
    }
    SetShown(&localPlayerEntry->GetNode(), false);
    localPlayerEntry->ToggleContent(false);
    if (scroller) {
        // A count of zero clears the list as well, so no entries of the former board remain under
        // the hidden rows.
        scroller->SetDataCount(0);
        scroller->Refresh();
    }
}

void LeaderboardView::ApplyAuthorizationHooks() {
    // Also takes down the mask that OnClickAuthorize raised. After a refusal the page closes with
    // it still up, and the next Show removes it here by way of RequestData.
    SetShown(authorizeMask, false);
    if (btnAuthorize) {
        btnAuthorize->GetNode().SetActive(!PlatformSDK::IsUserAuthorized());
    }
}

void LeaderboardView::OnClickAuthorize() {
    SetShown(authorizeMask, true);
    auto* manager = RankingManager::Instance();
    if (!manager) {
        return;
    }
    auto weak = WeakAs<LeaderboardView>();
    manager->RequestAuthorizationAndRefresh(mCurrentRankingType, [weak](bool success) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // False means the player did not authorise, and the page closes. True says nothing about
        // the pull: if that failed, the board cached earlier is drawn.
        if (!success) {
            self->Close();
            return;
        }
        self->ApplyAuthorizationHooks();
        self->HandleRankingUpdate();
        base::LogInfo("[LeaderboardView] Authorization and Ranking Refresh complete!");
    });
}

void LeaderboardView::OnClickPosterShare() {
    PlatformSDK::Share(ShareSource::SharePoster);
}

}  // namespace Tolvo
