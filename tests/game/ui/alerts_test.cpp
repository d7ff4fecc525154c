/*
 * Checks the tree of alert counts behind the red badges, from the checker functions at its leaves
 * up to the badges shown on a page. Marking a path dirty only notes that it is due; a refresh,
 * driven by frame time or called directly, reads the marked checkers, sums the totals upwards and
 * tells the bound callbacks whose total changed. The first tests use the manager alone with
 * checkers they control. Later ones add the gameplay adapter, which turns events on the bus into
 * marks, and the last runs the whole game to show that pausing holds refreshes back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/alerts/alert_define.h"
#include "game/ui/alerts/alert_gameplay_adapter.h"
#include "game/ui/alerts/alert_manager.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "support/event_bus_probe.h"
#include "support/game_start.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using engine::Node;
using engine::testing::Driver;
using Tolvo::AlertCallback;
using Tolvo::AlertDefine;
using Tolvo::AlertManager;
using Tolvo::AlertViewUI;

// Hands the frame time to the badge tree, as the game's frame loop does while playing.
class AlertTicker : public engine::Component {
protected:
    void OnFrame(double dt) override {
        // The manager counts this time towards its next refresh, so without the ticker no amount
        // of driver.Run would update a badge. The null check lets frames pass while there is no
        // manager.
        if (auto* alerts = AlertManager::Instance()) {
            alerts->OnUpdate(static_cast<float>(dt));
        }
    }
};

// bagDot is a sibling laid over the middle of the bag's pointer area, which the tap test needs.
// The other dots sit inside plain items. Tests look the dots up by id.
constexpr const char* kBadges = R"(
import QtQuick
import Moxian.Engine
import Moxian.Kit
Item {
    width: 700; height: 1500
    PointerArea { id: bag; x: 100; y: 1300; width: 120; height: 120 }
    RedDot { id: bagDot; x: 147; y: 1347 }
    Item { id: newItems; x: 300; y: 600; width: 120; height: 120
        RedDot { id: newDot; x: 90; y: 0 } }
    Item { id: home; x: 500; y: 1300; width: 120; height: 120
        RedDot { id: homeDot; x: 90; y: 0 } }
    Item { id: cultivation; x: 100; y: 300; width: 120; height: 120
        RedDot { id: cultivationDot; x: 90; y: 0 } }
}
)";

// A counter whose value the test sets and whose readings it counts.
struct Count {
    int value = 0;
    // Separates a fresh reading from a stored total: a test can see whether the checker ran at
    // all, even when its value stayed the same.
    int reads = 0;
    Tolvo::AlertChecker Checker() {
        // The checker keeps a pointer to this object, so a Count must stay at its address for as
        // long as a refresh may call it.
        return [this] {
            ++reads;
            return value;
        };
    }
};

// Records the totals a callback was told.
struct Recorder {
    std::vector<int> totals;
    void OnCount(int total) { totals.push_back(total); }
    // Each call builds a new callback, yet two made from the same recorder count as the same
    // listener. That is why Unbind can be given a fresh one.
    AlertCallback Callback() { return AlertCallback::Of(this, &Recorder::OnCount); }
};

// Sets up a scene holding only the manager and its ticker. Time passes through driver.Run, and
// Init builds the fixed paths before each test.
struct AlertsTest : testing::Test {
    Driver driver;
    AlertManager* alerts = nullptr;

    void SetUp() override {
        Node& managers = driver.GetScene().CreateNode("AlertManager");
        alerts = &managers.AddComponent<AlertManager>();
        managers.AddComponent<AlertTicker>();
        alerts->Init();
    }
    // Adds the badge component to a dot the page must contain, then sets its path, which binds it
    // to the tree and shows or hides it at once.
    AlertViewUI& Badge(Node& page, const char* dot, std::string_view path) {
        auto& badge = page.FindRecursive(dot)->AddComponent<AlertViewUI>();
        badge.SetPath(path);
        return badge;
    }
    // A badge is visible when the node behind its weak root pointer is active, so this may be
    // asked only while the page exists.
    static bool Shown(const AlertViewUI& badge) { return badge.root.lock()->ActiveSelf(); }
    // Reads the stored total without refreshing it. An unknown path under the root would be
    // created by the lookup.
    int Total(std::string_view path) { return alerts->GetOrCreateNode(path).TotalCount(); }
};

TEST_F(AlertsTest, FixedPathsFormOneTreeInDefinitionOrder) {
    for (const std::string_view path : AlertDefine::kStaticPaths) {
        // FindNode does not create what it cannot find, so a hit proves that Init built the path.
        EXPECT_NE(alerts->FindNode(path), nullptr) << path;
    }
    std::vector<std::string> top;
    for (const auto& child : alerts->Root().Children) {
        top.push_back(child->Path);
    }
    // Children keep the order in which they were added, so this also pins the order of the
    // definitions.
    EXPECT_EQ(top, (std::vector<std::string>{"Root.Sim", "Root.Skill", "Root.Battle", "Root.Shop",
                                             "Root.Inventory"}));
    // The number is appended to the last path segment without a separator or padding, so asset 3
    // gives Upgrade3.
    EXPECT_EQ(AlertDefine::GetSimAssetUpgradePath(3), "Root.Sim.Overview.Upgrade3");
    EXPECT_EQ(AlertDefine::GetSimAssetOpenPath(12), "Root.Sim.Overview.Open12");
    EXPECT_EQ(AlertDefine::GetSimAssetEnterPath(1), "Root.Sim.Overview.Enter1");
    EXPECT_EQ(AlertDefine::GetSkillStylePath(Tolvo::SkillStyle::InternalArt),
              "Root.Skill.New.InternalArt");
}

TEST_F(AlertsTest, PathsOutsideRootAreRefusedAndHangUnderTheRoot) {
    testsupport::LogCapture log;
    // A single segment other than the root has no parent to hang from, so the caller gets the root
    // itself and no node is made.
    EXPECT_EQ(&alerts->GetOrCreateNode("Stray"), &alerts->Root());
    EXPECT_EQ(alerts->FindNode("Stray"), nullptr);
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Error, "[Alert] Node Stray has no parent and is not Root!"));

    log.Clear();
    // Looking for the parent fails on Other, which resolves to the root. The leaf is therefore
    // created directly below the root, as its last child, under its full path.
    Tolvo::AlertNode& node = alerts->GetOrCreateNode("Other.Leaf");
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "[Alert] Node Other has no parent"));
    EXPECT_EQ(node.Parent, &alerts->Root());
    EXPECT_EQ(alerts->Root().Children.back().get(), &node);

    // An unknown path marked dirty does nothing: no refresh is due.
    alerts->SetDirty("Root.Nowhere");
    // Marking must not create the node either, or a mistyped path would grow the tree.
    EXPECT_EQ(alerts->FindNode("Root.Nowhere"), nullptr);
}

TEST_F(AlertsTest, NewItemLightsItsBadgesWithinASecondAndSelectingPutsThemOut) {
    Node* page = driver.GetScene().InstantiateSource(kBadges, "badges");
    ASSERT_NE(page, nullptr);
    AlertViewUI& newDot = Badge(*page, "newDot", AlertDefine::Inventory_New);
    AlertViewUI& bagDot = Badge(*page, "bagDot", AlertDefine::Inventory);
    AlertViewUI& homeDot = Badge(*page, "homeDot", AlertDefine::Root);
    Count newItems;
    alerts->Register(AlertDefine::Inventory_New, newItems.Checker());
    // Lets the refresh caused by the registration pass with a count of 0, so the next change in
    // the badges comes from the mark below.
    driver.Run(1.5);

    newItems.value = 1;
    alerts->SetDirty(AlertDefine::Inventory_New);
    // Half a second after the mark is too early for a refresh. The further 0.6 seconds bring it to
    // 1.1, past the one-second interval.
    driver.Run(0.5);
    EXPECT_FALSE(Shown(newDot));
    driver.Run(0.6);
    EXPECT_TRUE(Shown(newDot));
    // The new item is counted at Inventory_New only; the bag and home badges light up because
    // their nodes add up what lies below them.
    EXPECT_TRUE(Shown(bagDot));
    EXPECT_TRUE(Shown(homeDot));

    // A badge lying over its button never takes the press meant for it.
    EXPECT_TRUE(driver.Tap("bag"));

    newItems.value = 0;
    alerts->SetDirty(AlertDefine::Inventory_New);
    driver.Run(1.1);
    EXPECT_FALSE(Shown(newDot));
    EXPECT_FALSE(Shown(bagDot));
    EXPECT_FALSE(Shown(homeDot));
}

TEST_F(AlertsTest, MarksWithinOneSecondShareOneRefresh) {
    Count checkin;
    // Registering already marks the path, so the second starts here. The marks at 0.3 and 0.6
    // seconds do not restart it: the reading has happened by 1.1 seconds, while a restart at 0.6
    // would put it off to 1.6.
    alerts->Register(AlertDefine::Daily_Checkin, checkin.Checker());
    driver.Run(0.3);
    alerts->SetDirty(AlertDefine::Daily_Checkin);
    driver.Run(0.3);
    alerts->SetDirty(AlertDefine::Daily_Checkin);
    EXPECT_EQ(checkin.reads, 0);
    driver.Run(0.5);
    EXPECT_EQ(checkin.reads, 1);
    // Nothing marked: the next seconds read nothing.
    driver.Run(3);
    EXPECT_EQ(checkin.reads, 1);
}

TEST_F(AlertsTest, EntranceBadgeShowsWhenEitherChildCounts) {
    // Two child counts and whether the entrance badge above them should show.
    struct Case {
        int upgrade;
        int milestone;
        bool shown;
    };
    Node* page = driver.GetScene().InstantiateSource(kBadges, "badges");
    ASSERT_NE(page, nullptr);
    AlertViewUI& entrance = Badge(*page, "cultivationDot", AlertDefine::Cultivation_Entrance);
    Count upgrade;
    Count milestone;
    alerts->Register(AlertDefine::Cultivation_Upgrade, upgrade.Checker());
    alerts->Register(AlertDefine::Cultivation_Milestone, milestone.Checker());
    // The rows run on one tree in sequence, so each also tests the change from the row before: the
    // second has to put out what the first lit.
    for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{0, 2, true}, Case{3, 1, true}}) {
        upgrade.value = c.upgrade;
        milestone.value = c.milestone;
        alerts->SetDirty(AlertDefine::Cultivation_Upgrade);
        alerts->SetDirty(AlertDefine::Cultivation_Milestone);
        // Just over one interval, enough for a single refresh that covers both marks.
        driver.Run(1.05);
        EXPECT_EQ(Shown(entrance), c.shown) << c.upgrade << "," << c.milestone;
        // The parent holds the sum of its children, not a mere flag: the last row gives 3 + 1 = 4.
        EXPECT_EQ(Total(AlertDefine::Cultivation_Entrance), c.upgrade + c.milestone);
    }
}

TEST_F(AlertsTest, UnchangedTotalsTellNobody) {
    Count shop;
    shop.value = 2;
    alerts->Register(AlertDefine::Shop_Upgrade, shop.Checker());
    // Refreshes at once, without waiting for frame time to reach the interval.
    alerts->ProcessDirtyNodes();
    Recorder leaf;
    Recorder parent;
    // Bound after the refresh, so the 2 each recorder holds comes from the binding itself, which
    // tells a new listener the current total.
    alerts->Bind(AlertDefine::Shop_Upgrade, leaf.Callback());
    alerts->Bind(AlertDefine::Shop, parent.Callback());
    EXPECT_EQ(leaf.totals, std::vector<int>{2});
    EXPECT_EQ(parent.totals, std::vector<int>{2});

    alerts->SetDirty(AlertDefine::Shop_Upgrade);
    alerts->ProcessDirtyNodes();
    // The mark makes the checker run a second time, but it answers 2 again, so neither the leaf
    // nor its parent passes anything on.
    EXPECT_EQ(shop.reads, 2);
    EXPECT_EQ(leaf.totals, std::vector<int>{2});
    EXPECT_EQ(parent.totals, std::vector<int>{2});
    // The dirty flag is cleared all the way up even though no total changed; a flag left behind
    // would make the next refresh visit the tree for nothing.
    EXPECT_FALSE(alerts->Root().IsDirty);

    shop.value = 0;
    alerts->SetDirty(AlertDefine::Shop_Upgrade);
    alerts->ProcessDirtyNodes();
    EXPECT_EQ(leaf.totals, (std::vector<int>{2, 0}));
    EXPECT_EQ(parent.totals, (std::vector<int>{2, 0}));
}

TEST_F(AlertsTest, MarkingAnInnerNodeRecomputesItFromItsChildrensLastTotals) {
    Count sword;
    Count fist;
    const std::string swordPath = AlertDefine::GetSkillStylePath(Tolvo::SkillStyle::Sword);
    const std::string fistPath = AlertDefine::GetSkillStylePath(Tolvo::SkillStyle::Fist);
    sword.value = 1;
    fist.value = 2;
    alerts->Register(swordPath, sword.Checker());
    alerts->Register(fistPath, fist.Checker());
    alerts->ProcessDirtyNodes();
    // 1 from one style and 2 from the other add up through Skill_New to Skill.
    ASSERT_EQ(Total(AlertDefine::Skill), 3);

    sword.value = 5;  // changed without a mark
    Count shop;
    // A second branch with a checker of its own, to show that a mark under Skill leaves its
    // reading count alone.
    alerts->Register(AlertDefine::Shop_Upgrade, shop.Checker());
    alerts->ProcessDirtyNodes();
    const int shopReads = shop.reads;
    alerts->SetDirty(AlertDefine::Skill_New);
    alerts->ProcessDirtyNodes();
    // Marking the inner node adds up the totals its children stored last, 1 + 2 = 3, without
    // calling their checkers. The sword's new value of 5 stays unseen until its own path is
    // marked.
    EXPECT_EQ(sword.reads, 1);
    EXPECT_EQ(fist.reads, 1);
    EXPECT_EQ(shop.reads, shopReads);
    EXPECT_EQ(Total(AlertDefine::Skill_New), 3);
    EXPECT_EQ(Total(AlertDefine::Root), 3);
}

TEST_F(AlertsTest, BindingTellsAtOnceOnceOnlyAndMakesAQuietNode) {
    Recorder recorder;
    // No such path exists yet. Binding creates the node with a total of 0 and leaves it clean,
    // since nothing there needs reading.
    alerts->Bind("Root.Sim.Overview.Open7", recorder.Callback());
    // Binding the same callback again reports the total once more but adds no second listener,
    // hence two zeros with one listener. The empty callback below is ignored.
    alerts->Bind("Root.Sim.Overview.Open7", recorder.Callback());
    alerts->Bind("Root.Sim.Overview.Open7", AlertCallback{});
    Tolvo::AlertNode* node = alerts->FindNode("Root.Sim.Overview.Open7");
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->IsDirty);
    EXPECT_EQ(node->ListenerCount(), 1u);
    EXPECT_EQ(recorder.totals, (std::vector<int>{0, 0}));

    // A later registration lights the bound node.
    Count open;
    open.value = 1;
    alerts->Register("Root.Sim.Overview.Open7", open.Checker());
    driver.Run(1.05);
    // The registration marked the node, so the new total arrives without a SetDirty. It arrives
    // once, which confirms that the double binding left a single listener.
    EXPECT_EQ(recorder.totals, (std::vector<int>{0, 0, 1}));

    alerts->Unbind("Root.Sim.Overview.Open7", recorder.Callback());
    // An unknown path is accepted when unbinding and changes nothing.
    alerts->Unbind("Root.Unknown", recorder.Callback());
    EXPECT_EQ(node->ListenerCount(), 0u);
}

TEST_F(AlertsTest, BadgesFollowTheirPathAndBindOnlyWhileEnabled) {
    Node* page = driver.GetScene().InstantiateSource(kBadges, "badges");
    ASSERT_NE(page, nullptr);
    AlertViewUI& badge = Badge(*page, "newDot", AlertDefine::Shop_Upgrade);
    Count shop;
    shop.value = 1;
    alerts->Register(AlertDefine::Shop_Upgrade, shop.Checker());
    driver.Run(1.05);
    ASSERT_TRUE(Shown(badge));

    // Changing the path leaves the old node before joining the new one. The new total is 0, so the
    // badge goes dark at once.
    badge.SetPath(AlertDefine::Inventory_Upgrade);
    EXPECT_FALSE(Shown(badge));
    EXPECT_EQ(alerts->FindNode(AlertDefine::Shop_Upgrade)->ListenerCount(), 0u);
    badge.SetPath(AlertDefine::Shop_Upgrade);
    // No refresh runs here: binding again reports the stored total of 1, and that alone lights the
    // badge.
    EXPECT_TRUE(Shown(badge));

    // Disabling takes the badge off the node's listeners, and enabling puts it back.
    badge.SetEnabled(false);
    EXPECT_EQ(alerts->FindNode(AlertDefine::Shop_Upgrade)->ListenerCount(), 0u);
    badge.SetEnabled(true);
    EXPECT_EQ(alerts->FindNode(AlertDefine::Shop_Upgrade)->ListenerCount(), 1u);

    // A rebuilt tree forgets its callbacks; the badge binds again when next enabled.
    alerts->Init();
    EXPECT_EQ(alerts->FindNode(AlertDefine::Shop_Upgrade)->ListenerCount(), 0u);
    badge.SetEnabled(false);
    badge.SetEnabled(true);
    EXPECT_EQ(alerts->FindNode(AlertDefine::Shop_Upgrade)->ListenerCount(), 1u);
    // The rebuild dropped the checkers along with the callbacks, so the total the badge is told on
    // binding is 0.
    EXPECT_FALSE(Shown(badge));

    // A destroyed badge is never told again.
    page->Destroy();
    driver.Step();
    // The old checker went with the old tree, so it is registered again to produce a total that
    // changes from 0 to 1. That is the moment when a listener left behind by the page would be
    // called.
    alerts->Register(AlertDefine::Shop_Upgrade, shop.Checker());
    alerts->ProcessDirtyNodes();
    EXPECT_EQ(Total(AlertDefine::Shop_Upgrade), 1);
}

TEST_F(AlertsTest, ACallbackMayRebuildTheTreeDuringARefresh) {
    Count shop;
    alerts->Register(AlertDefine::Shop_Upgrade, shop.Checker());
    alerts->ProcessDirtyNodes();
    // Rebuilds the tree from inside a callback. The first call comes from Bind, which reports at
    // once, so only the second falls within a refresh.
    struct Rebuilder {
        AlertManager* alerts;
        int calls = 0;
        void OnCount(int) {
            if (++calls == 2) {
                alerts->Init();
            }
        }
    } rebuilder{alerts};
    alerts->Bind(AlertDefine::Shop_Upgrade, AlertCallback::Of(&rebuilder, &Rebuilder::OnCount));
    shop.value = 4;
    alerts->SetDirty(AlertDefine::Shop_Upgrade);
    alerts->ProcessDirtyNodes();
    EXPECT_EQ(rebuilder.calls, 2);
    // The node is looked up afresh in the rebuilt tree: the checker is gone, so the 4 that was
    // being reported is not carried over.
    EXPECT_EQ(Total(AlertDefine::Shop_Upgrade), 0);
    EXPECT_EQ(alerts->FindNode(AlertDefine::Shop_Upgrade)->ListenerCount(), 0u);
}

// The adapter on a scene with a loaded save, the tables and Game, as the game enters play.
struct AlertAdapterTest : AlertsTest {
    Tolvo::SaveManager* save = nullptr;
    Tolvo::Game* game = nullptr;
    std::unique_ptr<Tolvo::AlertGameplayAdapter> adapter;

    // The base setup runs in the middle, not first: the save, the tables and Game are in place
    // before the alert manager, and the adapter comes last because it works on the tree that Init
    // builds.
    void SetUp() override {
        auto& scene = driver.GetScene();
        save = &scene.CreateNode("SaveManager").AddComponent<Tolvo::SaveManager>();
        save->Init();
        scene.CreateNode("TableManager").AddComponent<Tolvo::TableManager>();
        game = &scene.CreateNode("Game").AddComponent<Tolvo::Game>();
        game->SetEnabled(false);  // its start hook is not under test
        AlertsTest::SetUp();
        adapter = std::make_unique<Tolvo::AlertGameplayAdapter>();
        adapter->Init();
    }
    // Puts a gift straight into the save without an event, so the badge cannot know of it yet. The
    // platform record and its gift list must both exist.
    void AddGift(const char* id, int num) {
        save->Data()->platform->pending_gifts->push_back({std::string(id), num});
    }
    // Goes through the event bus as game code would, so these tests reach the tree by way of the
    // adapter and not by calling SetDirty.
    static void Raise(Tolvo::GameEvent event, Tolvo::EventArg arg = {}) {
        Tolvo::EventManager::TriggerEvent(event, arg);
    }
};

TEST_F(AlertAdapterTest, MailBadgeCountsTheGiftsGameListsOnTheNextMark) {
    using Tolvo::GameEvent;
    // Lets the refresh after the adapter's setup pass, so later readings answer only to the events
    // raised here.
    driver.Run(1.05);
    ASSERT_EQ(Total(AlertDefine::Main_Email), 0);
    AddGift("", 3);
    AddGift("gift_coin_small", 0);
    AddGift("retired_gift", 2);  // the reward table no longer knows it
    Raise(GameEvent::OnEmailChange);
    driver.Run(1.05);
    // A gift with a count of zero and one the reward table does not know are both left out, so the
    // badge stays at 0 despite the mark.
    EXPECT_EQ(Total(AlertDefine::Main_Email), 0);

    AddGift("gift_coin_small", 2);
    AddGift("gift_vip_token", 1);
    driver.Run(1.05);
    EXPECT_EQ(Total(AlertDefine::Main_Email), 0) << "no mark yet";
    Raise(GameEvent::OnEmailChange);
    driver.Run(1.05);
    // The coin gift alone holds two pieces, yet the total is 1: the badge does not add up the
    // amounts in the gifts.
    EXPECT_EQ(Total(AlertDefine::Main_Email), 1);
    EXPECT_EQ(Total(AlertDefine::Battle), 1);

    // Claimed elsewhere: losing focus marks nothing, coming back does.
    save->Data()->platform->pending_gifts->clear();
    Tolvo::EvtArg_AppSwitchEnd hidden(false);
    Raise(GameEvent::OnAppSwitchEnd, &hidden);
    // The same event with a plain number in place of the focus record must not count as coming
    // back either.
    Raise(GameEvent::OnAppSwitchEnd, Tolvo::EventArg::Int(1));
    driver.Run(1.05);
    // The list is already empty, but without a mark the tree still shows its last reading.
    EXPECT_EQ(Total(AlertDefine::Main_Email), 1);
    Tolvo::EvtArg_AppSwitchEnd shown(true);
    Raise(GameEvent::OnAppSwitchEnd, &shown);
    driver.Run(1.05);
    EXPECT_EQ(Total(AlertDefine::Main_Email), 0);

    // Without a platform record there is nothing to claim.
    AddGift("gift_coin_small", 1);
    save->Data()->platform.reset();
    Raise(GameEvent::OnEmailChange);
    driver.Run(1.05);
    EXPECT_EQ(Total(AlertDefine::Main_Email), 0);

    // Nor without Game, which alone checks the gifts against the reward table.
    save->Data()->platform.emplace();
    // Both the record and its list are put back, as AddGift dereferences the two of them.
    save->Data()->platform->pending_gifts.emplace();
    AddGift("gift_coin_small", 1);
    Raise(GameEvent::OnEmailChange);
    driver.Run(1.05);
    // First shows that this gift does count, so the 0 at the end can only come from Game being
    // gone.
    ASSERT_EQ(Total(AlertDefine::Main_Email), 1);
    game->Destroy();
    // The step lets the destruction finish, after which Instance() returns null.
    driver.Step();
    ASSERT_EQ(Tolvo::Game::Instance(), nullptr);
    Raise(GameEvent::OnEmailChange);
    driver.Run(1.05);
    EXPECT_EQ(Total(AlertDefine::Main_Email), 0);
}

TEST_F(AlertAdapterTest, BusEventsMarkTheirPaths) {
    using Tolvo::GameEvent;
    using Tolvo::SkillStyle;
    std::vector<std::string> styles;
    styles.reserve(std::size(Tolvo::AlertGameplayAdapter::ValidSkillStyles));
    for (const SkillStyle style : Tolvo::AlertGameplayAdapter::ValidSkillStyles) {
        styles.push_back(AlertDefine::GetSkillStylePath(style));
    }
    // A change of currency can make an upgrade affordable in several places, so it marks the shop,
    // the inventory and the path of each listed skill style.
    std::vector<std::string> currency = {"Root.Shop.Upgrade", "Root.Inventory.Upgrade"};
    currency.insert(currency.end(), styles.begin(), styles.end());
    // Most paths are spelled out as text instead of taken from AlertDefine, so a change to a
    // constant shows up here as well.
    const std::vector<std::pair<GameEvent, std::vector<std::string>>> table = {
        {GameEvent::OnInventoryChange, {"Root.Inventory.Upgrade", "Root.Inventory.New"}},
        {GameEvent::OnCurrencyChange, currency},
        {GameEvent::OnDailyCheckin, {"Root.Battle.LBtnGroup.DailyCheckin"}},
        {GameEvent::MiniGame_OnRewardStateChange, {"Root.Battle.RBtnGroup.MiniGameEntrance"}},
        {GameEvent::OnSkillListChange, styles},
        {GameEvent::OnTreasureChange, {"Root.Battle.LBtnGroup.TreasureEntrance"}},
        {GameEvent::OnCultivationChange,
         {"Root.Battle.LBtnGroup.Cultivation.Upgrade",
          "Root.Battle.LBtnGroup.Cultivation.Milestone"}},
        {GameEvent::OnLevelChange,
         {"Root.Battle.LBtnGroup.Cultivation.Milestone", "Root.Battle.SkinEntrance"}},
        {GameEvent::OnCharacterSkinChanged, {"Root.Battle.SkinEntrance"}},
    };
    // A std::map leaves its elements in place as it grows, which the checkers need because each
    // points at its own Count.
    std::map<std::string, Count> counts;
    for (const auto& [event, paths] : table) {
        for (const std::string& path : paths) {
            // Some paths appear under several events, such as Root.Inventory.Upgrade under both
            // inventory and currency changes, and get one checker each.
            if (!counts.contains(path)) {
                alerts->Register(path, counts[path].Checker());
            }
        }
    }
    // Uses up the marks set by registering, so the readings taken before each event start from a
    // quiet tree.
    driver.Run(1.05);
    for (const auto& [event, paths] : table) {
        std::map<std::string, int> before;
        for (auto& [path, count] : counts) {
            before[path] = count.reads;
        }
        Raise(event);
        driver.Run(1.05);
        for (auto& [path, count] : counts) {
            const bool marked = std::find(paths.begin(), paths.end(), path) != paths.end();
            // Each path is checked against each event: a marked one must be read exactly once and
            // any other not at all, so a mark too many fails just like a missing one.
            EXPECT_EQ(count.reads - before[path], marked ? 1 : 0)
                << static_cast<int>(event) << " " << path;
        }
    }
}

TEST_F(AlertAdapterTest, ListensOnceAndStopsWhenGone) {
    const auto listeners = [] {
        return Tolvo::EventBusProbe::ListenerCount(Tolvo::GameEvent::OnCurrencyChange);
    };
    // The counts are compared with this starting value because the adapter need not be the only
    // listener to the event.
    const std::size_t subscribed = listeners();
    adapter->Init();
    // A second Init must not subscribe again, or each event would be handled twice and one
    // listener would outlive the adapter.
    EXPECT_EQ(listeners(), subscribed);
    adapter.reset();
    // Destroying the adapter removes its subscription, exactly one.
    EXPECT_EQ(listeners(), subscribed - 1);
    // Events after it are harmless.
    Raise(Tolvo::GameEvent::OnCurrencyChange);
    driver.Run(1.05);
}

// The badges in the whole game: the adapter is made at entry and the frame loop ticks the tree
// only while the game plays.
TEST(AlertsInGame, TheFrameLoopRefreshesBadgesOnlyWhileUnpaused) {
    // Declared before the driver so that it is destroyed after it: the data folder has to outlast
    // the running game.
    testsupport::TempDir folder;
    Driver driver(engine::testing::DriverOptions{.dataDir = folder.Path()});
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    auto& game = testsupport::PlayGame(driver);
    ASSERT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
    auto* alerts = AlertManager::Instance();
    auto* save = Tolvo::SaveManager::Instance();
    ASSERT_NE(alerts, nullptr);
    ASSERT_NE(save->Data(), nullptr);

    save->Data()->platform->pending_gifts->push_back({std::string("gift_coin_small"), 1});
    game.RequestPause("alerts_test");
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnEmailChange);
    // Two seconds are well past the refresh interval, so the total staying at 0 is due to the
    // pause.
    driver.Run(2);
    EXPECT_EQ(alerts->GetOrCreateNode(AlertDefine::Main_Email).TotalCount(), 0);
    game.RequestResume("alerts_test");
    // The mark set during the pause was kept, so no second event is needed; one interval of play
    // brings the badge up.
    driver.Run(1.05);
    EXPECT_EQ(alerts->GetOrCreateNode(AlertDefine::Main_Email).TotalCount(), 1);
    // Beside the mail, the day's check-in and the mini games' rewards are open on a fresh save.
    EXPECT_EQ(alerts->Root().TotalCount(),
              1 + alerts->GetOrCreateNode(AlertDefine::Daily_Checkin).TotalCount() +
                  alerts->GetOrCreateNode(AlertDefine::MiniGame_Entrance).TotalCount());
    Tolvo::PlatformSDK::Shutdown();
}

}  // namespace
