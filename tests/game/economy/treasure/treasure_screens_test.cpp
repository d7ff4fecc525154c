// The treasure screen: the appraisal scratched open by real drags, the sale, the claim and the
// detail; and the rules of the panel and the picture.

#include <gtest/gtest.h>

#include <vector>

#include "base/text_format.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/economy/shop/view/trading_ui_fixture.h"
#include "game/economy/treasure/scratch/scratch_card_mask.h"
#include "game/economy/treasure/view/treasure_collection_view.h"
#include "game/economy/treasure/view/treasure_reveal_view.h"
#include "game/economy/treasure/view/treasure_scratch_view.h"
#include "game/ui/localization/localization.h"

namespace {

using namespace Tolvo;
using LocalizationSystem::Localization;

// Adds the treasure page to the main screen. page is set in SetUp, but scratch stays null until
// Open() has run, so OnCard and ScratchOpen need an opened page first.
struct Treasures : tradingtest::TradingScreenTest {
    TreasureCollectionView* page = nullptr;
    TreasureScratchView* scratch = nullptr;

    void SetUp() override {
        TradingScreenTest::SetUp();
        page = game->treasureView;
        ASSERT_NE(page, nullptr);
    }
    // The entrance sits in the left row, which opens at the second level.
    void Open() {
        // The level alone is not enough: the screen shows the entrance once its level hooks have
        // been handled, and the tap needs a visible button.
        levels->SetLevel(2);
        driver.Step();
        game->HandleLevelHooks(false);
        ASSERT_TRUE(driver.Tap("btnTreasures"));
        driver.Step();
        ASSERT_TRUE(Shown(&page->GetNode()));
        scratch = page->scratchView;
        ASSERT_NE(scratch, nullptr);
    }
    // Hands the stones straight to the manager and gives no coins; a test that wants to start an
    // appraisal also has to cover the start cost.
    void Loot(int stones) {
        for (int i = 0; i < stones; ++i) {
            ResourceEntry stone(ResourceType::Treasure, 1, 1);
            treasures->CollectionTreasureRaw(stone);
        }
    }
    base::Vec2 OnCard(float x, float y) const {
        return scratch->faceController->GetNode().LocalToScene({x, y});
    }
    // Back and forth over the card, row by row, until it reports revealed.
    void ScratchOpen() {
        // At most ten strokes, from y = -190 to 170, each left to right through 17 points 25 units
        // apart. IsScratching is asked before each stroke, so dragging ends once the panel has
        // reported the card revealed.
        for (float y = -190; y <= 190 && scratch->IsScratching(); y += 40) {
            std::vector<base::Vec2> stroke;
            for (float x = -205; x <= 205; x += 25) {
                stroke.push_back(OnCard(x, y));
            }
            driver.DragPath(stroke);
        }
    }
    // Looks through all tabs, not just the visible one, and returns null for an unknown id. The
    // pointer outlives a refresh, because the page keeps its cards.
    const TreasureItemView* CardOf(int id) const {
        for (const TreasureItemView* card : page->Items()) {
            if (card->BindingTreasure->id == id) {
                return card;
            }
        }
        return nullptr;
    }
};

TEST_F(Treasures, LootScratchOpenSellDoubledClaimAndReadTheDetail) {
    Loot(3);
    Give(CurrencyID::Coin, 1e6);
    Open();
    EXPECT_EQ(driver.Read("rawCount"), "×3");
    EXPECT_EQ(driver.Read("rawCapacity"),
              Localization::Get("treasure_storage_count", 3, treasures->GetRawCapacity()));

    ASSERT_TRUE(driver.Tap("btnRawClick"));
    driver.Step();
    // The stone is spent when the appraisal starts, not when the find is sold.
    EXPECT_EQ(treasures->GetRawCount(), 2);
    EXPECT_EQ(driver.Read("rawCount"), "×2") << "the start refreshed the page first";
    ASSERT_TRUE(Shown(&scratch->GetNode()));
    ASSERT_TRUE(scratch->BindingResult.has_value());
    // Refers to the treasure's config and not to the result pointing at it, since it is still read
    // after the sale has closed the panel.
    const TreasureConfig& found = *scratch->BindingResult->treasure;
    EXPECT_FALSE(driver.Tap("btnRawClick")) << "the panel covers the stone button";
    ASSERT_NE(scratch->scratchHint, nullptr);
    EXPECT_TRUE(Shown(scratch->scratchHint));

    ScratchOpen();
    ASSERT_TRUE(scratch->IsDone()) << scratch->faceController->GetRevealProgress();
    EXPECT_FALSE(Shown(&scratch->faceController->GetNode())) << "the cover is gone";
    EXPECT_FALSE(Shown(scratch->scratchHint)) << "nothing is left to scrape";
    // The text is measured against the reveal threshold, so it is full although some cells may
    // still be covered.
    EXPECT_EQ(driver.Read("progressText"), "100%");
    EXPECT_TRUE(scratch->ResultPlaying());
    // The board takes no press before it has played out.
    driver.Tap("btnSell");
    EXPECT_TRUE(Shown(&scratch->GetNode()));
    driver.Run(3);
    ASSERT_FALSE(scratch->ResultPlaying());
    // The start cost comes off before the doubling. A find worth 500 with a cost of 100 pays 2 *
    // (500 - 100) = 800, not 900.
    const double net = scratch->FinalValue() - treasures->GetStartCost();
    ASSERT_GT(net, 0) << "a first find early on is always worth its fee";
    EXPECT_TRUE(Shown(scratch->newFoundLabel));

    const double coin = Balance(CurrencyID::Coin);
    ASSERT_TRUE(driver.Tap("btnDoubleSell"));
    driver.Run(0.3);
    // The tolerance grows with the balance: at a million coins it allows a difference of about
    // one.
    EXPECT_NEAR(Balance(CurrencyID::Coin), coin + 2 * net, 1e-6 * coin);
    EXPECT_FALSE(Shown(&scratch->GetNode()));
    // The sale only records the find as discovered; collecting it takes the separate claim below.
    EXPECT_EQ(treasures->GetItemState(found.id), TreasureState::Discovered);

    // Its card offers the claim; claiming marks it and the tab badge clears.
    page->SelectTab(found.tag);
    const TreasureItemView* card = CardOf(found.id);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(Shown(&card->btnClaim->GetNode()));
    // Tapped by position, as each card has a claim button of its own.
    ASSERT_TRUE(driver.TapAt(card->btnClaim->GetNode().WorldPosition()));
    EXPECT_EQ(treasures->GetItemState(found.id), TreasureState::Claimed);
    EXPECT_FALSE(card->btnClaim->GetNode().ActiveSelf());
    EXPECT_TRUE(card->labelRoot->ActiveSelf());

    ASSERT_TRUE(driver.TapAt(card->GetNode().WorldPosition() + base::Vec2{0, 50}));
    ASSERT_TRUE(Shown(&page->detailView->GetNode()));
    const float best = treasures->GetBestGrade(found.id);
    // The grade is a share from 0 to 1: 0.87 reads as 87% in the text, while the bar takes the
    // share unchanged.
    EXPECT_EQ(driver.Read("bestGrade"), base::FormatFixed(best * 100, 0) + "%");
    EXPECT_FLOAT_EQ(page->detailView->gradeProgress.FillAmount(), best);
    ASSERT_TRUE(driver.Tap("btnDetailBack"));
    EXPECT_FALSE(Shown(&page->detailView->GetNode()));
}

TEST_F(Treasures, StartRefusalsExplainThemselvesAndSpendNothing) {
    Open();
    // Taken after the page is open, so that only tips from the refused starts are counted.
    const std::size_t tips = Tips();
    ASSERT_TRUE(driver.Tap("btnRawClick"));  // no stone, and no coin either
    EXPECT_EQ(Tips(), tips + 1);
    EXPECT_FALSE(Shown(&scratch->GetNode()));
    Loot(1);
    // With a free start the single stone would be enough and nothing would be refused, so the
    // missing coins are tested only when there is a cost.
    if (treasures->GetStartCost() > 0) {
        ASSERT_TRUE(driver.Tap("btnRawClick"));
        EXPECT_EQ(Tips(), tips + 2);
        // The refusal leaves the stone in storage: the cost is checked before anything is spent.
        EXPECT_EQ(treasures->GetRawCount(), 1);
        EXPECT_FALSE(Shown(&scratch->GetNode()));
    }
}

// A claim tells the player the treasure is collected, also when a repeated claim is refused; a
// treasure never found is refused without a word.
TEST_F(Treasures, AClaimTipsWheneverTheTreasureIsInTheCollection) {
    Open();
    const TreasureConfig& first = tables.table_treasure.tsItems.front();
    // CardOf returns a const pointer, but the handlers called below change the card.
    TreasureItemView* card = const_cast<TreasureItemView*>(CardOf(first.id));
    ASSERT_NE(card, nullptr);
    std::size_t tips = Tips();
    // Calling the handler directly also reaches the refusals; a claimed card hides its button, so
    // no tap could repeat the claim.
    card->OnBtnClaim();
    EXPECT_EQ(Tips(), tips);
    EXPECT_EQ(treasures->GetItemState(first.id), TreasureState::Locked);
    card->OnClickCard();
    EXPECT_FALSE(Shown(&page->detailView->GetNode())) << "only claimed treasures open";

    const TreasureRevealResult found{&first, 0.5f};
    treasures->CollectTreasureValue(&found, 1);
    ASSERT_EQ(treasures->GetItemState(first.id), TreasureState::Discovered);
    for (const bool again : {false, true}) {
        // Read anew in each round, so the claim and its refused repeat must each add exactly one
        // tip.
        tips = Tips();
        card->OnBtnClaim();
        EXPECT_EQ(Tips(), tips + 1) << (again ? "the refused repeat" : "the claim");
        EXPECT_EQ(treasures->GetItemState(first.id), TreasureState::Claimed);
    }
}

TEST_F(Treasures, EachTreasureSitsOnItsTabAndSelectingATabShowsOnlyItsPage) {
    Open();
    // The page opens on its fullest tab, so the first look is no half-empty shelf.
    const TreasureTag opened = page->ActiveTags();
    for (const auto& entry : page->typedItems) {
        // Ties are allowed: any tab with the highest total may be the one that opens.
        EXPECT_GE(treasures->GetTotalCountByTag(opened), treasures->GetTotalCountByTag(entry.type));
    }
    std::size_t total = 0;
    for (const auto& entry : page->typedItems) {
        page->SelectTab(entry.type);
        EXPECT_EQ(page->ActiveTags(), entry.type);
        for (const auto& other : page->typedItems) {
            // Comparing addresses demands that the chosen page is active and every other one is
            // not.
            EXPECT_EQ(other.pageRoot->ActiveSelf(), &other == &entry);
        }
        // The fresh save has collected nothing, so each tab starts from 0 out of its own total.
        EXPECT_EQ(driver.Read("collectionProgress"),
                  Localization::Get("treasure_collection_progress", 0,
                                    treasures->GetTotalCountByTag(entry.type)));
        total += entry.itemsRoot->ChildCount();
    }
    EXPECT_EQ(page->Items().size(), tables.table_treasure.tsItems.size());
    EXPECT_EQ(total, page->Items().size()) << "every card sits on one tab";
    for (const TreasureItemView* card : page->Items()) {
        const auto* tab = page->GetTabEntry(card->BindingTreasure->tag);
        ASSERT_NE(tab, nullptr);
        // Together with the equal totals above, this rules out a card that is missing, doubled or
        // placed under the wrong tag.
        EXPECT_EQ(card->GetNode().Parent(), tab->itemsRoot);
        EXPECT_TRUE(card->lockMask->ActiveSelf());
        // A silhouette tells from which level the stones can hold it.
        ASSERT_NE(card->unlockHint, nullptr);
        EXPECT_EQ(card->unlockHint->Text(),
                  Localization::Get("treasure_unlock_level", card->BindingTreasure->unlockLevel));
    }
}

// The box fills its cards while hidden, as the main screen's warm-up has it do, and keeps them:
// a refresh that is not a claim redraws only the card of the treasure that changed, and an
// opening after no change redraws none.
TEST_F(Treasures, RefreshesKeepTheCardsAndRedrawOnlyTheTreasureThatChanged) {
    Loot(1);
    Give(CurrencyID::Coin, 1e6);
    page->Refresh();
    // A copy of the pointers, so the comparisons below fail if a refresh rebuilds or reorders
    // cards, even when their content is the same.
    const std::vector<TreasureItemView*> cards = page->Items();
    ASSERT_EQ(cards.size(), tables.table_treasure.tsItems.size());
    EXPECT_EQ(cards.front()->icon.Source(), tables.table_treasure.tsItems.front().icon)
        << "drawn while hidden";

    Open();
    EXPECT_EQ(page->Items(), cards);
    // The first fill happened in the hidden refresh above, and opening the page must not repeat
    // it.
    EXPECT_EQ(page->CardsRedrawn(), 0);

    // Start, draw and collection go through the manager without the scratch panel, so the page can
    // learn of the change only from the manager's side.
    ASSERT_EQ(treasures->RequestStartScratchGame(), TreasureGameStartRsp::OK);
    EXPECT_EQ(page->CardsRedrawn(), 0) << "a stone fewer changes no card";
    const auto result = treasures->DrawTreasureReveal();
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(treasures->CollectTreasureValue(&*result, 1));
    EXPECT_EQ(page->Items(), cards);
    // Exactly one: the found treasure goes from locked to discovered and the other cards keep
    // their picture.
    EXPECT_EQ(page->CardsRedrawn(), 1);
    const TreasureItemView* found = CardOf(result->treasure->id);
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(found->lockMask->ActiveSelf());
    EXPECT_TRUE(found->btnClaim->GetNode().ActiveSelf());
}

TEST_F(Treasures, ProgressFillsTheBarToTheThresholdAndTheValueOnlyEveryCooldown) {
    Loot(1);
    Give(CurrencyID::Coin, 1e6);
    Open();
    ASSERT_TRUE(driver.Tap("btnRawClick"));
    driver.Step();
    ASSERT_TRUE(scratch->IsScratching());
    // Lets time pass since the start, so that the first report below is not held back by the
    // cooldown.
    driver.Run(1);
    // Sent by hand with revealed false, so the panel keeps scratching. The threshold is 0.75, and
    // 0.375 / 0.75 gives half a bar.
    scratch->OnRevealProgressChanged(0.375f, false);
    EXPECT_EQ(driver.Read("progressText"), "50%");
    EXPECT_FLOAT_EQ(scratch->workProgress.FillAmount(), 0.5f);
    // The value follows the raw progress, not the bar: a find worth 1000 shows 375 while the bar
    // stands at 50%.
    EXPECT_EQ(driver.Read("valueAmount"), base::FormatFixed(scratch->FinalValue() * 0.375, 0));
    driver.Run(0.3);
    scratch->OnRevealProgressChanged(0.5f, false);
    // 0.5 / 0.75 is 0.667, rounded to 67. The bar and its text have no cooldown and move with
    // every report.
    EXPECT_EQ(driver.Read("progressText"), "67%");
    EXPECT_EQ(driver.Read("valueAmount"), base::FormatFixed(scratch->FinalValue() * 0.375, 0))
        << "within the cooldown the value waits";
}

// The distance below 0.8 is divided by the step of 0.1 and rounded up: 0.55 gives 2.5 and so 3
// flaws, 0.79 gives 0.1 and so 1. At 0.8 or above there are none, and a grade of 0 gives exactly
// 8.
TEST(TreasureReveal, FlawsStartBelowTheirGradeOneMorePerStep) {
    struct Case {
        float grade;
        int flaws;
    };
    for (const Case& c :
         std::vector<Case>{{0.55f, 3}, {0.8f, 0}, {0.95f, 0}, {0.79f, 1}, {0.f, 8}}) {
        EXPECT_EQ(TreasureRevealView::FlawCount(c.grade, 0.8f, 0.1f), c.flaws) << c.grade;
    }
    // A step of zero yields no flaws instead of a division by zero.
    EXPECT_EQ(TreasureRevealView::FlawCount(0.1f, 0.8f, 0), 0);
}

TEST(TreasureDetail, GradeBarRunsFromCinnabarToJade) {
    const base::Color low = TreasureDetailView::GradeColor(0);
    // A grade above 1 is held at 1, so the colour does not run past the jade end.
    const base::Color high = TreasureDetailView::GradeColor(1.5f);
    EXPECT_FLOAT_EQ(low.r, 1);
    EXPECT_FLOAT_EQ(high.g, 0.85f);
    const base::Color mid = TreasureDetailView::GradeColor(0.87f);
    // Red falls in a straight line from 1 to 0.08; at 0.87 that is 1 - 0.92 * 0.87, about 0.2.
    EXPECT_NEAR(mid.r, 1 + (0.08f - 1) * 0.87f, 1e-6);
}

}  // namespace
