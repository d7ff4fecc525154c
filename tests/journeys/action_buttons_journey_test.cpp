// The action buttons whose tap answers a refusal with its reason: each looks dimmed while its
// action's own check refuses, still answers a tap, and wakes once the player can afford it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/item_properties.h"
#include "game/combat/battle/battle_manager.h"
#include "game/combat/level/level_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/inventory/view/inventory_view.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/view/shop_popups.h"
#include "game/economy/shop/view/shop_view.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/cultivation/cultivation_manager.h"
#include "game/progression/cultivation/view/cultivation_main_view.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/skin_collection_view.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/popups/common_cost_confirm_panel.h"
#include "game/ui/subui/sub_ui.h"

namespace {

using Tolvo::CurrencyID;
using Tolvo::UIButton;

// Takes five buttons through the same cycle in one running game: refused, tapped, made affordable,
// tapped again. The fixture supplies taps, a tip count and access to the sub-screens, while a
// table of lambdas holds what differs between the buttons. The loop at the end of the test calls
// those lambdas in a fixed order and does the two taps on the button itself. The lambdas share
// local variables captured by reference, and the game is not reset between cases, so a case has to
// close the screens and popups it opened.
struct ActionButtons : progressiontest::GameScreenTest {
    void SetUp() override {
        GameScreenTest::SetUp();
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        wallet = Tolvo::WalletManager::Instance();
        driver->Run(0.5);
    }

    // A real tap on the control, and a moment for its answer.
    bool Press(engine::Component& control) {
        // The result tells whether the tap reached the control, not whether the game accepted it;
        // the effect has to be checked separately after the wait.
        const bool reached = Tap(control);
        driver->Run(0.1);
        return reached;
    }
    // Taps by name are mostly used here to change screens, so they wait 0.4 s, against 0.1 s for a
    // tap on a control.
    bool Press(std::string_view name) {
        const bool reached = driver->Tap(name);
        driver->Run(0.4);
        return reached;
    }
    // Waiting and playing tips are added together, so a new tip is counted whether or not it has
    // begun to show.
    std::size_t Toasts() const {
        const auto* overlay = Tolvo::UIManager::Instance()->Overlay();
        return overlay->QueuedTips() + overlay->PlayingTips();
    }
    // What the player sees: the kit's disabled look on a button that still takes taps.
    static bool LooksDimmed(const UIButton& button) {
        // Both parts are needed: the flag is the button's own state, and the opacity shows that
        // the look was really applied to its node.
        return button.Dimmed() && engine::NumberProperty(button.GetNode(), "opacity") < 1.0;
    }
    template <class T>
    T* SubScreen(Tolvo::SUID id) {
        // Gives null while the sub-screen controller does not exist. The lambdas that run after a
        // case has opened its screen use the result unchecked.
        return ui->subUIController ? ui->subUIController->GetSubUIInstance<T>(id) : nullptr;
    }

    Tolvo::WalletManager* wallet = nullptr;
};

// One button: how the player reaches it, how it comes to be refused and then affordable, the
// answer a refused tap gives, and what an awake tap does.
struct Case {
    std::string name;
    // Brings the button on screen and returns it; a null result stops the whole test at the loop's
    // first assertion.
    std::function<UIButton*()> open;
    std::function<void()> refuse;
    // Runs after the refused tap. Besides judging the answer, it has to close whatever popup that
    // tap opened, because the same button is tapped again soon after.
    std::function<bool()> refusedTapAnswers;
    std::function<void()> allow;
    std::function<bool()> awakeTapActs;
};

TEST_F(ActionButtons, DimmedWhileRefusedStillAnsweringAndAwakeOnceAffordable) {
    auto* cultivation = Tolvo::CultivationManager::Instance();
    auto* skins = Tolvo::SkinManager::Instance();
    auto* talents = Tolvo::TalentManager::Instance();
    auto* shop = Tolvo::ShopManager::Instance();
    auto* inventory = Tolvo::Inventory::Instance();
    // The loop sets this right before the refused tap and the lambdas read it by reference, so
    // "toasts + 1" means exactly one tip came from that tap.
    std::size_t toasts = 0;
    std::vector<Tolvo::ShopSlotPtr> offer;
    int capacity = 0;

    const std::vector<Case> cases = {
        {"breakthrough",
         [&]() -> UIButton* {
             Tolvo::BattleManager::Instance()->DebugSetLevel(4);
             driver->Run(0.1);
             Press("btnCultivation");
             auto* screen = SubScreen<Tolvo::CultivationMainView>(Tolvo::SUID::CultivationView);
             return screen ? screen->btnUpgrade : nullptr;
         },
         [&] { cultivation->AddExp(-cultivation->GetAccumulatedExp()); },
         [&] {
             auto* screen = SubScreen<Tolvo::CultivationMainView>(Tolvo::SUID::CultivationView);
             // A refusal gives one tip and leaves the confirm box shut; a box that opened anyway
             // would mean the check had been passed.
             return Toasts() == toasts + 1 && !screen->upgradeConfirmBox->ActiveSelf();
         },
         [&] { cultivation->AddExp(cultivation->GetCurrentStepData()->expNeed); },
         [&] {
             auto* screen = SubScreen<Tolvo::CultivationMainView>(Tolvo::SUID::CultivationView);
             // An awake tap opens the confirm box and does not break through yet. Its state is
             // read before the screen is closed, so that closing cannot affect the answer.
             const bool boxed = screen->upgradeConfirmBox->ActiveSelf();
             screen->Close();
             return boxed;
         }},
        {"skin purchase",
         [&]() -> UIButton* {
             Tolvo::QuestManager::Instance()->CurrentQuestID = 1000;
             auto* buildings = Tolvo::SimulationManager::Instance();
             // The quest number is written straight into the field, so the unlock check is run by
             // hand before the tavern is bought.
             buildings->CheckUnlockConditions();
             buildings->PurchaseBuilding(
                 buildings->GetBuildingByType(Tolvo::BuildingType::Tavern)->ID());
             driver->Step();
             Press("btnSkin");
             Press("btnArrowRight");
             Press("btnArrowRight");
             auto* screen = SubScreen<Tolvo::SkinCollectionView>(Tolvo::SUID::SkinView);
             // Two steps to the right must land on this skin, so a change in the order of the
             // skins shows up here. EXPECT is used because a gtest ASSERT cannot stand in a lambda
             // that returns a value.
             EXPECT_EQ(screen->SelectedSkinId(), Tolvo::SkinID::LotusRobe);
             return screen->btnBuy;
         },
         [&] { wallet->SetBalance(CurrencyID::Coin, base::BigDouble(0)); },
         [&] {
             return Toasts() == toasts + 1 &&
                    skins->GetSkinState(Tolvo::SkinID::LotusRobe) == Tolvo::SkinState::Unlockable;
         },
         [&] { wallet->AddCurrency(CurrencyID::Coin, base::BigDouble(30000), "", true); },
         [&] {
             const bool owned =
                 skins->GetSkinState(Tolvo::SkinID::LotusRobe) == Tolvo::SkinState::Owned;
             SubScreen<Tolvo::SkinCollectionView>(Tolvo::SUID::SkinView)->Close();
             return owned;
         }},
        {"talent redraw",
         [&]() -> UIButton* {
             Tolvo::LevelManager::Instance()->DebugSetNGCount(2);
             talents->TryBeginBackfillSelection();
             ui->talentPop->Show();
             driver->Run(0.4);
             return ui->talentPop->btnRoll;
         },
         [&] {
             // The redraws are used up by real taps, one per pass, until the count stands at
             // MAX_ROLL_COUNT. The loop's next tap is then the first one refused.
             for (int i = 0; i < Tolvo::TalentManager::MAX_ROLL_COUNT; ++i) {
                 Press(*ui->talentPop->btnRoll);
             }
         },
         [&] {
             return Toasts() == toasts + 1 &&
                    talents->RollCountUsed() == Tolvo::TalentManager::MAX_ROLL_COUNT;
         },
         [&] {
             // The next rebirth opens a fresh choice with every redraw.
             ui->talentPop->Close();
             talents->OnRebirthReset();
             ui->talentPop->Show();
             driver->Run(0.4);
         },
         [&] {
             // The reset came before this tap, so a count of 1 means that the awake tap was the
             // first redraw of the new choice.
             const bool rolled = talents->RollCountUsed() == 1;
             ui->talentPop->Close();
             return rolled;
         }},
        {"shop refresh",
         [&]() -> UIButton* {
             Press("tabStore");
             return ui->shop->btnRefresh;
         },
         [&] {
             wallet->SetBalance(CurrencyID::ShopRefreshToken, base::BigDouble(0));
             // A copy of the offer from just before the refused tap: the refused tap must leave
             // the offer equal to it, and the awake one must change it.
             offer = shop->CurrentShopItems;
         },
         [&] {
             // This refusal answers with a popup instead of a tip, so no tips are counted here.
             const bool offered =
                 ui->shopAddRefreshPop->GetNode().ActiveSelf() && shop->CurrentShopItems == offer;
             ui->shopAddRefreshPop->Close();
             return offered;
         },
         [&] { wallet->AddCurrency(CurrencyID::ShopRefreshToken, base::BigDouble(3), "", false); },
         [&] { return shop->CurrentShopItems != offer; }},
        {"bag expansion",
         [&]() -> UIButton* {
             Press("tabInventory");
             capacity = inventory->Capacity();
             return ui->inventory->btnUpgradeCapacity;
         },
         [&] { wallet->SetBalance(CurrencyID::Coin, base::BigDouble(0)); },
         [&] {
             // The cost shows, and confirming it says the coin is short.
             if (!ui->costConfirmPop->GetNode().ActiveSelf()) {
                 return false;
             }
             // The refusal comes in two stages: the tap on the button opens the cost popup, and
             // the short coin is reported when that popup is confirmed.
             Press(*ui->costConfirmPop->btnConfirm);
             const bool told = Toasts() == toasts + 1 && inventory->Capacity() == capacity;
             ui->costConfirmPop->Close();
             ui->ToggleAddCoinPanel(false);
             driver->Run(0.1);
             return told;
         },
         [&] { wallet->AddCurrency(CurrencyID::Coin, base::BigDouble(1e6), "", true); },
         [&] {
             if (!ui->costConfirmPop->GetNode().ActiveSelf()) {
                 return false;
             }
             Press(*ui->costConfirmPop->btnConfirm);
             // The capacity was noted when the bag was opened, and the refused attempt left it
             // alone, so one confirmed purchase gives exactly three places more.
             return inventory->Capacity() == capacity + 3;
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIButton* button = c.open();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->GetNode().ActiveInHierarchy());
        // Earlier tips played out, so that a refusal's own tip can be counted.
        for (int i = 0; i < 50 && Toasts() > 0; ++i) {
            // Waits at most 50 x 0.2 s = 10 s of game time. Tips left after that do not fail the
            // test, since the count is read afresh below.
            driver->Run(0.2);
        }
        c.refuse();
        driver->Run(0.1);
        EXPECT_TRUE(LooksDimmed(*button)) << "the action's own check refuses";
        EXPECT_TRUE(button->Interactable()) << "a refused tap still answers";
        // Read after the refusal is set up, because that step may raise tips of its own, such as
        // those from the talent redraws.
        toasts = Toasts();
        ASSERT_TRUE(Press(*button));
        EXPECT_TRUE(c.refusedTapAnswers());

        c.allow();
        driver->Run(0.3);  // the wallet announces a change within 0.2 s
        EXPECT_FALSE(button->Dimmed()) << "awake as soon as it is affordable";
        EXPECT_EQ(engine::NumberProperty(button->GetNode(), "opacity"), 1.0);
        ASSERT_TRUE(Press(*button));
        EXPECT_TRUE(c.awakeTapActs());
        driver->Run(0.5);
    }
}

}  // namespace
