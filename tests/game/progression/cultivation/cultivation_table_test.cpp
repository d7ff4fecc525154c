/*
 * Checks the cultivation ladder's table on small hand-made rows first and then on the shipped
 * data. The hand-made cases fill the public row lists and, where steps are involved, call Init
 * before asking, since the ordered steps and the lookup by id are built from those rows there.
 * Names and level or stage lookups work from the digits of a step id, while milestones are read
 * straight from their list. The last test holds the shipped rows to the order, ranges and texts
 * that the rest of the progression relies on.
 */
#include "game/progression/cultivation/cultivation_table.h"

#include <set>

#include "game/combat/level/level_table.h"
#include "game/progression/cultivation/cultivation_fixture.h"
#include "game/ui/localization/localization.h"

namespace {

using namespace cultivationtest;
using Tolvo::CultivationTable;
using Tolvo::Localization;

// A table with two levels: level 1 has stages 1 and 2, level 2 has only stage 1, so level 3 and
// stage 9 stand for missing entries in the tests. The steps are left for each test to fill.
struct Table : CultivationTest {
    CultivationTable table;
    void SetUp() override {
        CultivationTest::SetUp();
        table.cultivationDesign = {
            {1, "cv_level_1", {{1, "cv_stage_early", 3}, {2, "cv_stage_middle", 3}}, {}},
            {2, "cv_level_2", {{1, "cv_stage_early", 3}}, {}},
        };
    }
};

TEST_F(Table, TheLadderSkipsRowsWithoutLevelOrStageAndALaterTwinWinsOnlyTheLookup) {
    table.totalSteps = {Step(101001, 10), Step(101002, 20), Step(101004, 25),
                        Step(102001, 40), Step(101003, 30), Step(101002, 99)};
    // The ids still look valid; the zeroed field alone must drop the row. Of six rows four remain,
    // in row order: 101001, 101002, 101003 and the second 101002.
    table.totalSteps[2].levelID = 0;
    table.totalSteps[3].stageID = 0;
    table.Init();
    ASSERT_EQ(table.Steps().size(), 4u);
    EXPECT_EQ(table.Steps()[2].id, 101003);
    EXPECT_EQ(table.GetStep(101004), nullptr);
    EXPECT_EQ(table.GetStep(102001), nullptr);
    ASSERT_NE(table.GetStep(101002), nullptr);
    // The two queries treat the repeated id differently: the lookup holds the later row, with need
    // 99, while the ordered index gives the first position, 1.
    EXPECT_EQ(table.GetStep(101002)->expNeed, 99);
    EXPECT_EQ(table.GetOrderedStepIndex(101002), 1);
    EXPECT_EQ(table.GetOrderedStepIndex(555), -1);

    // Init again starts from scratch.
    table.totalSteps.clear();
    table.Init();
    EXPECT_TRUE(table.Steps().empty());
    EXPECT_EQ(table.GetStep(101001), nullptr);
}

TEST_F(Table, NamesReadTheIdsDigitsAndShowQuestionMarksForWhatIsMissing) {
    for (int i = 1; i <= 12; ++i) {
        table.totalSteps.push_back(Step(101000 + i, 10));
    }
    table.Init();
    const std::string unit = Localization::Get("cv_step_unit");
    // The ordered name needs a step on the ladder, so 909009 gives question marks; the structured
    // name needs none and takes 7 from the last three digits of 102007.
    EXPECT_EQ(table.GetOrderedStepName(101012), "12" + unit);
    EXPECT_EQ(table.GetOrderedStepName(909009), "？？");
    EXPECT_EQ(table.GetStructuredStepName(102007), "7" + unit);
    const std::string realm = Localization::Get("cv_level_1");
    EXPECT_EQ(table.GetFullName(0), "？？ · ？？");
    EXPECT_EQ(table.GetFullName(102001), realm + " · " + Localization::Get("cv_stage_middle"));
    // 109001 splits into level 1, stage 9 and step 1. Level 1 exists and stage 9 does not, so only
    // the second half is replaced.
    EXPECT_EQ(table.GetFullName(109001), realm + " · ？？");
    EXPECT_EQ(table.GetLevelInfo(101003), &table.cultivationDesign[0]);
    EXPECT_EQ(table.GetStageInfo(101003), &table.cultivationDesign[0].stages[0]);
    EXPECT_EQ(table.GetLevelData(3), nullptr);

    const int id = CultivationTable::ToSummarizedID(3, 14, 7);
    // 3 * 100000 + 14 * 1000 + 7: the stage takes two digits and the step three.
    EXPECT_EQ(id, 314007);
    EXPECT_EQ(CultivationTable::GetLevelID(id), 3);
    EXPECT_EQ(CultivationTable::GetStageID(id), 14);
    EXPECT_EQ(CultivationTable::GetStepTotalID(id), 7);
}

TEST_F(Table, TheActiveMilestoneIsTheLastReachedOne) {
    struct Case {
        std::vector<int> levels;
        int at;
        int expected;  // the id, 0 for none
    };
    // Reaching a level counts as inclusive: at level 5, milestones at 3, 5 and 8 give the second.
    // With 6 and 8, or with no milestones, the result is null, which the check below turns into 0.
    for (const Case& c :
         std::vector<Case>{{{3, 5, 8}, 5, 2}, {{3, 5, 8}, 9, 3}, {{6, 8}, 5, 0}, {{}, 5, 0}}) {
        table.milestones.clear();
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            table.milestones.push_back(Milestone(static_cast<int>(i) + 1, c.levels[i], 0.1f));
        }
        const auto* active = table.GetActiveMilestone(c.at);
        EXPECT_EQ(active ? active->id : 0, c.expected) << "at level " << c.at;
    }
}

// The shipped ladder keeps what the manager counts on.
TEST_F(Table, TheShippedLadderHoldsTheRulesTheTrackNeeds) {
    const CultivationTable& shipped = tables->table_cultivation;
    EXPECT_TRUE(tables->LoadErrors().empty());
    EXPECT_GT(shipped.gainInterval, 0);
    EXPECT_GE(shipped.cultivationDesign.size(), 6u);
    const auto& steps = shipped.Steps();
    ASSERT_GT(steps.size(), 9u);
    // Equal sizes mean that Init skipped no shipped row for lacking a level or stage.
    EXPECT_EQ(steps.size(), shipped.totalSteps.size());
    // From the ninth step on the reserve is three times the need: below 100000 it would cut what
    // the eighth step banked.
    EXPECT_GE(steps[8].expNeed, 33334);
    std::set<int> realms;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        SCOPED_TRACE(step.id);
        // The id and the separate level and stage fields state the same thing twice; rebuilding
        // the id from them catches a row where they disagree.
        EXPECT_EQ(CultivationTable::ToSummarizedID(step.levelID, step.stageID,
                                                   CultivationTable::GetStepTotalID(step.id)),
                  step.id);
        EXPECT_NE(shipped.GetStageInfo(step.id), nullptr);
        EXPECT_NE(Localization::Get(shipped.GetLevelInfo(step.id)->name),
                  shipped.GetLevelInfo(step.id)->name);
        if (i > 0) {
            // Strictly rising ids also rule out repeats, so lookup by id and ordered index always
            // mean the same row.
            EXPECT_GT(step.id, steps[i - 1].id);
            EXPECT_GE(step.unlockNG, steps[i - 1].unlockNG);
        }
        EXPECT_GE(step.expPerGain, 1);
        EXPECT_GT(step.passProb, 0);
        EXPECT_TRUE(step.unlockNG <= 1 || i > 9) << "the first run climbs at least ten steps";
        realms.insert(step.levelID);
    }
    EXPECT_GE(steps.back().unlockNG, 888) << "the ladder ends in a later version";
    EXPECT_GE(realms.size(), 6u);

    const int maxLevel = tables->table_level.maxLevel;
    ASSERT_FALSE(shipped.milestones.empty());
    EXPECT_LE(shipped.milestones.front().unlockLevel, 4);
    // Starting from 0 makes the first milestone's level at least 1, and the strict rise keeps the
    // last reached milestone the highest one.
    int previous = 0;
    for (const auto& milestone : shipped.milestones) {
        EXPECT_GT(milestone.unlockLevel, previous);
        EXPECT_LE(milestone.unlockLevel, maxLevel);
        EXPECT_LE(milestone.premiumStats.size(), 2u);
        EXPECT_EQ(milestone.isPremium, !milestone.premiumStats.empty()) << milestone.id;
        previous = milestone.unlockLevel;
    }
}

}  // namespace
