/*
 * Fills test panels with buttons and text rows whose callbacks call the SDK facade, and places the
 * host's leaderboard over a scene element. CreateTest asks the TestManager for a panel and stops
 * quietly when the manager or the panel is missing. The clock and system information panels are
 * built from the SDK's initialise callback, and the clock then rewrites its rows each frame.
 * Callbacks that need their component hold it weakly and go through Live, so a late one does
 * nothing.
 */
#include "harness/platform_tests.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

#include "base/enum_names.h"
#include "base/random.h"
#include "engine/scene/scene.h"
#include "harness/bench_support.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/iaa.h"
#include "sdk/time/network_date_time.h"
#include "sdk/widgets/wx_buttons.h"

namespace Veltra::Demo {

namespace {

constexpr float kSpacer = 50;

// Locks the weak pointer and also turns away a component that reports Deaf(), so a callback gets a
// component it may use or null. The returned shared pointer keeps the component alive while the
// callback runs.
template <class T>
std::shared_ptr<T> Live(const std::weak_ptr<T>& weak) {
    auto self = weak.lock();
    return self && !self->Deaf() ? self : nullptr;
}

// Searches depth first, the node itself before its children, and returns the first match. A
// destroyed child is skipped together with everything below it; the starting node is not checked
// for that.
WxGameClubButton* FindClubButton(const engine::Node& node) {
    if (auto* found = node.GetComponent<WxGameClubButton>()) {
        return found;
    }
    for (const auto& child : node.Children()) {
        if (!child->IsDestroyed()) {
            if (auto* found = FindClubButton(*child)) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

// Misc

engine::NodeRef& MiscTest::GameClubButton() {
    // A function-local static, so the remembered button outlives any single panel. The reference
    // has to be locked before each use.
    static engine::NodeRef button;
    return button;
}

void MiscTest::FindGameClubButton() {
    // A search that finds nothing leaves the earlier reference in place, so a button remembered
    // before is still tried.
    if (WxGameClubButton* found = FindClubButton(GetScene().Root())) {
        GameClubButton() = found->GetNode().Ref();
    }
}

void MiscTest::ShowGameClubButton() {
    // Searches again on each press, then locks the reference and looks the component up anew,
    // since the node or its button may have gone in the meantime.
    FindGameClubButton();
    if (auto node = GameClubButton().lock()) {
        if (auto* button = node->GetComponent<WxGameClubButton>()) {
            button->Show();
        }
    }
}

void MiscTest::HideGameClubButton() {
    FindGameClubButton();
    if (auto node = GameClubButton().lock()) {
        if (auto* button = node->GetComponent<WxGameClubButton>()) {
            button->Hide();
        }
    }
}

base::Task<> MiscTest::AddFavorite() {
    const bool added = co_await Vlt::HasAddedToFavorite();
    if (!added) {
        Vlt::AddToFavorite({}, {});
    }
}

base::Task<> MiscTest::AddDesktop() {
    const bool added = co_await Vlt::HasAddedToDesktop();
    if (!added) {
        Vlt::AddToDesktop({}, {});
    }
}

void MiscTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    Panel* panel = manager != nullptr ? manager->CreateTest("Misc Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    std::weak_ptr<MiscTest> weak = WeakAs<MiscTest>();
    auto row = [panel](const char* title) { return panel->AddControlRow(title); };
    if (ControlRow* r = row("Share")) {
        r->AddButton("Test", [] {
            Vlt::Share(
                {}, {}, {}, {}, {}, "test", [] {}, [] {});
        });
    }
    if (ControlRow* r = row("Add Favorite")) {
        r->AddButton("Test", [weak] {
            if (auto self = Live(weak)) {
                static_cast<void>(self->AddFavorite());
            }
        });
    }
    if (ControlRow* r = row("Show Favorite Guide")) {
        r->AddButton("Test", [] {});
    }
    if (ControlRow* r = row("Add Desktop")) {
        r->AddButton("Test", [weak] {
            if (auto self = Live(weak)) {
                static_cast<void>(self->AddDesktop());
            }
        });
    }
    if (ControlRow* r = row("Sidebar")) {
        r->AddButton("Test", [] { Vlt::NavigateToSideBar(); });
    }
    if (ControlRow* r = row("Follow")) {
        r->AddButton("Test", [] { Vlt::FollowOfficialAccount([] {}, [] {}); });
    }
    if (ControlRow* r = row("Game Club Button")) {
        r->AddButton("Show", [weak] {
            if (auto self = Live(weak)) {
                self->ShowGameClubButton();
            }
        });
        r->AddButton("Hide", [weak] {
            if (auto self = Live(weak)) {
                self->HideGameClubButton();
            }
        });
    }
    if (ControlRow* r = row("Toast")) {
        r->AddButton("Show", [] { Vlt::ShowToast("Test message toast."); });
    }
    if (ControlRow* r = row("Customer Service")) {
        r->AddButton("Open", [] { Vlt::OpenCustomerService(3); });
    }
    if (ControlRow* r = row("ClipboardData")) {
        r->AddButton("Set", [] {
            // The write sits inside the privacy callback, so it waits for the authorisation step
            // to run it. The id is read at that moment, not when the row is built.
            Vlt::RequirePrivacyAuthorize([] { Vlt::SetClipboardData(Vlt::OpenId()); }, {});
        });
        r->AddButton("Get", [] {
            Vlt::RequirePrivacyAuthorize(
                [] {
                    // The coroutine lambda captures nothing: captures would live in the temporary
                    // closure, which is gone at the end of this statement while the coroutine may
                    // still be waiting for the clipboard.
                    [[maybe_unused]] base::Task<> shown = []() -> base::Task<> {
                        base::Task<std::string> read = Vlt::GetClipboardData();
                        const std::string text = co_await read;
                        Vlt::ShowToast("GetClipboardData data = " + text + ".");
                    }();
                },
                {});
        });
    }
}

// Network clock

void NetworkDateTimeTest::Start() {
    std::weak_ptr<NetworkDateTimeTest> weak = WeakAs<NetworkDateTimeTest>();
    Vlt::OnInitialize([weak] {
        if (auto self = Live(weak)) {
            self->CreateTest();
        }
    });
}

void NetworkDateTimeTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    Panel* panel = manager != nullptr ? manager->CreateTest("NetworkDateTimeTest", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    _nowRow = panel->AddInfoRow("DateTime Now", "");
    panel->AddSpacer(kSpacer);
    _utcNowRow = panel->AddInfoRow("DateTime UtcNow", "");
}

void NetworkDateTimeTest::OnFrame(double) {
    // Frames can arrive before initialisation has led to CreateTest, and CreateTest may get no
    // panel; the rows are null in both cases.
    if (_nowRow == nullptr || _utcNowRow == nullptr) {
        return;
    }
    if (NetworkDateTime* clock = NetworkDateTime::Instance()) {
        _nowRow->SetContent(InvariantDateTimeText(clock->Now()));
        _utcNowRow->SetContent(InvariantDateTimeText(clock->UtcNow()));
    }
}

// System information

void SystemInfoTest::Start() {
    std::weak_ptr<SystemInfoTest> weak = WeakAs<SystemInfoTest>();
    // The ids and versions are read once, as the rows are built, so building waits for
    // initialisation; values that change later are not shown.
    Vlt::OnInitialize([weak] {
        if (auto self = Live(weak)) {
            self->CreateTest();
        }
    });
}

void SystemInfoTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    Panel* panel = manager != nullptr ? manager->CreateTest("System Info", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    panel->AddInfoRow("Screen Size",
                      fmt::format("{} * {}", IAA::IAA::ScreenWidth(), IAA::IAA::ScreenHeight()));
    panel->AddSpacer(kSpacer);
    panel->AddInfoRow("AppId", Vlt::AppId());
    panel->AddInfoRow("AppVersion", Vlt::AppVersion());
    panel->AddInfoRow("OpenId", Vlt::OpenId());
    panel->AddInfoRow("UnionId", Vlt::UnionId());
    panel->AddInfoRow("Host Platform", std::string(base::EnumName(Vlt::Host())));
    panel->AddInfoRow("Env", std::string(base::EnumName(Vlt::Env())));
}

std::string SystemInfoTest::TruncateMiddle(const std::string& input, int keepFirst, int keepLast,
                                           const std::string& separator) {
    // Text that the kept ends would cover comes back whole. With "abcdefghij", 3, 2 and "...", the
    // sum 5 is below 10 and the result is "abc...ij"; with 6 and 4 the sum reaches 10 and nothing
    // is cut. Counts are bytes, not characters.
    if (input.empty() || keepFirst + keepLast >= static_cast<int>(input.size())) {
        return input;
    }
    return input.substr(0, static_cast<std::size_t>(keepFirst)) + separator +
           input.substr(input.size() - static_cast<std::size_t>(keepLast));
}

// Subscription messages

void SubscribeMessageTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    panel = manager != nullptr ? manager->CreateTest("Subscribe Message Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    if (ControlRow* row = panel->AddControlRow("Subscribe")) {
        row->AddButton(
            "Test", [] {}, [] {}, [] {});
    }
    if (ControlRow* row = panel->AddControlRow("IsSubscribed")) {
        row->AddButton("Test", [] {
            [[maybe_unused]] base::Task<> asked = []() -> base::Task<> {
                base::Task<bool> answer =
                    Vlt::IsMessageSubscribed(std::vector<std::string>{"test"});
                static_cast<void>(co_await answer);
            }();
        });
    }
}

// Leaderboard

void RankingTest::SetScore() {
    const auto score = static_cast<std::int32_t>(GetScene().Random().Range(1, 1000));
    static_cast<void>(Vlt::SetLeaderboardScore(score, "leaderboard"));
}

void RankingTest::ShowRanking() {
    std::weak_ptr<RankingTest> weak = WeakAs<RankingTest>();
    // Passed as both callbacks below, so the board is shown whichever of the two runs.
    auto show = [weak] {
        if (auto self = Live(weak)) {
            self->Show();
        }
    };
    Vlt::RequirePrivacyAuthorize(show, show);
}

void RankingTest::Show() {
    if (RankBody == nullptr) {
        return;
    }
    const engine::Scene& scene = GetScene();
    const float screenWidth = static_cast<float>(IAA::IAA::ScreenWidth());
    const float screenHeight = static_cast<float>(IAA::IAA::ScreenHeight());
    // A 1400 wide screen over a reference of 700 gives 2, so a body of 300 by 200 is sent as 600
    // by 400. A reference of zero or less gives 1 and avoids the division.
    const float scale = referenceWidth > 0 ? screenWidth / referenceWidth : 1;
    // Window distance covered by one scene unit along x, taken as the difference of two points so
    // that the window's origin drops out. A result of zero or less is replaced by 1 below.
    const float pixels = (scene.SceneToWindow({1, 0}) - scene.SceneToWindow({0, 0})).x;
    const base::Vec2 world = RankBody->WorldPosition() * (pixels > 0 ? pixels : 1.f);
    const float x = std::trunc(world.x);
    // Subtracting from the height turns the vertical axis over: on a screen 800 high, a y of 300
    // becomes 500.
    const float y = std::trunc(screenHeight - world.y);
    const base::Vec2 size = RankBody->Size();
    Vlt::ShowLeaderboard("rank-body", x, y, std::trunc(scale * size.x), std::trunc(scale * size.y));
    RankBody->SetActive(true);
}

void RankingTest::HideRanking() {
    Vlt::HideLeaderboard();
}

}  // namespace Veltra::Demo
