/*
 * Plays the whole game through a test driver and checks the skin collection screen as a player
 * meets it: tests tap named nodes, let driver time pass, read the texts shown and compare them
 * with the managers' state. Start boots the game on a temporary folder, and Open reaches the
 * screen through its entrance, opening the tavern first when that entrance is hidden. The helpers
 * go through the game's singletons on each call, so they work again after Quit and a second Start
 * on the same folder. Scrolls and toasts take driver time, so their results are checked after a
 * Run and not straight after the tap.
 */
#include "game/progression/skin/view/skin_collection_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/ui/controls.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/skin_item_view.h"
#include "game/progression/skin/view/skin_portrait_view.h"
#include "game/progression/skin/view/ui_portrait_display.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/main/ui_game.h"
#include "support/game_start.h"
#include "support/log_capture.h"
#include "support/scene_boxes.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::SkinID;
using Tolvo::SkinState;
using Tolvo::LocalizationSystem::Localization;

// The placeholder's id. In the scroll sequence it fills the places beyond the four real skins.
constexpr auto kGranted = SkinID::ComingSoon;

// The whole game on one data folder, so a test can quit and come back; the collection is opened
// from the main screen's entrance by a tap.
struct SkinCollection : testing::Test {
    // Belongs to the fixture and not to the driver, so the save outlives a Quit. Being declared
    // first it is also destroyed last, after the game that writes to it.
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;

    void SetUp() override { Start(); }
    void TearDown() override {
        // Same order as in Quit: the game goes before the platform layer it was running on.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    // Called by SetUp, and again by a test that has called Quit. The ASSERT leaves only this
    // function: a failure in SetUp keeps the test body from running, but after a second call the
    // body would carry on.
    void Start() {
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        // The build is chosen before PlayGame, so the game already starts on the editor's platform
        // adapter.
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = testsupport::PlayGame(*driver);
        ASSERT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
        driver->Run(1.0);
    }
    // The quest line has reached the tavern, and the player has opened it.
    void OpenTavern() {
        // The quest id is written straight into the manager without playing the quests, so the
        // unlock conditions are checked by hand before the tavern is looked up and purchased.
        Tolvo::QuestManager::Instance()->CurrentQuestID = 1000;
        auto* buildings = Tolvo::SimulationManager::Instance();
        buildings->CheckUnlockConditions();
        const auto tavern = buildings->GetBuildingByType(Tolvo::BuildingType::Tavern);
        ASSERT_NE(tavern, nullptr);
        buildings->PurchaseBuilding(tavern->ID());
        driver->Step();
    }
    // Ends the game the way a player does: the scene hears of the quit while its nodes still
    // exist, and only then is the driver destroyed. TearDown leaves the notice out, as nothing
    // reads the folder after it.
    void Quit() {
        driver->GetScene().NotifyQuit();
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    Tolvo::UIGame& Main() { return *Tolvo::UIManager::Instance()->GameUI(); }
    Tolvo::SkinManager& Skins() { return *Tolvo::SkinManager::Instance(); }
    // Null until the main screen has its controller and the collection has been created. A closed
    // collection is still returned, with its node inactive, so a non-null result does not mean
    // that the screen is open.
    Tolvo::SkinCollectionView* View() {
        auto* controller = Main().subUIController;
        return controller
                   ? controller->GetSubUIInstance<Tolvo::SkinCollectionView>(Tolvo::SUID::SkinView)
                   : nullptr;
    }
    // Can be called again after the screen was closed: the tavern is opened only if the entrance
    // is not showing. The checks are EXPECT and not ASSERT because gtest's fatal assertions can
    // only be used in functions that return void.
    Tolvo::SkinCollectionView& Open() {
        if (!Shown("btnSkin")) {
            OpenTavern();
        }
        EXPECT_TRUE(driver->Tap("btnSkin"));
        driver->Run(0.5);
        auto* view = View();
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // The ids in the five places from left to right, with index 2 the middle one. A place without
    // an item is reported as None, so positions never shift.
    std::vector<SkinID> Places() {
        std::vector<SkinID> ids;
        for (const auto* item : View()->SkinItems()) {
            ids.push_back(item ? item->SkinId : SkinID::None);
        }
        return ids;
    }
    // The right arrow selects the next skin of the sequence, the left one the previous. Half a
    // second outlasts the transition; with less, a following tap would fall into the running
    // scroll and be lost.
    void Scroll(bool right) {
        EXPECT_TRUE(driver->Tap(right ? "btnArrowRight" : "btnArrowLeft"));
        driver->Run(0.5);
    }
    bool Shown(const char* name) { return driver->Find(name) != nullptr; }
    // The name, the blessings, the story and the foot that the state shows lie on the sheet,
    // none over another.
    void ExpectSheetLaidOut(const char* foot) {
        // Texts may have changed since the last frame, so the layout is brought up to date before
        // the boxes are measured.
        driver->GetScene().Layout();
        std::vector<testsupport::NamedBox> boxes;
        for (const char* name : {"roleName", "effectBox", "roleDescription", foot}) {
            const engine::Node* node = driver->Find(name);
            ASSERT_NE(node, nullptr) << name;
            boxes.push_back({name, testsupport::SceneBox(*node)});
        }
        const engine::Node* sheet = driver->Find("sheet");
        ASSERT_NE(sheet, nullptr);
        testsupport::ExpectInsideAndApart(boxes, testsupport::SceneBox(*sheet));
    }
    // The newest request to show the battle stage, or null when there is none. The tests use null
    // to see that a closed collection has withdrawn its own.
    const Tolvo::BattleScene::BattleViewRequest* StageRequest() {
        const auto& requests = Tolvo::BattleScene::Instance()->ViewRequests();
        return requests.empty() ? nullptr : &requests.back();
    }
};

TEST_F(SkinCollection, TheEntranceWaitsForTheTavern) {
    EXPECT_FALSE(Shown("btnSkin"));
    // The boss fight begins before the tavern opens, so each condition is seen to hide the
    // entrance by itself: first the missing tavern, then the fight with the tavern already open.
    Main().ToggleBoss(true);
    OpenTavern();
    EXPECT_FALSE(Shown("btnSkin")) << "not during a boss fight";
    Main().ToggleBoss(false);
    EXPECT_TRUE(Shown("btnSkin"));
}

TEST_F(SkinCollection, OpensOnTheWornSkinWithItsNeighboursWrappedAroundAndSilencesTheStage) {
    auto& view = Open();
    const std::vector<SkinID> sequence{
        SkinID::Default, SkinID::CraneRobe, SkinID::LotusRobe, SkinID::ThunderArmour,
        kGranted,        kGranted,          kGranted};
    EXPECT_EQ(view.ScrollSequence(), sequence) << "four skins and the placeholder, padded to 7";
    // Selection is at index 0 of the 7 entries, so the places show indices 5, 6, 0, 1 and 2. Both
    // on the left are padding, which is why the placeholder appears twice.
    EXPECT_EQ(Places(), (std::vector<SkinID>{kGranted, kGranted, SkinID::Default, SkinID::CraneRobe,
                                             SkinID::LotusRobe}));
    EXPECT_FALSE(Shown("blockMask")) << "the portraits have loaded";
    EXPECT_EQ(driver->Read("roleName"), Localization::Get("skin_1_name"));
    EXPECT_TRUE(Shown("inuseLabel"));
    EXPECT_FALSE(Shown("btnUse"));
    ASSERT_NE(StageRequest(), nullptr);
    // The stage stays visible behind the collection while its sound is off, so the two flags are
    // checked separately.
    EXPECT_TRUE(Tolvo::BattleScene::Instance()->IsVisualActive());
    EXPECT_FALSE(Tolvo::BattleScene::Instance()->IsAudioActive());

    // Owned portraits are in full colour, the others are silhouettes.
    const auto* worn = view.SkinItems()[2]->BindingSkin();
    // The place right of the middle holds the crane robe, which a new save does not own.
    const auto* locked = view.SkinItems()[3]->BindingSkin();
    ASSERT_TRUE(worn && locked);
    EXPECT_EQ(worn->texture.Color().r, worn->commonColor.r);
    EXPECT_EQ(locked->texture.Color().r, locked->lockedColor.r);

    EXPECT_TRUE(driver->Tap("btnBack"));
    driver->Step();
    // Closing hides the view and keeps the instance. The stage request has to go too, since the
    // sound comes back only with it.
    EXPECT_EQ(View()->GetNode().ActiveSelf(), false);
    EXPECT_EQ(StageRequest(), nullptr);
    EXPECT_TRUE(Tolvo::BattleScene::Instance()->IsAudioActive());
}

// Each arrow moves one skin, with wrap-around both ways; a second press during a scroll is lost.
TEST_F(SkinCollection, ArrowsScrollOneSkinAtATimeAndWrapAtBothEnds) {
    auto& view = Open();
    ASSERT_TRUE(driver->Tap("btnArrowRight"));
    // The tap itself succeeds, as the button is there; it is the view that ignores it, because no
    // driver time has passed since the first.
    ASSERT_TRUE(driver->Tap("btnArrowRight"));
    EXPECT_TRUE(view.IsTransitioning());
    driver->Run(0.5);
    EXPECT_FALSE(view.IsTransitioning());
    EXPECT_EQ(view.SelectedSkinId(), SkinID::CraneRobe)
        << "the second press came during the scroll";
    // Only one step was made, from index 0 to 1, so the places show indices 6, 0, 1, 2 and 3.
    EXPECT_EQ(Places(), (std::vector<SkinID>{kGranted, SkinID::Default, SkinID::CraneRobe,
                                             SkinID::LotusRobe, SkinID::ThunderArmour}));

    // Two steps left from index 1 go to 0 and then wrap to 6. The places then show indices 4, 5,
    // 6, 0 and 1: three placeholders, Default and the crane robe.
    Scroll(false);
    Scroll(false);
    EXPECT_EQ(view.CenterSkinIndex(), 6) << "left of the first is the last";
    EXPECT_EQ(Places(), (std::vector<SkinID>{kGranted, kGranted, kGranted, SkinID::Default,
                                             SkinID::CraneRobe}));
    Scroll(true);
    EXPECT_EQ(view.SelectedSkinId(), SkinID::Default) << "right of the last is the first";

    // The middle place draws over its neighbours, and they over the outer ones.
    const auto& items = view.SkinItems();
    // A later sibling is drawn on top, so the depth can be read from the sibling indices. They
    // have to be set anew after a scroll, because the items change places.
    EXPECT_GT(items[2]->RT().SiblingIndex(), items[1]->RT().SiblingIndex());
    EXPECT_GT(items[2]->RT().SiblingIndex(), items[3]->RT().SiblingIndex());
    EXPECT_GT(items[1]->RT().SiblingIndex(), items[0]->RT().SiblingIndex());
    EXPECT_GT(items[3]->RT().SiblingIndex(), items[4]->RT().SiblingIndex());
}

// Closing during a scroll must not leave the incoming place behind: the next opening shows
// exactly its five places.
TEST_F(SkinCollection, ClosingDuringAScrollLeavesNoStrayPlace) {
    auto& view = Open();
    ASSERT_TRUE(driver->Tap("btnArrowRight"));
    ASSERT_TRUE(view.IsTransitioning());
    // Nothing runs between the arrow and this tap, so the screen closes with the scroll just
    // begun.
    ASSERT_TRUE(driver->Tap("btnBack"));
    driver->Step();
    Open();
    std::size_t shown = 0;
    for (const auto& child : view.displayScrollerRoot->Children()) {
        // Inactive children and children that are not places do not count, so an item that is
        // hidden and kept for reuse is no stray.
        shown += child->ActiveSelf() && child->GetComponent<Tolvo::SkinItemView>() ? 1 : 0;
    }
    EXPECT_EQ(shown, 5u);
    // The interrupted scroll has no effect on the next opening: the worn skin is in the middle
    // again.
    EXPECT_EQ(Places()[2], SkinID::Default);
}

// Walks the sequence from Default to the placeholder one step at a time, so each block depends on
// the scrolls before it. Where a real skin's foot changes kind, the sheet's layout is checked
// again.
TEST_F(SkinCollection, EachStateShowsItsConditionOrAction) {
    auto& view = Open();
    ExpectSheetLaidOut("inuseLabel");
    Scroll(true);  // the crane robe: reached at level 8
    EXPECT_TRUE(Shown("lockRoot"));
    EXPECT_FALSE(Shown("btnBuy"));
    EXPECT_EQ(driver->Read("unlockConditionDesc"), Localization::Get("skin_unlock_by_level", 8));
    EXPECT_EQ(driver->Read("roleDescription"), Localization::Get("skin_2_desc"))
        << "a skin still to be won tells its story";
    ExpectSheetLaidOut("unlockConditionDesc");
    Scroll(true);  // the lotus robe: for sale
    EXPECT_TRUE(Shown("btnBuy"));
    EXPECT_FALSE(Shown("unlockConditionDesc"));
    EXPECT_EQ(driver->Read("btnBuy"), "30000");
    ExpectSheetLaidOut("btnBuy");
    Scroll(true);  // the thunder armour: after a rebirth
    EXPECT_EQ(driver->Read("unlockConditionDesc"), Localization::Get("skin_unlock_by_ng", 2));
    Scroll(true);  // the placeholder
    EXPECT_EQ(driver->Read("roleName"), Localization::Get("skin_9999_name"));
    EXPECT_TRUE(Shown("placeholderTips"));
    EXPECT_FALSE(Shown("lockRoot") || Shown("activeRoot") || Shown("claimRoot"));
    // For the placeholder constRoot is faded out, so its alpha is checked and not whether the node
    // can be found.
    EXPECT_EQ(view.constRoot->Alpha(), 0.f);

    // Reaching the level opens the claim; claiming owns the skin but does not wear it.
    Tolvo::LevelManager::Instance()->SetLevel(8);
    // Three steps back from the placeholder at index 4 lead to the crane robe at index 1. The
    // level rose while another skin was selected, so the claim button shows that the state is
    // worked out anew on arrival.
    Scroll(false);
    Scroll(false);
    Scroll(false);
    ASSERT_EQ(view.SelectedSkinId(), SkinID::CraneRobe);
    ASSERT_TRUE(driver->Tap("btnClaim"));
    driver->Step();
    EXPECT_EQ(Skins().GetSkinState(SkinID::CraneRobe), SkinState::Owned);
    EXPECT_EQ(Skins().CurrentSkin(), SkinID::Default);
    EXPECT_TRUE(Shown("btnUse"));
    ExpectSheetLaidOut("btnUse");
    // No scroll has happened since the claim, so the portrait already in the middle must have been
    // recoloured in place.
    EXPECT_EQ(view.SkinItems()[2]->BindingSkin()->texture.Color().r, 1.f) << "now in colour";
}

TEST_F(SkinCollection, BuyingWithoutEnoughCoinSaysSoAndWithItOwnsTheSkin) {
    auto& view = Open();
    Scroll(true);
    Scroll(true);
    ASSERT_EQ(view.SelectedSkinId(), SkinID::LotusRobe);
    ASSERT_TRUE(driver->Tap("btnBuy"));
    driver->Run(0.2);
    EXPECT_EQ(driver->Read("msg"), Localization::Get("common_not_enough_coin"));
    // A refused purchase leaves the skin for sale, so the same button can be tapped again below.
    EXPECT_EQ(Skins().GetSkinState(SkinID::LotusRobe), SkinState::Unlockable);

    // Adds the full price to whatever the player holds, so the balance is now at least 30000.
    // Finding it below 30000 after the purchase therefore proves that coin was taken.
    Tolvo::WalletManager::Instance()->AddCurrency(Tolvo::CurrencyID::Coin, 30000, "", true);
    ASSERT_TRUE(driver->Tap("btnBuy"));
    driver->Step();
    EXPECT_EQ(Skins().GetSkinState(SkinID::LotusRobe), SkinState::Owned);
    // Paid, whatever the tavern has earned meanwhile.
    EXPECT_LT(Tolvo::WalletManager::Instance()->GetBalance(Tolvo::CurrencyID::Coin).ToDouble(),
              30000);
    EXPECT_TRUE(Shown("btnUse")) << "bought, not yet worn";
}

// A load that finds no portrait at all closes the screen from inside its own opening; the stage
// request it made must go with it, or the battle stays mute.
TEST_F(SkinCollection, AFailedLoadClosesTheScreenAndLeavesTheStageAsItWas) {
    // Without rows there is nothing to load, and the preload answers false at once, while the view
    // is still opening. The table is emptied after the game has started, so the rest of the game
    // boots with its real data.
    Tolvo::TableManager::Instance()->table_skin = Tolvo::SkinTable{};
    OpenTavern();
    ASSERT_TRUE(driver->Tap("btnSkin"));
    driver->Run(0.2);
    EXPECT_EQ(driver->Read("msg"), Localization::Get("common_network_error"));
    ASSERT_NE(View(), nullptr);
    EXPECT_FALSE(View()->GetNode().ActiveSelf());
    EXPECT_EQ(StageRequest(), nullptr);
    EXPECT_TRUE(Tolvo::BattleScene::Instance()->IsAudioActive());
}

TEST_F(SkinCollection, AWornSkinIsOnTheAvatarAfterQuittingAndComingBack) {
    // More than the robe's price of 30000, and added before the screen opens, so the purchase goes
    // through at the first tap.
    Tolvo::WalletManager::Instance()->AddCurrency(Tolvo::CurrencyID::Coin, 40000, "", true);
    Open();
    Scroll(true);
    Scroll(true);
    ASSERT_TRUE(driver->Tap("btnBuy"));
    // Both toasts use the node msg; without the wait the check below could read the purchase's
    // text in place of the one for wearing.
    driver->Run(4.0);  // the purchase's toast goes by
    ASSERT_TRUE(driver->Tap("btnUse"));
    driver->Run(0.2);
    EXPECT_EQ(driver->Read("msg"),
              Localization::Get("skin_change_to", Localization::Get("skin_3_name")));
    EXPECT_TRUE(Shown("inuseLabel"));
    ASSERT_NE(Main().avatarPortrait->Shown(), nullptr);
    EXPECT_EQ(Main().avatarPortrait->Shown()->ID, SkinID::LotusRobe);
    ASSERT_TRUE(driver->Tap("btnBack"));
    Quit();

    // From here on managers and views are new objects, so nothing obtained before Quit may be
    // used. What the checks find can only have come from the folder.
    Start();
    EXPECT_EQ(Skins().CurrentSkin(), SkinID::LotusRobe);
    ASSERT_NE(Main().avatarPortrait->Shown(), nullptr);
    EXPECT_EQ(Main().avatarPortrait->Shown()->ID, SkinID::LotusRobe);
    EXPECT_EQ(Open().SelectedSkinId(), SkinID::LotusRobe) << "the collection opens on it";
    EXPECT_EQ(Places()[2], SkinID::LotusRobe);
}

// The worn id of a damaged save is never shown as such: Default stands in.
TEST_F(SkinCollection, TheAvatarShowsDefaultWhenTheWornSkinIsNotOwned) {
    testsupport::LogCapture log;
    // Id 3 is the lotus robe, which this save does not own. It is written straight into the save
    // because EquipSkin would refuse it.
    Tolvo::SaveManager::Instance()->Data()->skin->current_skin_id = 3;
    // The write itself tells nobody; the event makes the avatar read the worn id again.
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnCharacterSkinChanged);
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "Trying to display un-owned skin: LotusRobe"));
    ASSERT_NE(Main().avatarPortrait->Shown(), nullptr);
    EXPECT_EQ(Main().avatarPortrait->Shown()->ID, SkinID::Default);
}

}  // namespace
