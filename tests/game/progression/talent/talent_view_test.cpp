// The talent pop-up and the talent card of the attribute summary in the running game, by taps.

#include <gtest/gtest.h>

#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/view/attribute_summary_view.h"
#include "game/core/event_manager.h"
#include "game/progression/game_screen_fixture.h"
#include "game/progression/talent/talent_manager.h"
#include "game/progression/talent/view/talent_entry_view.h"
#include "game/progression/talent/view/talent_view.h"
#include "game/ui/widgets/ui_attention_effects.h"

namespace {

using Tolvo::TalentEntry;
using Tolvo::TalentID;

// Plays the pop-up inside the whole running game. The two pointers belong to the current run, so a
// test that calls Start again must fetch them anew before using them.
struct TalentScreen : progressiontest::GameScreenTest {
    Tolvo::TalentManager* talents = nullptr;
    Tolvo::TalentView* pop = nullptr;
    // The manager works on the table it is given by address, so the table is a member here and not
    // a local of OfferTwo, where it would be gone after the call.
    Tolvo::TalentTable twoRows;

    void SetUp() override {
        GameScreenTest::SetUp();
        talents = Tolvo::TalentManager::Instance();
        pop = ui->talentPop;
        ASSERT_NE(talents, nullptr);
        ASSERT_NE(pop, nullptr);
    }
    // Puts the player past a rebirth without playing one. The talent manager is not told to open a
    // selection, so the tests still ask for the backfill themselves.
    void Reborn() { Tolvo::LevelManager::Instance()->DebugSetNGCount(2); }
    void OfferTwo() {
        // Starts from a full copy so that everything but the pool stays as shipped. Both rows are
        // looked up before SetTable, while the manager still reads the old table.
        twoRows = *talents->Table();
        twoRows.talentPool = {*talents->GetTalent(TalentID::BossExpert),
                              *talents->GetTalent(TalentID::BlackSmithSon)};
        talents->SetTable(&twoRows);
        talents->Init();
    }
    bool Open() const { return pop->GetNode().ActiveSelf(); }
    // at() throws on a missing card, so a pop-up with too few cards fails the test instead of
    // reading past the end.
    Tolvo::TalentEntryView& Card(std::size_t i) { return *pop->candidates.at(i); }
    std::string CardName(std::size_t i) { return Card(i).talentName->ShownText(); }
    // The name's colour as drawn, and the card's colour of that name.
    std::optional<base::Color> NameColor(std::size_t i) {
        return engine::ColorProperty(Card(i).talentName->GetNode(), "color");
    }
    std::optional<base::Color> CardColor(std::size_t i, std::string_view name) {
        return engine::ColorProperty(Card(i).GetNode(), name);
    }
};

TEST_F(TalentScreen, SelectOpensOnlyForAPendingChoiceAndOnlyTheSealClosesIt) {
    pop->Show();
    EXPECT_FALSE(Open()) << "nothing to choose on the first run";
    Reborn();
    ASSERT_TRUE(talents->TryBeginBackfillSelection());
    pop->Show();
    driver->Run(0.4);
    ASSERT_TRUE(Open());
    ASSERT_EQ(talents->PendingCandidates().size(), 3u) << "the free draw on opening";
    EXPECT_EQ(pop->Selected(), &Card(0)) << "the first candidate is chosen for the player";
    EXPECT_TRUE(Card(0).selectedFrame->ActiveSelf());
    EXPECT_FALSE(Card(1).selectedFrame->ActiveSelf());
    EXPECT_EQ(driver->Read("effectDesc"), talents->PendingCandidates()[0].GetDesc());
    EXPECT_TRUE(pop->detailRoot->ActiveSelf());

    driver->TapAt({350, 80});
    driver->Step();
    EXPECT_TRUE(Open()) << "a tap beside the panel does nothing";
    ASSERT_TRUE(Tap(*pop->btnX));
    driver->Step();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(talents->HasPendingSelection()) << "closing leaves the choice for later";
}

TEST_F(TalentScreen, TwoCandidatesLeaveAFaceDownCardAndTheTappedOneIsKept) {
    Reborn();
    OfferTwo();
    ASSERT_TRUE(talents->TryBeginBackfillSelection());
    pop->Show();
    driver->Run(0.4);
    // The pop-up keeps three cards even when the pool yields two candidates; the spare one is
    // turned face down rather than hidden.
    ASSERT_EQ(pop->candidates.size(), 3u);
    EXPECT_EQ(CardName(2), "天机未显");
    EXPECT_FLOAT_EQ(Card(2).cardBg.Color().a, Tolvo::TalentEntryView::kHiddenAlpha);
    // Paper would vanish into the faded face-down card: its name is in ink.
    ASSERT_TRUE(NameColor(2).has_value());
    EXPECT_EQ(NameColor(2), CardColor(2, "hiddenNameColor"));
    EXPECT_NE(NameColor(2), CardColor(2, "nameColor"));
    EXPECT_EQ(NameColor(0), CardColor(0, "nameColor"));
    // The face-down card carries no talent, so a tap on it has nothing to select.
    EXPECT_EQ(Card(2).BindingData(), nullptr);
    Tap(Card(2).GetNode());
    driver->Step();
    EXPECT_EQ(pop->Selected(), &Card(0)) << "the face-down card cannot be chosen";

    // Copied before the confirm, which empties the list of pending candidates.
    const TalentID second = talents->PendingCandidates()[1].id;
    ASSERT_TRUE(Tap(Card(1).GetNode()));
    driver->Step();
    EXPECT_EQ(pop->Selected(), &Card(1));
    EXPECT_EQ(driver->Read("storyDesc"), talents->PendingCandidates()[1].GetStory());
    ASSERT_TRUE(Tap(*pop->btnConfirm));
    EXPECT_FALSE(Open());
    ASSERT_TRUE(talents->HasCurrentTalent());
    EXPECT_EQ(talents->CurrentTalent()->id, second);
    EXPECT_EQ(LatestToast(), "此世天赋：" + talents->CurrentTalent()->GetName());
}

TEST_F(TalentScreen, RedrawsRunOutOnTheButtonAndAFurtherTapSaysSo) {
    Reborn();
    ASSERT_TRUE(talents->TryBeginBackfillSelection());
    pop->Show();
    driver->Run(0.4);
    auto* breathe = pop->btnRoll->GetNode().GetComponent<Tolvo::UIBreathe>();
    ASSERT_NE(breathe, nullptr);
    EXPECT_TRUE(breathe->Enabled());
    // The button shows the redraws left out of three. It still reads 3/3 after opening because the
    // free draw is not charged.
    EXPECT_EQ(driver->Read("btnRoll"), "重演天机 3/3");
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap(*pop->btnRoll));
        driver->Step();
        EXPECT_EQ(pop->Selected(), &Card(0)) << "each redraw selects the first again";
    }
    EXPECT_EQ(driver->Read("btnRoll"), "重演天机 0/3");
    EXPECT_FALSE(breathe->Enabled());
    // Taken after the last redraw, so the comparison at the end shows that the refused tap drew
    // nothing new.
    const auto offered = talents->PendingCandidates()[0].id;
    driver->Run(3.0);
    // The button still takes taps with no redraws left; it answers with a message instead of going
    // dead.
    ASSERT_TRUE(Tap(*pop->btnRoll));
    EXPECT_EQ(LatestToast(), "天机已尽，不可再演");
    EXPECT_EQ(talents->PendingCandidates()[0].id, offered);
}

TEST_F(TalentScreen, TheHeldTalentAloneWithoutButtons) {
    Reborn();
    // Reborn but holding no talent: the pop-up opens all the same, with every card hidden and the
    // empty label in their place.
    pop->ShowCurrentTalent();
    driver->Run(0.4);
    ASSERT_TRUE(Open());
    for (auto* card : pop->candidates) {
        EXPECT_FALSE(card->GetNode().ActiveSelf());
    }
    EXPECT_TRUE(pop->emptyLabel->ActiveSelf());
    EXPECT_FALSE(pop->btnRoll->GetNode().ActiveSelf());
    EXPECT_FALSE(pop->btnConfirm->GetNode().ActiveSelf());
    pop->Close();

    ASSERT_TRUE(talents->TryBeginBackfillSelection());
    ASSERT_TRUE(talents->TryEnsureInitialRoll());
    // Copied by value, because choosing the talent empties the list it is read from. The third
    // candidate is used so that finding it on the first card below shows it was placed there and
    // not left where it had been.
    const TalentEntry chosen = talents->PendingCandidates()[2];
    talents->TrySelectTalent(chosen.id);
    pop->ShowCurrentTalent();
    driver->Run(0.4);
    EXPECT_TRUE(Card(0).GetNode().ActiveSelf());
    EXPECT_FALSE(Card(1).GetNode().ActiveSelf());
    EXPECT_EQ(CardName(0), chosen.GetName());
    EXPECT_EQ(driver->Read("effectDesc"), chosen.GetDesc());
    EXPECT_FALSE(pop->emptyLabel->ActiveSelf());
}

TEST_F(TalentScreen, TheAttributeCardWaitsForARebirthThenOffersTheChoice) {
    auto* attributes = ui->attributes.Get();
    attributes->Show();
    driver->Run(0.4);
    auto* card = attributes->currentTalent;
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->GetNode().ActiveSelf());
    EXPECT_FALSE(attributes->btnReselectTalent->GetNode().ActiveSelf());
    // On the first run the summary shows its card face down, and a tap on it only explains that a
    // rebirth is needed.
    EXPECT_EQ(card->talentName->ShownText(), "天机未显");
    driver->Run(3.0);
    ASSERT_TRUE(Tap(card->GetNode()));
    EXPECT_EQ(LatestToast(), "历经一次轮回方能觉醒天赋");
    EXPECT_FALSE(Open());
    attributes->Close();

    Reborn();
    attributes->Show();
    driver->Run(0.4);
    // Once reborn without a talent, card and button change places: the button that leads to the
    // choice stands where the card was.
    EXPECT_FALSE(card->GetNode().ActiveSelf());
    ASSERT_TRUE(Tap(attributes->btnReselectTalent->GetNode()));
    driver->Run(0.4);
    EXPECT_FALSE(attributes->GetNode().ActiveSelf()) << "the summary gives way to the choice";
    ASSERT_TRUE(Open());
    // No card is tapped first, since the pop-up already has the first candidate selected when it
    // opens.
    ASSERT_TRUE(Tap(*pop->btnConfirm));
    attributes->Show();
    driver->Run(0.4);
    ASSERT_TRUE(card->GetNode().ActiveSelf());
    EXPECT_EQ(card->talentName->ShownText(), talents->CurrentTalent()->GetName());
    ASSERT_TRUE(Tap(card->GetNode()));
    driver->Step();
    EXPECT_TRUE(Open());
    // With a talent held, the same card that gave only a message before now opens the pop-up, and
    // in the mode that shows the talent without offering a choice.
    EXPECT_EQ(pop->Mode(), Tolvo::TalentView::OpenMode::CurrentOnly);
}

TEST_F(TalentScreen, TheEndOfARebirthOpensTheChoice) {
    // The reset has to come before the event, because the pop-up opens for a choice only while one
    // is pending. The event alone then opens it; the test never calls Show.
    talents->OnRebirthReset();
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnRebirthRenew);
    driver->Run(0.4);
    EXPECT_TRUE(Open());
    EXPECT_EQ(pop->Mode(), Tolvo::TalentView::OpenMode::Select);
}

// A rebirth ends on the choice; closed unchosen, it waits for the attribute summary rather than
// reopening at the next start, and a chosen talent outlives a restart.
TEST_F(TalentScreen, ARebirthEndsOnTheChoiceAndItsOutcomeOutlivesARestart) {
    ASSERT_TRUE(game->BeginRebirth());
    // Long enough for the rebirth to play out. The assertion that follows stops the test if it is
    // still running, before the checks that depend on its end.
    driver->Run(15.0);
    ASSERT_FALSE(game->IsRebirthRunning());
    EXPECT_EQ(Tolvo::LevelManager::Instance()->NGCount(), 2);
    ASSERT_TRUE(Open());
    EXPECT_EQ(pop->Mode(), Tolvo::TalentView::OpenMode::Select);
    ASSERT_TRUE(Tap(*pop->btnX));
    Start(1);
    // The new run has its own manager and pop-up, so the pointers from before the start must not
    // be used.
    talents = Tolvo::TalentManager::Instance();
    pop = ui->talentPop;
    EXPECT_TRUE(talents->HasPendingSelection());
    EXPECT_FALSE(Open()) << "a pending choice is not reopened at start";
    ui->attributes->Show();
    driver->Run(0.4);
    ASSERT_TRUE(Tap(*ui->attributes->btnReselectTalent));
    driver->Run(0.4);
    ASSERT_TRUE(Open());
    // The id is kept in a local so that it outlives both the confirm, which clears the candidates,
    // and the restart.
    const TalentID chosen = talents->PendingCandidates()[0].id;
    ASSERT_TRUE(Tap(*pop->btnConfirm));
    Start(1);
    talents = Tolvo::TalentManager::Instance();
    ASSERT_TRUE(talents->HasCurrentTalent());
    EXPECT_EQ(talents->CurrentTalent()->id, chosen);
    // Read through ui rather than pop, which was not fetched again after this second start.
    EXPECT_FALSE(ui->talentPop->GetNode().ActiveSelf());
}

}  // namespace
