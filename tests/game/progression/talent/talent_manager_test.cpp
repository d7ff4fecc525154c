/*
 * Drives the talent manager through its cycle and compares its answers with what it leaves in the
 * save record. A rebirth reset or a backfill request opens a pending selection, the free draw
 * fills the candidates, up to three redraws replace them, and choosing an offered id closes the
 * selection and makes that talent the held one. Around that cycle stand checks of the pool built
 * from the table, of the weighted pick, and of the repairs Init makes to a stored record. Small
 * tables fix the outcome where a test needs a known one. After a restart Enter has to run again
 * before the manager is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/progression/talent/talent_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace talenttest;
using Tolvo::SelectTalentRsp;

// A set drops repeats, so the sizes agree only when no id occurs twice: {a, b, a} gives 2 against
// 3. An empty list counts as distinct, which is why the callers check the size as well.
bool Distinct(const std::vector<TalentID>& ids) {
    return std::set<TalentID>(ids.begin(), ids.end()).size() == ids.size();
}

TEST_F(TalentTest, ADrawOffersDistinctTalentsUpToTheCandidateCountAndThePoolSize) {
    struct Case {
        int candidates;
        std::size_t offered;
    };
    // The pool has two rows. Asking for 3 is cut to those 2, asking for 0 is raised to 1, and
    // asking for 1 is met as it stands.
    for (const Case c : {Case{3, 2}, Case{0, 1}, Case{1, 1}}) {
        UseTable({Row(TalentID::BossExpert), Row(TalentID::MinionExpert)}, c.candidates);
        // The round before has already used its free draw, so each case needs a newly opened
        // selection for TryEnsureInitialRoll to succeed.
        talents->OnRebirthReset();
        ASSERT_TRUE(talents->TryEnsureInitialRoll()) << c.candidates;
        EXPECT_EQ(Offered().size(), c.offered) << c.candidates;
        EXPECT_TRUE(Distinct(Offered()));
    }
    // The shipped table: three of its sixteen, none twice, over many draws.
    talents->SetTable(nullptr);
    talents->Init();
    talents->OnRebirthReset();
    ASSERT_TRUE(talents->TryEnsureInitialRoll());
    // Three rounds are all the redraws one selection allows; a fourth would fail the assertion on
    // TryRollPendingCandidates.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(talents->TryRollPendingCandidates());
        EXPECT_EQ(Offered().size(), 3u);
        EXPECT_TRUE(Distinct(Offered()));
    }
}

TEST_F(TalentTest, ThePoolSkipsZeroWeightsRaritiesOfWeightZeroAndLaterRowsOfAnId) {
    // One of the seven rows survives. None is not a talent, the second BossExpert repeats an id,
    // the weights 0 and -2 leave nothing to draw, and both Heaven rows fall with their rarity,
    // which gets weight 0 below.
    UseTable({Row(TalentID::None), Row(TalentID::BossExpert, 1, TalentRarity::Earth, 0.5f),
              Row(TalentID::BossExpert, 1, TalentRarity::Mortal, 9.f),
              Row(TalentID::MinionExpert, 0), Row(TalentID::BornLucky, -2),
              Row(TalentID::BonusAtk, 1, TalentRarity::Heaven),
              Row(TalentID::Fist_1, 1, TalentRarity::Heaven)});
    // Set after UseTable, which starts by emptying the table. The manager works on this same table
    // object, so BuildRollPool sees the rarities without another Init.
    table.rarityMetas = {{TalentRarity::Heaven, 0, "", Tolvo::ColorID::Blue},
                         {TalentRarity::Earth, 3, "", Tolvo::ColorID::Green}};
    const auto pool = talents->BuildRollPool();
    ASSERT_EQ(pool.size(), 1u);
    EXPECT_EQ(pool[0].id, TalentID::BossExpert);
    EXPECT_EQ(pool[0].effect, 0.5f) << "the first row of an id wins";
    // The row's own weight is 1, so the 3 comes from the weight of its rarity, Earth.
    EXPECT_FLOAT_EQ(talents->GetRollWeight(&pool[0]), 3.f);
    // Looking a talent up by id follows the same rule as the pool: the first row counts, not the
    // later one with effect 9.
    EXPECT_EQ(talents->GetTalent(TalentID::BossExpert)->effect, 0.5f);
}

TEST_F(TalentTest, AWeightedPickTakesTheFirstRunningTotalThatReachesTheRoll) {
    // The pick works on the vector it is given, so the table's own pool can stay empty.
    UseTable({});
    const std::vector<TalentEntry> pool = {
        Row(TalentID::BossExpert, 1), Row(TalentID::MinionExpert, 1), Row(TalentID::BornLucky, 2)};
    struct Case {
        float roll;
        std::size_t index;
    };
    // Weights 1, 1, 2 sum to 4: running totals 1, 2, 4.
    for (const Case c :
         {Case{0.5f, 1}, Case{0.f, 0}, Case{0.25f, 0}, Case{0.51f, 2}, Case{1.f, 2}}) {
        // The roll is scaled by the sum of 4. 0.5 becomes 2, which the second total meets exactly,
        // so index 1; 0.25 becomes 1 and stays on index 0; 0.51 becomes 2.04, past the second
        // total, so index 2; 1 becomes 4 and ends on the last row.
        EXPECT_EQ(talents->PickWeightedTalent(pool, c.roll), c.index) << c.roll;
    }
    const std::vector<TalentEntry> weightless = {Row(TalentID::BossExpert, 0),
                                                 Row(TalentID::MinionExpert, 0)};
    // With no weight to share out, the roll is spread evenly over the positions: 0.2 falls in the
    // first half and 0.7 in the second. A roll of exactly 1 stays on the last index instead of
    // running past the end.
    EXPECT_EQ(talents->PickWeightedTalent(weightless, 0.2f), 0u);
    EXPECT_EQ(talents->PickWeightedTalent(weightless, 0.7f), 1u);
    EXPECT_EQ(talents->PickWeightedTalent(weightless, 1.f), 1u);
    // An empty pool gives no index at all, which a caller has to tell apart from index 0.
    EXPECT_FALSE(talents->PickWeightedTalent({}, 0.5f));
}

TEST_F(TalentTest, AfterTheFreeDrawThreeRedrawsRemainAndAFourthChangesNothing) {
    EXPECT_FALSE(talents->TryEnsureInitialRoll()) << "nothing is pending before a rebirth";
    talents->OnRebirthReset();
    EXPECT_TRUE(talents->HasPendingSelection());
    EXPECT_FALSE(talents->HasRolledCandidates()) << "the pop-up makes the first draw";
    ASSERT_TRUE(talents->TryEnsureInitialRoll());
    EXPECT_FALSE(talents->TryEnsureInitialRoll()) << "one free draw";
    // The free draw is not charged; the count rises only with the redraws in the loop below.
    EXPECT_EQ(talents->RollCountUsed(), 0);
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(talents->TryRollPendingCandidates()) << i;
        EXPECT_EQ(talents->RollCountUsed(), i);
    }
    const auto offered = Offered();
    EXPECT_FALSE(talents->CanRollPendingCandidates());
    EXPECT_FALSE(talents->TryRollPendingCandidates());
    EXPECT_EQ(Offered(), offered);
    EXPECT_EQ(Record().roll_count_used, 3);
    // The record keeps the ids as plain ints in the order they were offered, so a reload can show
    // the same cards in the same places.
    std::vector<int> saved;
    saved.reserve(offered.size());
    for (const TalentID id : offered) {
        saved.push_back(static_cast<int>(id));
    }
    EXPECT_EQ(*Record().rolled_candidate_ids, saved);
}

TEST_F(TalentTest, AFailedDrawUsesNoRedrawAndSaysWhy) {
    // The only row weighs 0, so a selection is pending but there is nothing to draw from. Both
    // kinds of draw fail, and the count stays at 0 because only a draw that yields candidates is
    // charged.
    UseTable({Row(TalentID::BossExpert, 0)});
    talents->OnRebirthReset();
    testsupport::LogCapture log;
    EXPECT_FALSE(talents->TryEnsureInitialRoll());
    EXPECT_FALSE(talents->TryRollPendingCandidates());
    EXPECT_EQ(talents->RollCountUsed(), 0);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Talent pool is empty, roll skipped."));
}

TEST_F(TalentTest, OnlyAnOfferedTalentCanBeChosenAndItsEffectIsReadWhileHeld) {
    // Two rows for up to three candidates means both are offered on every draw, so BossExpert can
    // be chosen below whatever the roll.
    UseTable({Row(TalentID::BossExpert, 1, TalentRarity::Mortal, -0.5f),
              Row(TalentID::MinionExpert, 1, TalentRarity::Mortal, 0.4f)});
    // No selection is pending yet, so even an id that is in the table is refused.
    EXPECT_EQ(talents->TrySelectTalent(TalentID::BossExpert), SelectTalentRsp::Fail);
    talents->OnRebirthReset();
    ASSERT_TRUE(talents->TryEnsureInitialRoll());
    // A refused id does not close the selection: the choice of BossExpert that follows still
    // succeeds.
    EXPECT_EQ(talents->TrySelectTalent(TalentID::BornLucky), SelectTalentRsp::Fail);
    // Compared with the count just before the choice, so changes raised during set-up do not
    // matter.
    const int before = changes.raised;
    testsupport::LogCapture log;
    EXPECT_EQ(talents->TrySelectTalent(TalentID::BossExpert), SelectTalentRsp::Success);
    EXPECT_EQ(changes.raised, before + 1);
    EXPECT_TRUE(log.Contains("[TalentManager] Selected talent: talent_row_name(BossExpert)"));
    EXPECT_FALSE(talents->HasPendingSelection());
    EXPECT_FALSE(talents->HasRolledCandidates());
    EXPECT_EQ(Record().current_talent_id, static_cast<int>(TalentID::BossExpert));
    EXPECT_TRUE(Record().rolled_candidate_ids->empty());
    EXPECT_EQ(talents->GetTalentEffect(TalentID::BossExpert), 0.f) << "negative reads as 0";
    EXPECT_EQ(talents->CurrentEffectValue(), -0.5f) << "as stored";
    EXPECT_EQ(talents->GetTalentEffect(TalentID::MinionExpert), 0.f) << "not the held one";
    // MinionExpert was on offer a moment ago, but the first choice closed the selection and
    // emptied the candidates, so no second one can follow.
    EXPECT_EQ(talents->TrySelectTalent(TalentID::MinionExpert), SelectTalentRsp::Fail);
}

TEST_F(TalentTest, BackfillIsOfferedToARebornPlayerWithoutATalentOnly) {
    EXPECT_FALSE(talents->NeedsBackfillSelection());
    EXPECT_FALSE(talents->TryBeginBackfillSelection());
    EXPECT_FALSE(talents->HasPendingSelection());
    // The count of 2 stands for a player who has been reborn. On the first run, above, the request
    // is refused and leaves nothing pending.
    SetNG(2);
    ASSERT_TRUE(talents->TryBeginBackfillSelection());
    EXPECT_TRUE(talents->HasPendingSelection());
    ASSERT_TRUE(talents->TryEnsureInitialRoll());
    ASSERT_TRUE(talents->TryRollPendingCandidates());
    const auto offered = Offered();
    // Asking again returns true but keeps the candidates and the used redraw. Starting over here
    // would hand the player new draws for nothing.
    ASSERT_TRUE(talents->TryBeginBackfillSelection()) << "a second tap resumes";
    EXPECT_EQ(Offered(), offered);
    EXPECT_EQ(talents->RollCountUsed(), 1);
    ASSERT_EQ(talents->TrySelectTalent(offered[0]), SelectTalentRsp::Success);
    EXPECT_FALSE(talents->NeedsBackfillSelection());
    EXPECT_FALSE(talents->TryBeginBackfillSelection());
}

TEST_F(TalentTest, APendingSetAndItsRedrawsSurviveAnImmediateQuit) {
    talents->OnRebirthReset();
    ASSERT_TRUE(talents->TryEnsureInitialRoll());
    ASSERT_TRUE(talents->TryRollPendingCandidates());
    const auto offered = Offered();
    Restart(base::kTicksPerSecond);  // no autosave ran: the draws wrote themselves
    Enter();
    EXPECT_TRUE(talents->HasPendingSelection());
    EXPECT_EQ(Offered(), offered);
    EXPECT_EQ(talents->RollCountUsed(), 1);
    // The second candidate is taken, so a load that simply fell back on the first would not pass.
    ASSERT_EQ(talents->TrySelectTalent(offered[1]), SelectTalentRsp::Success);
    Restart(base::kTicksPerSecond);
    Enter();
    ASSERT_TRUE(talents->HasCurrentTalent());
    EXPECT_EQ(talents->CurrentTalent()->id, offered[1]);
}

TEST_F(TalentTest, LoadingRepairsWhatTheRecordCannotHold) {
    // The four values of a record are, in order, the held id with 0 for none, the pending flag,
    // the redraws used and the candidate ids. The first record is what Init finds, the second what
    // it must leave behind.
    struct Case {
        const char* what;
        Tolvo::TalentSave stored;
        Tolvo::TalentSave loaded;
    };
    const int boss = static_cast<int>(TalentID::BossExpert);
    const int minion = static_cast<int>(TalentID::MinionExpert);
    // A pending selection and a held talent exclude each other, and the pending one wins. Redraws
    // are held to 0 through 3, so 7 becomes 3 and -2 becomes 0. Of repeated candidates the first
    // stays, so boss, minion, boss becomes boss, minion. Ids the table lacks, such as 99, 17 and
    // -4, are dropped, and candidates go when nothing is pending.
    const Case cases[] = {
        {"pending drops the talent",
         {boss, true, 1, std::vector{minion}},
         {0, true, 1, std::vector{minion}}},
        {"redraws above three", {0, true, 7, std::vector{boss}}, {0, true, 3, std::vector{boss}}},
        {"negative redraws", {0, true, -2, std::vector<int>{}}, {0, true, 0, std::vector<int>{}}},
        {"a repeated candidate",
         {0, true, 0, std::vector{boss, minion, boss}},
         {0, true, 0, std::vector{boss, minion}}},
        {"ids outside the table",
         {99, false, 0, std::vector<int>{}},
         {0, false, 0, std::vector<int>{}}},
        {"an unknown candidate",
         {0, true, 0, std::vector{-4, minion, 17}},
         {0, true, 0, std::vector{minion}}},
        {"candidates without a selection",
         {boss, false, 0, std::vector{minion}},
         {boss, false, 0, std::vector<int>{}}},
        {"a sound record",
         {0, true, 2, std::vector{minion, boss}},
         {0, true, 2, std::vector{minion, boss}}},
    };
    for (const Case& c : cases) {
        // Written straight into the record, past the manager, because some of these states cannot
        // be reached through its own calls.
        Record() = c.stored;
        talents->Init();
        EXPECT_EQ(Record().current_talent_id, c.loaded.current_talent_id) << c.what;
        EXPECT_EQ(Record().selection_pending, c.loaded.selection_pending) << c.what;
        EXPECT_EQ(Record().roll_count_used, c.loaded.roll_count_used) << c.what;
        EXPECT_EQ(Record().rolled_candidate_ids, c.loaded.rolled_candidate_ids) << c.what;
        // The manager's answers are checked beside the record, since Init has to bring both to the
        // same repaired state.
        EXPECT_EQ(talents->HasCurrentTalent(), c.loaded.current_talent_id != 0) << c.what;
        EXPECT_EQ(talents->RollCountUsed(), c.loaded.roll_count_used) << c.what;
        EXPECT_EQ(Offered().size(), c.loaded.rolled_candidate_ids->size()) << c.what;
    }
}

TEST_F(TalentTest, TheGmClearAndARebirthEachEndTheHeldTalent) {
    talents->OnRebirthReset();
    ASSERT_TRUE(talents->TryEnsureInitialRoll());
    ASSERT_EQ(talents->TrySelectTalent(Offered()[0]), SelectTalentRsp::Success);
    talents->OnRebirthReset();
    EXPECT_FALSE(talents->HasCurrentTalent());
    EXPECT_TRUE(talents->HasPendingSelection());
    EXPECT_EQ(Record().current_talent_id, 0);
    // Unlike a rebirth, which opens a new selection as it ends the talent, the clear leaves
    // neither a talent nor a selection.
    talents->DebugResetTalentSelection();
    EXPECT_FALSE(talents->HasPendingSelection());
    Restart(base::kTicksPerSecond);
    Enter();
    EXPECT_FALSE(talents->HasPendingSelection()) << "the clear is written at once";
    EXPECT_FALSE(talents->HasCurrentTalent());
}

TEST_F(TalentTest, CandidateLogsNameTheSourceLabelRarityAndEffect) {
    // One row makes the logged candidate line exact, down to the effect of 0.1 written with three
    // decimals as 0.100.
    UseTable({Row(TalentID::BlackSmithSon, 1, TalentRarity::Heaven, 0.1f)});
    talents->OnRebirthReset();
    testsupport::LogCapture log;
    ASSERT_TRUE(talents->TryEnsureInitialRoll());
    ASSERT_TRUE(talents->TryRollPendingCandidates());
    EXPECT_TRUE(
        log.Contains("[TalentManager] InitialRoll talent roll candidates: [1] "
                     "talent_row_name(BlackSmithSon) / Heaven / effect=0.100"));
    EXPECT_TRUE(log.Contains("[TalentManager] RollRefresh talent roll candidates:"));
    EXPECT_TRUE(talents->TryResumePendingRollAtStartup());
    EXPECT_TRUE(log.Contains("[TalentManager] StartupResume talent roll candidates:"));
    // A null entry is accepted and gets a label of its own, so a caller can log the held talent
    // without checking for one first.
    EXPECT_EQ(Tolvo::TalentManager::GetTalentLabel(nullptr), "None");
}

}  // namespace
