// A new player follows the guide by taps in the whole game: the tabs and the boss seal come out
// in order as its steps pass, its tips hold the screen until closed, a restart resumes at the step
// it stopped on, and the screen jumps stay shut on the tabs it has not opened.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/testing/driver.h"
#include "game/combat/battle/battle_manager.h"
#include "game/core/game.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"
#include "game/ui/setting/ui_spec_book.h"
#include "support/game_start.h"
#include "support/temp_dir.h"

namespace {

using Tolvo::GameState;
using Tolvo::GuideManager;
using Tolvo::JumpID;

struct GuideJourney : testing::Test {
    testsupport::TempDir folder;
    std::unique_ptr<engine::testing::Driver> driver;

    void SetUp() override { Boot(); }
    void TearDown() override {
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }
    void Boot() {
        if (driver) {
            driver.reset();
            Tolvo::PlatformSDK::Shutdown();
        }
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
        auto& game = testsupport::PlayGame(*driver);
        ASSERT_EQ(game.CurrentGameState(), GameState::Playing);
        driver->Run(1.0);
    }
    GuideManager& Guide() { return *GuideManager::Instance(); }
    Tolvo::UIGame& Main() { return *Tolvo::UIManager::Instance()->GameUI(); }
    int Step() { return Guide().CurrentStepID; }
    bool Shown(const char* name) {
        const engine::Node* node = Main().GetNode().FindRecursive(name);
        return node && node->ActiveInHierarchy();
    }
    std::size_t Tips() { return Tolvo::UIManager::Instance()->Overlay()->QueuedTips(); }
    // Taps the battle until the guide moves past `step` (or gives up).
    void FightPast(int step) {
        for (int i = 0; i < 400 && Step() == step; ++i) {
            driver->Tap("battleTouch");
            driver->Run(0.1);
        }
        ASSERT_NE(Step(), step);
    }
    void CloseTip() {
        ASSERT_TRUE(Guide().IsScreenTipShowing());
        driver->Run(0.6);
        ASSERT_TRUE(driver->Tap("btnScreenClose"));
        driver->Run(0.1);
        EXPECT_FALSE(Guide().IsScreenTipShowing());
    }
    void ClaimQuest() {
        ASSERT_TRUE(driver->Tap("btnQuestDetail"));
        driver->Run(0.4);
        ASSERT_TRUE(driver->Tap("btnConfirm"));
        driver->Run(0.4);
    }
    void Coin(double amount) {
        Tolvo::WalletManager::Instance()->AddCurrency(Tolvo::CurrencyID::Coin,
                                                      base::BigDouble(amount), "test", false);
    }
};

TEST_F(GuideJourney, ANewPlayerIsLedTabByTabAndResumesWhereTheGuideStopped) {
    ASSERT_EQ(Step(), 0);
    for (const char* gate : {"guideSkillGate", "guideInventoryGate", "guideShopGate",
                             "guideSimGate", "guideBossGate"}) {
        EXPECT_FALSE(Shown(gate)) << gate;
    }
    EXPECT_TRUE(Shown("tabBattle"));
    EXPECT_TRUE(Guide().hand->IsShowing);

    // The closed tabs refuse jumps with a tip and keep the battle page.
    const std::size_t tips = Tips();
    // Asked anew after each restart: a restart makes a new game.
    EXPECT_FALSE(Tolvo::Game::Instance()->TransferTo(JumpID::StoreView));
    EXPECT_FALSE(Tolvo::Game::Instance()->TransferTo(JumpID::SkillView));
    EXPECT_EQ(Tips(), tips + 2);
    EXPECT_TRUE(Shown("battle"));

    // Fight: the first kill passes step 0; the second brings the modal tip.
    FightPast(0);
    FightPast(1000);
    EXPECT_TRUE(Guide().IsScreenTipShowing());
    EXPECT_FALSE(driver->Tap("battleTouch")) << "the tip takes the taps";
    CloseTip();
    FightPast(1500);
    ASSERT_EQ(Step(), 2000);

    // Quit and return: the guide resumes at the claim.
    Boot();
    EXPECT_EQ(Step(), 2000);
    EXPECT_FALSE(Shown("guideSkillGate"));
    ClaimQuest();
    ASSERT_EQ(Step(), 3000);
    CloseTip();
    EXPECT_TRUE(Shown("guideSkillGate"));
    EXPECT_FALSE(Shown("guideInventoryGate"));

    // The skill tab, two upgrades of the fist and the way back.
    ASSERT_TRUE(driver->Tap("tabSkill"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 4000);
    Coin(100000);
    for (int i = 0; i < 4 && Step() == 4000; ++i) {
        ASSERT_TRUE(driver->Tap("btnUpgrade"));
        driver->Run(0.3);
    }
    ASSERT_EQ(Step(), 4500);
    ASSERT_TRUE(driver->Tap("tabBattle"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 5000);
    ClaimQuest();
    CloseTip();
    EXPECT_TRUE(Shown("guideInventoryGate"));
    EXPECT_FALSE(Shown("guideBossGate"));
    EXPECT_TRUE(Tolvo::Game::Instance()->TransferTo(JumpID::SkillView));
    EXPECT_TRUE(Shown("skills"));
    ASSERT_TRUE(driver->Tap("tabInventory"));
    driver->Run(0.5);
    ASSERT_TRUE(driver->Tap("tabBattle"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 8000);

    // One more kill brings out the boss.
    FightPast(8000);
    CloseTip();
    EXPECT_TRUE(Shown("guideBossGate"));
    EXPECT_FALSE(Shown("guideShopGate"));
    Boot();
    EXPECT_EQ(Step(), 9000);
    EXPECT_TRUE(Shown("guideBossGate"));
    EXPECT_TRUE(Shown("guideInventoryGate"));

    // The boss: its preview, the fight, the win, and the claim of its sword opens the shop.
    ASSERT_TRUE(driver->Tap("btnBoss"));
    driver->Run(0.4);
    ASSERT_EQ(Step(), 10000);
    ASSERT_TRUE(driver->Tap("btnConfirm"));
    driver->Run(0.2);
    Tolvo::BattleManager::Instance()->OnEnemyDead();  // the boss falls
    driver->Run(1.0);
    ASSERT_TRUE(driver->Tap("btnWinContinue"));
    driver->Run(0.6);
    ASSERT_TRUE(driver->Tap("btnNext"));
    driver->Run(0.6);
    ClaimQuest();
    CloseTip();
    EXPECT_TRUE(Shown("guideShopGate"));
    EXPECT_FALSE(Shown("guideSimGate"));
    ASSERT_TRUE(driver->Tap("tabStore"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 11500);
    ASSERT_TRUE(driver->Tap("tabBattle"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 12000);

    // The sword in hand, the claim opens the buildings.
    auto* inventory = Tolvo::Inventory::Instance();
    const auto swords = inventory->GetItems(1001);
    ASSERT_FALSE(swords.empty());
    inventory->EquipItem(swords.front());
    driver->Run(0.2);
    ClaimQuest();
    CloseTip();
    EXPECT_TRUE(Shown("guideSimGate"));
    ASSERT_TRUE(driver->Tap("tabBuildings"));
    driver->Run(0.5);
    ASSERT_TRUE(driver->Tap("tabBattle"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 15000);

    // Fifteen kills on the second level bring a sword book; learning it ends the guide.
    auto* quests = Tolvo::QuestManager::Instance();
    for (int i = 0; i < 3000 && !quests->IsQuestClaimable; ++i) {
        driver->Tap("battleTouch");
        driver->Run(0.05);
    }
    ClaimQuest();
    ASSERT_EQ(Step(), 16000);
    ASSERT_TRUE(driver->Tap("tabInventory"));
    driver->Run(0.5);
    ASSERT_EQ(Step(), 17000);
    const auto books = inventory->GetItems(5011);
    ASSERT_FALSE(books.empty());
    inventory->LearnBook(books.front());
    driver->Run(0.2);
    CloseTip();
    EXPECT_TRUE(Guide().IsComplete());
    EXPECT_FALSE(Guide().viewRoot->ActiveSelf());
    Boot();
    EXPECT_TRUE(Guide().IsComplete());
    for (const char* gate : {"guideSkillGate", "guideInventoryGate", "guideShopGate",
                             "guideSimGate", "guideBossGate"}) {
        EXPECT_TRUE(Shown(gate)) << gate;
    }
}

}  // namespace

namespace {

// The line and the tip follow the language the player picks while they show.
TEST_F(GuideJourney, TheInstructionAndTheTipFollowAChangeOfLanguage) {
    using Tolvo::Language;
    using Tolvo::LocalizationSystem::Localization;
    using Tolvo::LocalizationSystem::LocalizationManager;
    driver->Run(0.2);
    const Tolvo::GuideStep* step = Guide().CurrentConfig();
    ASSERT_NE(step, nullptr);
    const std::string simplified = driver->Read("instructionText");
    ASSERT_EQ(simplified, step->GetDesc());
    LocalizationManager::Instance()->SetLanguage(Language::ZhHant);
    driver->Step();
    EXPECT_EQ(driver->Read("instructionText"), Localization::Get(step->desc));
    EXPECT_NE(driver->Read("instructionText"), simplified);

    LocalizationManager::Instance()->SetLanguage(Language::ZhCN);
    FightPast(0);
    FightPast(1000);
    ASSERT_TRUE(Guide().IsScreenTipShowing());
    const std::string tip = driver->Read("screenTips");
    LocalizationManager::Instance()->SetLanguage(Language::ZhHant);
    driver->Step();
    EXPECT_EQ(driver->Read("screenTips"), Guide().CurrentConfig()->GetScreenText());
    EXPECT_NE(driver->Read("screenTips"), tip);
}

TEST_F(GuideJourney, JumpsWaitForTheGuideAndTheHandbookClosesWithItsOpener) {
    auto& game = *Tolvo::Game::Instance();
    auto* ui = Tolvo::UIManager::Instance();
    std::vector<JumpID> closed;
    ui->Show(Tolvo::PanelID::UISpecBook,
             Tolvo::UISpecBook::ShowArgs{0, [&closed](JumpID id) { closed.push_back(id); }});
    auto* book = dynamic_cast<Tolvo::UISpecBook*>(ui->Get(Tolvo::PanelID::UISpecBook));
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->btnToSkill, nullptr);
    driver->Run(0.3);

    // Refused: the handbook stays and its opener is not told.
    book->TransferTo(JumpID::SkillView);
    EXPECT_TRUE(book->GetNode().ActiveSelf());
    EXPECT_TRUE(closed.empty());

    // The guide's own hand is up, so the jump's hand stays down.
    EXPECT_TRUE(game.TransferTo(JumpID::BattleAttack));
    EXPECT_FALSE(Main().handIndicator->IsShowing);

    Guide().CompleteAllGuides();
    driver->Run(0.1);
    EXPECT_FALSE(Guide().hand->IsShowing);
    book->TransferTo(JumpID::SkillView);
    driver->Run(0.1);
    EXPECT_FALSE(book->GetNode().ActiveSelf());
    EXPECT_EQ(closed, std::vector<JumpID>{JumpID::SkillView});
    EXPECT_TRUE(Shown("skills"));

    // The battle jump brings the battle back and points for two seconds of real time.
    EXPECT_TRUE(game.TransferTo(JumpID::BattleAttack));
    EXPECT_TRUE(Shown("battle"));
    EXPECT_TRUE(Main().handIndicator->IsShowing);
    driver->Run(2.2);
    EXPECT_FALSE(Main().handIndicator->IsShowing);
    EXPECT_TRUE(game.TransferTo(JumpID::SimView));
    EXPECT_TRUE(Shown("simulation"));
    EXPECT_FALSE(game.TransferTo(JumpID::None));
}

}  // namespace

namespace {

// The shipped steps: the ids the gates and special rules need, and only objects that exist.
TEST_F(GuideJourney, TheShippedStepsNameObjectsOfTheMainScreen) {
    const GuideManager& guide = Guide();
    ASSERT_GE(guide.steps.size(), 15u);
    // The pop-ups are built on first use; the names must hold once they are.
    Tolvo::UIManager::Instance()->GameUI()->BuildEveryPage();
    std::vector<int> ids;
    for (const Tolvo::GuideStep& step : guide.steps) {
        SCOPED_TRACE(step.id);
        ids.push_back(step.id);
        for (const Tolvo::GuideObject* object :
             {&step.target, &step.requiredUI, &step.trigger.objData}) {
            if (object->IsSet()) {
                EXPECT_NE(guide.Find(*object), nullptr) << object->name;
            }
        }
        for (const Tolvo::GuideUnlock& unlock : step.unlocks) {
            EXPECT_NE(guide.Find(unlock.go), nullptr) << unlock.go.name;
        }
        if (step.id == GuideManager::kAnyUIStep) {
            EXPECT_TRUE(step.trigger.objData.IsSet()) << "else any page change ends it";
        }
        if (step.id == GuideManager::kAutoResolveStep) {
            EXPECT_GT(step.trigger.intData, 0);
            EXPECT_TRUE(step.trigger.boolData);
        }
    }
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    for (int id : {0, 1500, 2000, 5000, 8000, 10000, 11500, 12000}) {
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    }
}

}  // namespace
