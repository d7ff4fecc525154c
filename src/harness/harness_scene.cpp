/*
 * Instantiates the bench template, attaches the frame components to its root and adds one child
 * node for each test panel. BuildHarnessScene goes on to the panels only once the root components
 * report that they are bound. ScreenOpener sits on the same root and handles the menu: it empties
 * the screen layer, builds the chosen screen there and swaps the menu button for the close button.
 * Reward and progress callbacks may arrive after the opener is gone, so they hold it weakly and
 * check it on each call. The modal and the loading overlay are looked up through Instance() at the
 * moment of use and may be null.
 */
#include "harness/harness_scene.h"

#include <fmt/format.h>

#include <memory>
#include <utility>
#include <vector>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "harness/ab_tests.h"
#include "harness/bench_tools.h"
#include "harness/cloud_storage_test.h"
#include "harness/iaa_test.h"
#include "harness/iap_test.h"
#include "harness/native_sdk_test_panel.h"
#include "harness/platform_tests.h"
#include "harness/sdk_test.h"
#include "harness/test_frame.h"
#include "harness/tool_page.h"
#include "harness/tracking_tests.h"
#include "sdk/cloud/game_data_manager.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iap/brenmo_payment.h"
#include "sdk/panels/cdk_exchange.h"
#include "sdk/panels/feedback.h"
#include "sdk/panels/game_notice_canvas.h"
#include "sdk/panels/redeem.h"
#include "sdk/ui/loading_utils.h"
#include "sdk/ui/sdk_texts.h"
#include "sdk/widgets/mini_game_safe_area.h"
#include "sdk/widgets/sidebar_guide.h"
#include "sdk/widgets/spinner.h"
#include "sdk/widgets/wx_buttons.h"

namespace Veltra::Demo {

namespace {

constexpr std::string_view kTemplate = "harness/TestScene";
constexpr double kProgressSeconds = 3;
// The tool screen sits below the top bar, and the widget controls below the safe area's panel
// and its spinner; the scene's y points up, so both move down by a negative offset.
constexpr float kToolsTop = 96;
constexpr float kWidgetControlsTop = 560;

// The bench is the game for the redeem panels: what a code grants is shown in the modal.
std::string Granted(const std::vector<Redeem::RedeemProduct>& products) {
    // Joins the products into one line: gem with number 10 and gold with number 5 become "gem x10,
    // gold x5". The separator depends on whether the text is still empty, so the first entry gets
    // no comma. An empty list gives the fixed text instead.
    std::string granted;
    for (const Redeem::RedeemProduct& product : products) {
        granted +=
            fmt::format("{}{} x{}", granted.empty() ? "" : ", ", product.product, product.number);
    }
    return granted.empty() ? "Nothing granted" : granted;
}

// Opens the SDK's own screens from the menu's buttons, one at a time, with a close button above
// them; and the legacy screen from the top bar.
class ScreenOpener final : public engine::View {
public:
    // Copied in by BuildHarnessScene after the bound check; the default address holds until then.
    HarnessOptions options;
    // Set by OpenLegacy. It does not keep the screen alive, so a destroyed screen is noticed there
    // and built again.
    std::weak_ptr<SdkTest> legacy;

    void Open(const std::string& which);
    void CloseScreen();
    SdkTest* OpenLegacy();
    // The close button and the menu button share one place in the top bar.
    void ShowClose(bool show);

protected:
    // These names must exist in the bench template. The menu's own buttons are not listed here,
    // because OnBound looks them up one by one and tolerates gaps.
    void Bind(engine::Binder& b) override {
        b.Required(screenLayer, "screenLayer");
        b.Required(closeButton, "btnCloseScreen");
        b.Required(menuButton, "btnMenu");
        b.Required(legacyButton, "btnLegacy");
        b.Required(loadingText, "loadingText");
        b.Required(menu, "menu");
        b.Required(rankingPage, "rankingPage");
    }
    void OnBound() override;

private:
    base::Routine Payment();
    base::Routine Progress();
    // Static, so that it depends on the guide alone and not on the opener still being there two
    // frames later.
    static base::Routine RevealGuide(std::weak_ptr<engine::Component> guide);

    engine::Node* screenLayer = nullptr;
    engine::Node* closeButton = nullptr;
    engine::Node* menuButton = nullptr;
    engine::Node* legacyButton = nullptr;
    // Written by Payment and Progress, and emptied by each when it ends.
    engine::Label* loadingText = nullptr;
    engine::Node* menu = nullptr;
    engine::Node* rankingPage = nullptr;
};

// A granted code ends its screen, then the modal tells what it granted.
void CloseAndShow(const std::weak_ptr<ScreenOpener>& opener, const std::string& granted) {
    // A code may be granted after the opener is gone, so closing is conditional. The modal below
    // is outside this check and reports the grant either way.
    if (auto live = opener.lock(); live && !live->Deaf()) {
        live->CloseScreen();
    }
    if (Modal* modal = Modal::Instance()) {
        modal->Show("Code Redeemed", granted, "OK");
    }
}

// Starts with the menu button visible and the ranking page hidden, then connects the buttons.
void ScreenOpener::OnBound() {
    ShowClose(false);
    Listen(closeButton->GetOrAddComponent<engine::Button>().onClick, [this] { CloseScreen(); });
    Listen(legacyButton->GetOrAddComponent<engine::Button>().onClick,
           [this] { static_cast<void>(OpenLegacy()); });
    rankingPage->SetActive(false);
    const char* screens[] = {"Notice",  "Redeem",  "Codes",    "Feedback", "Sidebar", "GotIt",
                             "Widgets", "Payment", "Progress", "Ranking",  "Tools"};
    for (const char* name : screens) {
        // The button's node name is "btn" plus the screen name, so "Notice" looks for btnNotice. A
        // name the template lacks is skipped, and the same name without its prefix is what Open
        // compares.
        engine::Node* button = GetNode().FindRecursive(fmt::format("btn{}", name));
        if (button == nullptr) {
            continue;
        }
        // The name is captured as an owned string, so the listener does not depend on the loop or
        // its array.
        Listen(button->GetOrAddComponent<engine::Button>().onClick,
               [this, which = std::string(name)] { Open(which); });
    }
}

// Also the first step of Open, which is what keeps one screen at a time. The ranking page comes
// from the template and is shown again later, so it is hidden where the built screens are
// destroyed.
void ScreenOpener::CloseScreen() {
    screenLayer->DestroyChildren();
    rankingPage->SetActive(false);
    ShowClose(false);
}

void ScreenOpener::ShowClose(bool show) {
    closeButton->SetActive(show);
    menuButton->SetActive(!show);
}

// Closes the current screen, then builds the one named. If a build returns null, opened turns
// false and the menu button stays visible in place of a close button that would have nothing to
// close.
void ScreenOpener::Open(const std::string& which) {
    CloseScreen();
    menu->SetActive(false);
    engine::Scene& scene = GetScene();
    bool opened = true;
    if (which == "Notice") {
        opened = GameNoticeCanvas::Build(scene, screenLayer) != nullptr;
    } else if (which == "Redeem") {
        Redeem::RedeemCanvas* redeem = Redeem::RedeemCanvas::Build(scene, screenLayer);
        if (redeem != nullptr) {
            // The granted text is made before CloseAndShow runs, so the product list is no longer
            // read once the canvas that reported it is being destroyed.
            redeem->SetSubmitCallback([self = WeakAs<ScreenOpener>()](
                                          const std::vector<Redeem::RedeemProduct>& products) {
                CloseAndShow(self, Granted(products));
            });
        }
        opened = redeem != nullptr;
    } else if (which == "Codes") {
        CDKExchange* codes = CDKExchange::Build(scene, screenLayer);
        if (codes != nullptr) {
            // Same order as for the redeem canvas: the text is formatted first, and only then is
            // the screen closed.
            codes->Init([self = WeakAs<ScreenOpener>()](const CDKExchange::CDKReward& reward) {
                CloseAndShow(self, fmt::format("Reward {} for {}", reward.rewardId, reward.cdk));
            });
        }
        opened = codes != nullptr;
    } else if (which == "Feedback") {
        Feedback::Feedback* panel = Feedback::Feedback::Build(scene, screenLayer);
        if (panel != nullptr) {
            panel->Init();
        }
        opened = panel != nullptr;
    } else if (which == "Sidebar" || which == "GotIt") {
        // The guide in both forms: leading to the side bar, or only taken note of.
        SidebarGuide* guide = SidebarGuide::Build(scene, screenLayer);
        if (guide != nullptr) {
            // Both the icon and the form are set before UpdateUI is called. "Sidebar" gives
            // gotoSidebar true, "GotIt" gives false.
            guide->gameIcon = "qrc:/art/sdk/redeem_seal.svg";
            guide->gotoSidebar = which == "Sidebar";
            guide->UpdateUI();
            // Its start hides the guide on a host without a side bar, as the bench's is; the
            // bench shows it anyway, once that start has run.
            StartRoutine(RevealGuide(guide->weak_from_this()));
        }
        opened = guide != nullptr;
    } else if (which == "Widgets") {
        engine::Node* page = scene.Instantiate("sdk/SdkWidgets", screenLayer);
        if (page != nullptr) {
            Texts::ApplyUnder(*page);
        }
        engine::Node* safe = page != nullptr ? page->FindRecursive("safePanel") : nullptr;
        engine::Node* spinner = page != nullptr ? page->FindRecursive("spinner") : nullptr;
        // The two components are added only when both nodes are found. Lacking one does not fail
        // the screen: whether it counts as opened depends on the controls alone.
        if (safe != nullptr && spinner != nullptr) {
            spinner->AddComponent<Veltra::Spinner>();
            safe->AddComponent<Feedback::MiniGameSafeArea>();
        }
        // Below the safe area's panel: the subscription placeholder and the iOS bridge.
        ToolPage* controls =
            page != nullptr ? ToolPage::Build(scene, screenLayer, "Subscribe · iOS") : nullptr;
        if (controls != nullptr) {
            // The offset is negative because y points up: the controls sit at y -560, and the
            // tools page below at y -96.
            controls->GetNode().SetLocalPosition({0, -kWidgetControlsTop});
            AddWidgetControls(*controls, options.localServerUrl);
        }
        opened = controls != nullptr;
    } else if (which == "Tools") {
        ToolPage* tools = ToolPage::Build(scene, screenLayer, "Bench tools");
        if (tools != nullptr) {
            tools->GetNode().SetLocalPosition({0, -kToolsTop});
            AddBenchTools(*tools, options.localServerUrl);
        }
        opened = tools != nullptr;
    } else if (which == "Ranking") {
        // Nothing is built here, so opened keeps its initial true and the close button appears.
        rankingPage->SetActive(true);
    } else if (which == "Payment") {
        // Payment and Progress use the loading overlay and put nothing on the screen layer.
        // Returning here skips ShowClose, so the menu button that CloseScreen brought back stays
        // visible.
        StartRoutine(Payment());
        return;
    } else if (which == "Progress") {
        StartRoutine(Progress());
        return;
    }
    ShowClose(opened);
}

base::Routine ScreenOpener::RevealGuide(std::weak_ptr<engine::Component> guide) {
    // Two frames: the guide's start runs in the first frame after it was built.
    co_await base::NextFrame{};
    co_await base::NextFrame{};
    // The guide may have been closed during the two frames. An expired reference locks to null,
    // and the cast of null is null, so the one test below covers both a missing guide and a wrong
    // type. The lock also keeps the object alive while it is used.
    auto live = guide.lock();
    auto* sidebar = dynamic_cast<SidebarGuide*>(live.get());
    if (sidebar != nullptr && !sidebar->IsDestroyed()) {
        sidebar->Show();
        sidebar->UpdateUI();
    }
}

// The server-game payment flow against the development payment server, behind the loading
// overlay as its wait view.
base::Routine ScreenOpener::Payment() {
    // Sets the payment up first, then gives it the two wait-view hooks, and only then starts the
    // purchase. The hooks capture nothing and find the overlay when they run, so they may be
    // called after this scene has gone.
    IAP::BrenmoPayment::BrenmoPayment::Init();
    IAP::BrenmoPayment::BrenmoPayment::SetShowWaitView(Action<>([] {
        if (LoadingModal* loading = LoadingModal::Instance()) {
            loading->Show();
        }
    }));
    IAP::BrenmoPayment::BrenmoPayment::SetHideWaitView(Action<>([] {
        if (LoadingModal* loading = LoadingModal::Instance()) {
            loading->Hide();
        }
    }));
    loadingText->SetPlainText("Paying on the development server…");
    base::Routine pay = IAP::BrenmoPayment::BrenmoPayment::PurchaseProductPayment(
        "moxian.jade.60", 600, "harness-token", "1", Vlt::OpenId(), "android", Vlt::AppId(),
        "develop");
    // The routine is suspended here until the purchase routine ends, which is why the status text
    // is cleared only afterwards.
    co_await std::move(pay);
    loadingText->SetPlainText("");
}

// The made-up loading progress, shown on the loading overlay.
base::Routine ScreenOpener::Progress() {
    // Without an overlay there is nothing to show the progress on, so the routine ends before any
    // loading starts.
    LoadingModal* loading = LoadingModal::Instance();
    if (loading == nullptr) {
        co_return;
    }
    loading->Show();
    std::weak_ptr<ScreenOpener> weak = WeakAs<ScreenOpener>();
    // The cast drops the fraction: a progress of 0.456 shows as "Loading 45%". The loader keeps
    // calling this on its own schedule, so the opener is held weakly and left alone once it is
    // gone or deaf.
    auto show = [weak](float progress) {
        if (auto self = weak.lock(); self && !self->Deaf()) {
            self->loadingText->SetPlainText(
                fmt::format("Loading {}%", static_cast<int>(progress * 100)));
        }
    };
    // The first phase reports through the same callback while this routine waits three seconds;
    // FinishLoading then takes the progress to its end.
    LoadingUtils::StartLoading(show);
    co_await base::WaitSeconds{kProgressSeconds};
    // The finishing tween runs on the loader's own host and may outlive this routine (the
    // screen closes mid-way), so the flag it sets is shared rather than a local of this frame.
    auto finished = std::make_shared<bool>(false);
    // Wraps the display callback, so the text is updated before the flag is raised at a progress
    // of 1 or more.
    LoadingUtils::FinishLoading([show, finished](float progress) {
        show(progress);
        if (progress >= 1) {
            *finished = true;
        }
    });
    // The condition holds its own share of the flag. The text is cleared and the overlay hidden
    // only after the final progress call, so that call cannot write its text back afterwards.
    base::WaitUntil done([finished] { return *finished; });
    co_await done;
    loadingText->SetPlainText("");
    // Looked up again because the overlay found at the start may have been destroyed during the
    // waits.
    if (LoadingModal* still = LoadingModal::Instance()) {
        still->Hide();
    }
}

// Reuses the screen while it lives, making it active and the last sibling again, so its state is
// kept between openings. Otherwise it builds a new one; null means that the build failed, and
// nothing is remembered then.
SdkTest* ScreenOpener::OpenLegacy() {
    if (auto screen = legacy.lock(); screen && !screen->IsDestroyed()) {
        screen->GetNode().SetActive(true);
        screen->GetNode().SetAsLastSibling();
        return screen.get();
    }
    SdkTest* screen = SdkTest::Build(GetScene());
    if (screen == nullptr) {
        return nullptr;
    }
    // The address and the colours are assigned before SwitchTab(0) opens the first tab.
    screen->baseUrl = options.localServerUrl;
    screen->buttonNormalColor = {0.95f, 0.92f, 0.85f, 1};
    screen->buttonActiveColor = {0.44f, 0.71f, 0.61f, 1};
    screen->SwitchTab(0);
    legacy = screen->WeakAs<SdkTest>();
    return screen;
}

// Gives each panel a named node of its own under the parent. The returned component belongs to
// that node, so the reference is good only as long as the node exists.
template <class T>
T& AddTestNode(engine::Scene& scene, engine::Node& parent, const char* name) {
    engine::Node& node = scene.CreateNode(name, &parent);
    return node.AddComponent<T>();
}

}  // namespace

// The caller gets either a complete bench or null. Everything created before the bound check hangs
// on the template's root, so destroying that root undoes it all; the debug canvas and the panels
// come after the check.
TestManager* BuildHarnessScene(engine::Scene& scene, const HarnessOptions& options) {
    engine::Node* root = scene.Instantiate(kTemplate);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& manager = root->AddComponent<TestManager>();
    auto& modal = root->AddComponent<Modal>();
    auto& image = root->AddComponent<ImageModal>();
    auto& loading = root->AddComponent<LoadingModal>();
    auto& opener = root->AddComponent<ScreenOpener>();
    if (!manager.Bound() || !modal.Bound() || !image.Bound() || !loading.Bound() ||
        !opener.Bound()) {
        root->Destroy();
        return nullptr;
    }
    opener.options = options;
    // The spinner and the game club icon are optional decoration: a template without these nodes
    // still gives a working bench.
    if (engine::Node* spinner = root->FindRecursive("loadingSpinner")) {
        spinner->AddComponent<Spinner>();
    }
    if (engine::Node* icon = root->FindRecursive("gameClubIcon")) {
        icon->AddComponent<WxGameClubButton>();
    }

    scene.CreateNode("GameDataManager", root).AddComponent<GameDataManager>();
    DebugCanvas::DebugCanvas::Build(scene);

    engine::Node& tests = scene.CreateNode("Tests", root);
    AddTestNode<NativeSdkTestPanel>(scene, tests, "NativeSdkTestPanel");
    AddTestNode<AnalyticsTest>(scene, tests, "AnalyticsTest");
    AddTestNode<GravityEngineTest>(scene, tests, "GravityEngineTest");
    AddTestNode<IaaTrackingTest>(scene, tests, "IaaTrackingTest");
    AddTestNode<IapTrackingTest>(scene, tests, "IapTrackingTest");
    auto& iaa = AddTestNode<IaaTest>(scene, tests, "IaaTest");
    // Each child of customAds becomes a placeholder, and its reference goes to the advertisement
    // panel, which makes rows from that list.
    if (engine::Node* ads = root->FindRecursive("customAds")) {
        for (std::size_t i = 0; i < ads->ChildCount(); ++i) {
            engine::Node* child = ads->Child(i);
            auto& placeholder = child->AddComponent<DebugCanvas::CustomAdPlaceholder>();
            // The child's position picks its configuration entry: the third child gets index 2.
            // Reordering the children in the template therefore changes which entry each one
            // shows.
            placeholder.configIdx = static_cast<std::int32_t>(i);
            iaa.customAds.push_back(child->Ref());
        }
    }
    AddTestNode<IapTest>(scene, tests, "IapTest");
    AddTestNode<CloudStorageTest>(scene, tests, "CloudStorageTest");
    AddTestNode<MiscTest>(scene, tests, "MiscTest");
    AddTestNode<NetworkDateTimeTest>(scene, tests, "NetworkDateTimeTest");
    AddTestNode<SystemInfoTest>(scene, tests, "SystemInfoTest");
    AddTestNode<SubscribeMessageTest>(scene, tests, "SubscribeMessageTest");
    AddTestNode<ABTest>(scene, tests, "ABTest");
    AddTestNode<ExperimentClientTest>(scene, tests, "ExperimentClientTest");
    AddTestNode<AddressableAssetTest>(scene, tests, "AddressableAssetTest");
    auto& ranking = AddTestNode<RankingTest>(scene, tests, "RankingTest");
    // May be null when the template has no such node.
    ranking.RankBody = root->FindRecursive("rankBody");
    if (ranking.RankBody != nullptr) {
        // Shown where the leaderboard is placed.
        ranking.RankBody->SetActive(false);
    }
    // The listeners below are registered through the opener while the ranking test lives on
    // another node, so they hold it weakly and check it on every click.
    std::weak_ptr<RankingTest> board = ranking.WeakAs<RankingTest>();
    const std::pair<const char*, void (RankingTest::*)()> controls[] = {
        {"btnRankScore", &RankingTest::SetScore},
        {"btnRankShow", &RankingTest::ShowRanking},
        {"btnRankPlace", &RankingTest::Show},
        {"btnRankHide", &RankingTest::HideRanking}};
    // Pairs a button name with the method it runs. A button the template lacks is skipped without
    // affecting the others.
    for (const auto& [name, method] : controls) {
        if (engine::Node* button = root->FindRecursive(name)) {
            // The method is captured with an initializer because it is a structured binding, which
            // a lambda could not capture by plain name before C++20.
            opener.Listen(button->GetOrAddComponent<engine::Button>().onClick,
                          [board, method = method] {
                              if (auto live = board.lock(); live && !live->IsDestroyed()) {
                                  (live.get()->*method)();
                              }
                          });
        }
    }
    return &manager;
}

// Looks only at the direct children of the scene's root, since the opener sits on the bench's top
// node. Null when no bench is there or the legacy screen could not be built.
SdkTest* OpenLegacyScreen(engine::Scene& scene) {
    for (const auto& child : scene.Root().Children()) {
        if (auto* opener = child->GetComponent<ScreenOpener>()) {
            return opener->OpenLegacy();
        }
    }
    return nullptr;
}

}  // namespace Veltra::Demo
