/*
 * Runs the quest line on tables of a few rows and checks its state, its save record, its texts and
 * the order of the changes it raises. Events such as a kill or a level change advance the current
 * quest until it is claimable, and a claim pays the rewards, moves to the next id and checks that
 * quest at once. Most expectations about order depend on when the recorder began to listen, which
 * the fixture's Start decides.
 */
#include "game/progression/quest/quest_manager.h"

#include <string>
#include <tuple>
#include <vector>

#include "game/progression/quest/quest_fixture.h"
#include "game/progression/skill/skill_manager.h"

namespace questtest {
namespace {

using Tolvo::QuestClaimRsp;

class QuestLine : public QuestTest {};

// Init alone restores the line. An id below 1 becomes 1, and a count that is empty or not a number
// becomes 0. The two are repaired separately: id 0 with "3" resumes quest 1 with its 3 kills kept.
TEST_F(QuestLine, ASaveBelowTheFirstQuestOrWithABadCountResumesAtTheStart) {
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 5),
                                      Quest(2, QuestType::MinionKill, 0, 5)};
    for (const auto& [id, progress, wantId, wantProgress] :
         std::vector<std::tuple<int, std::string, int, int>>{
             {0, "3", 1, 3}, {-4, "", 1, 0}, {2, "abc", 2, 0}, {2, "4", 2, 4}}) {
        Saved().current_quest_id = id;
        Saved().progress = progress;
        quests->Init();
        EXPECT_EQ(quests->CurrentQuestID, wantId) << id;
        EXPECT_EQ(quests->CurrentProgress(), wantProgress) << progress;
        quests->UnInit();
    }
}

// Target 0 ties the quest to no level. The first kill of two is saved as the text "1", the second
// makes the quest claimable, and the third is ignored, so the count stays at 2.
TEST_F(QuestLine, KillsOnAnyLevelCountUntilTheQuestHoldsAndNoneAfter) {
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 2)};
    Start();
    Kill();
    EXPECT_FALSE(quests->IsQuestClaimable);
    EXPECT_EQ(Saved().progress, "1");
    Kill();
    EXPECT_TRUE(quests->IsQuestClaimable);
    Kill();
    EXPECT_EQ(quests->CurrentProgress(), 2);
    // The kill that reaches the target raises Completed in place of ProgressChange, not both, and
    // the kill after it raises nothing.
    const std::vector<std::pair<int, QuestChangeReason>> want = {
        {1, QuestChangeReason::ProgressChange}, {1, QuestChangeReason::Completed}};
    EXPECT_EQ(heard.changes, want);
    EXPECT_EQ(quests->QuestProgressText(), "2/2");
}

// With target 2 the kill on level 1 is not counted and the one on level 2 is. Passing level 2 then
// meets the quest with only 1 of its 50 kills, and the text becomes the word for complete instead
// of a count.
TEST_F(QuestLine, AKillQuestOfOneLevelCountsThereAndHoldsOnceThatLevelIsPassed) {
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 2, 50)};
    Start();
    Kill();  // on level 1
    EXPECT_EQ(quests->CurrentProgress(), 0);
    levels->SetLevel(2);
    Kill();
    EXPECT_EQ(quests->CurrentProgress(), 1);
    levels->SetLevel(3);
    // The event makes the quest line check the quest again at the new level.
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnLevelChange);
    EXPECT_TRUE(quests->IsQuestClaimable);
    EXPECT_EQ(quests->QuestProgressText(), Tolvo::Localization::Get("common_complete"));
}

// A boss quest is met when its level lies behind the hero. At level 4 the targets 1 and 2 are
// passed and 9 is not, so two claims succeed and the third fails.
TEST_F(QuestLine, AQuestAlreadyMetAtStartHoldsThenAndAClaimOpensTheNext) {
    levels->SetLevel(4);
    tables->table_quest.MainQuests = {Quest(1, QuestType::BossDefeat, 1, 1, {Coin(50)}),
                                      Quest(2, QuestType::BossDefeat, 2, 1, {Coin(70)}),
                                      Quest(3, QuestType::BossDefeat, 9, 1)};
    // The steps of Start, but with the recorder attached before PostInit, so that the completion
    // raised there for quest 1 is heard.
    quests->Init();
    buildings->Init();
    Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnQuestChange, &heard, &QuestHeard::Hear);
    quests->PostInit();
    ASSERT_TRUE(quests->IsQuestClaimable);

    EXPECT_EQ(quests->ClaimQuest(), QuestClaimRsp::Success);
    // Succeeds without any event in between, because the first claim already checked quest 2 and
    // found it met.
    EXPECT_EQ(quests->ClaimQuest(), QuestClaimRsp::Success);
    EXPECT_EQ(quests->ClaimQuest(), QuestClaimRsp::Failed);  // level 9 is not passed
    const std::vector<std::pair<int, QuestChangeReason>> want = {{1, QuestChangeReason::Completed},
                                                                 {1, QuestChangeReason::Claimed},
                                                                 {2, QuestChangeReason::Completed},
                                                                 {2, QuestChangeReason::Claimed}};
    EXPECT_EQ(heard.changes, want);
    // Both rewards together: 50 + 70.
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin), base::BigDouble(120));
    EXPECT_EQ(Saved().current_quest_id, 3);
    EXPECT_EQ(Saved().total_completed_quests, 2);
    EXPECT_FALSE(quests->IsAllQuestsCompleted());
}

// A claim adds one to the id instead of moving to the next row. After quest 1 the id is 2, which
// has no row, but row 3 still lies ahead: the line is idle, not done.
TEST_F(QuestLine, AfterTheLastRowTheLineIsDoneAndAGapLeavesItIdleInstead) {
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 1),
                                      Quest(3, QuestType::MinionKill, 0, 1)};
    Start();
    Kill();
    ASSERT_EQ(quests->ClaimQuest(), QuestClaimRsp::Success);
    EXPECT_EQ(quests->CurrentQuest(), nullptr);
    EXPECT_FALSE(quests->IsAllQuestsCompleted());  // row 2 is missing
    EXPECT_EQ(quests->QuestDescription(), "No Active Quest");

    // Without row 3 the id 2 lies past the last row, so the same state now counts as done. The
    // table is read at each question, and no new Init is needed.
    tables->table_quest.MainQuests.pop_back();
    EXPECT_TRUE(quests->IsAllQuestsCompleted());
    Kill();
    EXPECT_EQ(quests->ClaimQuest(), QuestClaimRsp::Failed);
}

// With one slot free, either item would fit alone but not both. The rewards are judged together,
// so even the coins, which need no slot, are not paid, and the quest stays claimable for a later
// try.
TEST_F(QuestLine, RewardsThatTheBagCannotHoldTogetherRefuseTheClaimAndChangeNothing) {
    tables->table_quest.MainQuests = {
        Quest(1, QuestType::MinionKill, 0, 1, {Item(kIronSword), Item(kRobe), Coin(10)})};
    Start();
    // Leaves exactly one slot free. The loop ends only if each robe takes a slot of its own.
    while (inventory->Capacity() - static_cast<int>(inventory->slots.size()) > 1) {
        ASSERT_TRUE(inventory->AddItem(kRobe, 0, true));
    }
    const auto held = inventory->slots.size();
    Kill();
    ASSERT_TRUE(quests->IsQuestClaimable);

    EXPECT_EQ(quests->ClaimQuest(), QuestClaimRsp::RewardNotGranted);
    EXPECT_EQ(inventory->slots.size(), held);
    EXPECT_EQ(wallet->GetBalance(Tolvo::CurrencyID::Coin), base::BigDouble(0));
    EXPECT_TRUE(quests->IsQuestClaimable);
    EXPECT_EQ(quests->CurrentQuestID, 1);
    EXPECT_EQ(Saved().total_completed_quests, 0);
}

// A claim opens a building, whose notice completes the next quest while the claim is still being
// delivered: every listener still reads the claim.
TEST_F(QuestLine, AChangeRaisedInsideAClaimLeavesTheClaimForLaterListeners) {
    // Building 1 can be bought at once. Building 2 waits for quest 2, so the claim of quest 1
    // opens it. Quest 2 asks for building 1, bought below, so it is already met when the line
    // reaches it.
    tables->table_simulation.buildings = {BuildingRow(1, Tolvo::BuildingType::Tavern, 1),
                                          BuildingRow(2, Tolvo::BuildingType::Exchange, 2)};
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 1),
                                      Quest(2, QuestType::BuildingState, 1, 1)};
    Start();
    ASSERT_EQ(buildings->PurchaseBuilding(1), Tolvo::BuildingPurchaseRsp::Success);
    Kill();
    // Drops the completion of quest 1, leaving only what the claim itself raises.
    heard.changes.clear();

    ASSERT_EQ(quests->ClaimQuest(), QuestClaimRsp::Success);
    EXPECT_EQ(buildings->GetBuilding(2)->State(), Tolvo::BuildingState::Ready);
    // The inner change comes first. The buildings listen ahead of the recorder, so they open
    // building 2 on the claim, and the completion of quest 2 runs to its end before the claim of
    // quest 1 reaches the recorder.
    const std::vector<std::pair<int, QuestChangeReason>> want = {{2, QuestChangeReason::Completed},
                                                                 {1, QuestChangeReason::Claimed}};
    EXPECT_EQ(heard.changes, want);
}

TEST_F(QuestLine, BuildingQuestsFollowTheRowsTypeAndAnUnknownRowNeverHolds) {
    tables->table_simulation.buildings = {BuildingRow(7, Tolvo::BuildingType::Tavern, 1)};
    // The threshold 2.9 is shown as 3 but compared as 2. Buying brings the building to level 1,
    // which is too low, and one upgrade to level 2 meets the quest while the text had asked for 3.
    tables->table_quest.MainQuests = {Quest(1, QuestType::BuildingState, 7, 2.9),
                                      Quest(2, QuestType::BuildingState, 99, 1)};
    Start();
    EXPECT_EQ(quests->QuestProgressText(), "0/3");
    ASSERT_EQ(buildings->PurchaseBuilding(7), Tolvo::BuildingPurchaseRsp::Success);
    EXPECT_FALSE(quests->IsQuestClaimable);
    ASSERT_EQ(buildings->UpgradeBuilding(7), Tolvo::BuildingUpgradeRsp::Success);
    EXPECT_TRUE(quests->IsQuestClaimable);  // the threshold truncates to 2
    EXPECT_EQ(quests->GetTargetName(quests->CurrentQuest()),
              Tolvo::Localization::Get("building_tavern_name"));

    ASSERT_EQ(quests->ClaimQuest(), QuestClaimRsp::Success);
    EXPECT_FALSE(quests->IsQuestClaimable);
    // With no row 99 the name falls back to the id, and the progress stays at 0.
    EXPECT_EQ(quests->GetTargetName(quests->CurrentQuest()), "Building_99");
    EXPECT_EQ(quests->QuestProgressText(), "0/1");
}

// The rows are passed in directly and never enter the quest table, so both text calls are shown to
// work from the given row and not from the current quest.
TEST_F(QuestLine, TargetNamesAndProgressTextsByType) {
    Start();
    // One sword in the bag and not worn: it counts as owned in the rows below but not as equipped.
    ASSERT_TRUE(inventory->AddItem(kIronSword, 0, true));
    struct Row {
        Tolvo::QuestConfig quest;
        std::string name;
        std::string progress;
    };
    // An equip quest shows a goal of 1 whatever its value, here 5. An id that cannot be found
    // gives a general word for items and a word with the id for bosses and kills. An empty name
    // means that the loop skips the name check.
    const std::vector<Row> rows = {
        {Quest(1, QuestType::ItemEquip, kIronSword, 5), "", "0/1"},
        {Quest(1, QuestType::ItemOwn, kIronSword, 2), "", "1/2"},
        {Quest(1, QuestType::ItemOwn, 77, 1), "Item", "0/1"},
        {Quest(1, QuestType::BossDefeat, 999, 1), "Boss_999", "0/1"},
        {Quest(1, QuestType::MinionKill, 0, 3), "Minion", "0/3"},
        {Quest(1, QuestType::MinionKill, 999, 3), "Minion_999", "0/3"},
        {Quest(1, QuestType::FinalQuest, 0, 1), "Unknown", ""},
    };
    for (const auto& row : rows) {
        if (!row.name.empty()) {
            EXPECT_EQ(quests->GetTargetName(&row.quest), row.name);
        }
        EXPECT_EQ(quests->GetProgressStatus(&row.quest), row.progress) << row.name;
    }
    EXPECT_EQ(quests->GetTargetName(&rows[0].quest),
              tables->table_item.GetItem(kIronSword)->GetName());
    EXPECT_EQ(quests->GetTargetName(nullptr), "");
}

TEST_F(QuestLine, ASkillQuestHoldsAtTheLearntSkillsLevelAndNamesTheSkill) {
    // The fixture has no skill manager, so this test adds one before Start and shuts it down
    // itself at the end.
    auto& skills = driver.GetScene().CreateNode("skills").AddComponent<Tolvo::SkillManager>();
    skills.Init();
    const int fist = tables->table_skill.defaultSkillID;
    tables->table_quest.MainQuests = {Quest(1, QuestType::Skill, fist, 3),
                                      Quest(2, QuestType::Skill, 999, 1)};
    Start();
    // The default skill is known from the start at level 1, so the quest opens at 1 of 3.
    EXPECT_EQ(quests->QuestProgressText(), "1/3");
    EXPECT_EQ(quests->GetTargetName(quests->CurrentQuest()),
              tables->table_skill.GetSkillByID(fist)->GetName());
    ASSERT_TRUE(skills.DebugSetSkillLevel(fist, 3));
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnSkillListChange);
    EXPECT_TRUE(quests->IsQuestClaimable);

    ASSERT_EQ(quests->ClaimQuest(), QuestClaimRsp::Success);
    EXPECT_EQ(quests->QuestProgressText(), "0/1");  // a skill the hero lacks
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnSkillListChange);
    EXPECT_FALSE(quests->IsQuestClaimable);
    skills.UnInit();
}

TEST_F(QuestLine, AFinalRowNeverHoldsAndTheDescriptionCarriesNameAndProgress) {
    // Progress 0 against a value of 0 would pass a plain comparison, yet a final row is not met by
    // it. Only the developer call makes it claimable.
    tables->table_quest.MainQuests = {Quest(1, QuestType::FinalQuest, 0, 0)};
    Start();
    EXPECT_FALSE(quests->CheckCompletion());
    quests->DebugCompleteCurrentQuest();
    EXPECT_TRUE(quests->IsQuestClaimable);

    // Changes the row under the running line. The description is built from the table at each
    // call, so quest 1 now reads as a kill quest.
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 4)};
    EXPECT_EQ(quests->QuestDescription(),
              Tolvo::Localization::Get("quest_01_desc", std::string("Minion"), std::string("0/4")));
}

TEST_F(QuestLine, ARebirthRestartsTheLineQuietlyAndKeepsTheClaimCount) {
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 1),
                                      Quest(2, QuestType::MinionKill, 0, 3)};
    Start();
    Kill();
    ASSERT_EQ(quests->ClaimQuest(), QuestClaimRsp::Success);
    // Brings quest 2 to 1 of 3, so the reset has both an id and a count to take back.
    Kill();
    heard.changes.clear();

    // The reset raises no quest change, so a listener is not told of it. The claim made before it
    // still counts in the total.
    quests->OnRebirthReset();
    EXPECT_EQ(quests->CurrentQuestID, 1);
    EXPECT_EQ(quests->CurrentProgress(), 0);
    EXPECT_FALSE(quests->IsQuestClaimable);
    EXPECT_TRUE(heard.changes.empty());
    EXPECT_EQ(Saved().current_quest_id, 1);
    EXPECT_EQ(Saved().total_completed_quests, 1);
}

// The quest wants kills on level 3 while the hero is on level 1, so the button leads to the boss,
// the way to higher levels. Once the hero is on level 3 it follows the row's own destination.
TEST_F(QuestLine, TheGoButtonSendsAKillQuestAheadOfTheHeroToTheBoss) {
    auto kill = Quest(1, QuestType::MinionKill, 3, 5);
    kill.destination = Tolvo::JumpID::BattleAttack;
    tables->table_quest.MainQuests = {kill};
    Start();
    EXPECT_EQ(quests->GetTargetJump(), Tolvo::JumpID::BossChallenge);
    levels->SetLevel(3);
    EXPECT_EQ(quests->GetTargetJump(), Tolvo::JumpID::BattleAttack);
}

// Id 2 has no row but lies before the last row, so the call changes nothing. Id 9 lies past the
// last row, so it is taken and saved as it is, which leaves the line done.
TEST_F(QuestLine, TheDeveloperSetAcceptsAnIdPastTheEndButNotAGap) {
    tables->table_quest.MainQuests = {Quest(1, QuestType::MinionKill, 0, 1),
                                      Quest(3, QuestType::MinionKill, 0, 1)};
    Start();
    quests->DebugSetQuest(2);
    EXPECT_EQ(quests->CurrentQuestID, 1);
    quests->DebugSetQuest(9);
    EXPECT_EQ(quests->CurrentQuestID, 9);
    EXPECT_TRUE(quests->IsAllQuestsCompleted());
    EXPECT_EQ(Saved().current_quest_id, 9);
}

}  // namespace
}  // namespace questtest
