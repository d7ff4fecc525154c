// The guide on a small screen of its own: loading old and new records, the order of the steps,
// the gates and unlocks, the triggers, the modal tip and the catch-up of the quest step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/quest/quest_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/subui/sub_ui.h"
#include "support/event_bus_probe.h"

namespace {

using Tolvo::GameEvent;
using Tolvo::GuideManager;
using Tolvo::GuideStepRow;
using Tolvo::QuestChangeReason;

// Fills in what a step needs and leaves the rest to defaults, so a test names just what it checks.
// All rows point at the same "target" node, and the second field of an unlock stays empty. The
// list comes in by value, so its names can be moved out.
GuideStepRow Row(int id, GameEvent evt, std::vector<std::string> unlocks = {}, int intData = 0,
                 bool boolData = false, std::string obj = {}) {
    GuideStepRow row;
    row.id = id;
    row.desc = "guide_0";
    row.target = "target";
    row.trigger.evt = static_cast<int>(evt);
    row.trigger.intData = intData;
    row.trigger.boolData = boolData;
    row.trigger.objData = std::move(obj);
    for (auto& go : unlocks) {
        row.unlocks.push_back({std::move(go), ""});
    }
    return row;
}

// Holds a scene with just the managers the guide works with and a screen of named nodes. The scene
// owns the components; the pointers here are plain views into it.
struct GuideTest : testing::Test {
    engine::testing::Driver driver;
    Tolvo::SaveManager* save = nullptr;
    Tolvo::QuestManager* quests = nullptr;
    GuideManager* guide = nullptr;
    engine::Node* screen = nullptr;

    void SetUp() override {
        auto& scene = driver.GetScene();
        save = &scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
        quests = &scene.CreateNode("quests").AddComponent<Tolvo::QuestManager>();
        guide = &scene.CreateNode("guide").AddComponent<GuideManager>();
        // The record lives in the save data, so this must run before a test touches Record().
        save->Init();
        screen = &scene.CreateNode("screen");
        // These are the names the rows use as targets, gates and pages. They must be in place
        // before Setup and SetSteps are given the screen, and a test that needs another name has
        // to add it here.
        for (const char* name : {"target", "gateA", "gateB", "gateC", "popup"}) {
            scene.CreateNode(name, screen);
        }
        guide->Setup(*screen);
    }
    // Some tests have already called UnInit by the time this runs, so a second call in a row has
    // to do no harm.
    void TearDown() override { guide->UnInit(); }

    // Hands out the live record, not a copy: written before Init it chooses where the guide
    // resumes, and read afterwards it shows what the guide saved.
    Tolvo::GuideSave& Record() { return *save->Data()->guide; }
    // Dereferences the search result unchecked, so the name must be one that SetUp created.
    engine::Node& Node(const char* name) { return *screen->FindRecursive(name); }
    // SetSteps comes before Init because the stored id is matched against the configured rows. A
    // test that resumes at a given step must therefore write Record() before it calls this. The
    // single frame at the end lets the view catch up.
    void Start(std::vector<GuideStepRow> rows) {
        guide->SetSteps(rows, *screen);
        guide->Init();
        driver.Step();
    }
    // Three steps out of order, each unlocking one gate.
    void StartThree() {
        // In id order the gates read A, B, C. A kill ends steps 0 and 2000 and a skill change ends
        // step 1000, so two neighbouring steps never share an event and one event cannot pass
        // both.
        Start({Row(2000, GameEvent::OnEnemyDead, {"gateC"}),
               Row(0, GameEvent::OnEnemyDead, {"gateA"}),
               Row(1000, GameEvent::OnSkillListChange, {"gateB"})});
    }
    static void Raise(GameEvent evt) { Tolvo::EventManager::TriggerEvent(evt); }
    static void RaiseQuest(int id, QuestChangeReason reason) {
        // The change lives on this stack frame and is passed by address, so a listener must not
        // keep the pointer after the call.
        Tolvo::EvtArg_QuestChange change{id, reason};
        Tolvo::EventManager::TriggerEvent(GameEvent::OnQuestChange, &change);
    }
};

TEST_F(GuideTest, RecordsLoadIntoTheConfiguredSteps) {
    struct Case {
        int version;
        bool complete;
        int stored;
        int expectStep;
        bool expectComplete;
    };
    // Old records counted steps by index; a stored id that is gone moves on to the next one.
    const Case cases[] = {
        {0, false, 0, 0, false},    {0, false, 1, 1000, false},    {0, false, -4, 0, false},
        {0, false, 18, -1, true},   {1, false, 1000, 1000, false}, {1, false, 500, 1000, false},
        {1, false, 2500, -1, true}, {1, true, 1000, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << "/" << c.stored);
        Record() = {c.version, c.complete, c.stored, false};
        guide->SetSteps({Row(0, GameEvent::OnEnemyDead), Row(1000, GameEvent::OnEnemyDead),
                         Row(2000, GameEvent::OnEnemyDead)},
                        *screen);
        guide->Init();
        EXPECT_EQ(guide->CurrentStepID, c.expectStep);
        EXPECT_EQ(guide->IsComplete(), c.expectComplete);
        // The upgrade has to be stored along with the new id. If the version stayed 0, the next
        // load would take 1000 for an index, find it past the end and finish the guide.
        EXPECT_EQ(Record().version, 1);
        EXPECT_EQ(Record().current_step_id, c.expectStep);
        // Each case needs a fresh Init, so the guide is taken down before the next record is
        // written.
        guide->UnInit();
    }
}

TEST_F(GuideTest, StepsRunInIdOrderAndGateWhatTheyUnlock) {
    StartThree();
    EXPECT_EQ(guide->CurrentStepID, 0);
    // The current step does not count as completed; that takes moving past it.
    EXPECT_FALSE(guide->HasCompletedStep(0));
    EXPECT_FALSE(guide->HasCompletedStep(1000));
    EXPECT_FALSE(Node("gateA").ActiveSelf());

    // A skill change is not this step's event; a kill is.
    Raise(GameEvent::OnSkillListChange);
    EXPECT_EQ(guide->CurrentStepID, 0);
    Raise(GameEvent::OnEnemyDead);
    EXPECT_EQ(guide->CurrentStepID, 1000);
    EXPECT_TRUE(guide->HasCompletedStep(0));
    EXPECT_FALSE(guide->HasCompletedStep(1000));
    // 777 is below the current id 1000 but belongs to no row, so comparing numbers alone would
    // give the wrong answer here.
    EXPECT_FALSE(guide->HasCompletedStep(777));
    EXPECT_TRUE(Node("gateA").ActiveSelf());
    EXPECT_FALSE(Node("gateB").ActiveSelf());
    // Each completion is written at once.
    EXPECT_EQ(Record().current_step_id, 1000);

    Raise(GameEvent::OnSkillListChange);
    Raise(GameEvent::OnEnemyDead);
    EXPECT_TRUE(guide->IsComplete());
    EXPECT_EQ(Record().current_step_id, -1);
    EXPECT_TRUE(Record().is_complete);
    // Once the guide is complete the answer is true for an unknown id as well, unlike the same
    // question asked above.
    EXPECT_TRUE(guide->HasCompletedStep(777));
    EXPECT_TRUE(Node("gateC").ActiveSelf());
}

TEST_F(GuideTest, DuplicateIdsKeepTheFirstListed) {
    Start({Row(0, GameEvent::OnEnemyDead, {"gateA"}), Row(0, GameEvent::OnSkillListChange),
           Row(1000, GameEvent::OnEnemyDead)});
    // This is the event of the second row with id 0. Had that row won, or been kept beside the
    // first, the guide would react to it here or stop at it after the kill.
    Raise(GameEvent::OnSkillListChange);
    EXPECT_EQ(guide->CurrentStepID, 0);
    Raise(GameEvent::OnEnemyDead);
    EXPECT_EQ(guide->CurrentStepID, 1000);
}

TEST_F(GuideTest, RestartSwitchesOnWhatEarlierStepsUnlocked) {
    // Resuming at 2000 means steps 0 and 1000 are behind, so gates A and B open without any event,
    // while gate C waits for step 2000 itself to end.
    Record() = {1, false, 2000, false};
    StartThree();
    EXPECT_TRUE(Node("gateA").ActiveSelf());
    EXPECT_TRUE(Node("gateB").ActiveSelf());
    EXPECT_FALSE(Node("gateC").ActiveSelf());
    EXPECT_TRUE(guide->HasCompletedStep(1000));
}

TEST_F(GuideTest, TheHandAndLineShowOnlyWhileTheTargetShows) {
    StartThree();
    ASSERT_NE(guide->viewRoot, nullptr);
    EXPECT_TRUE(guide->viewRoot->ActiveSelf());
    EXPECT_TRUE(guide->hand->IsShowing);
    Node("target").SetActive(false);
    // Visibility follows the target on a frame, not at the SetActive call, so a step is needed
    // before each check.
    driver.Step();
    EXPECT_FALSE(guide->viewRoot->ActiveSelf());
    Node("target").SetActive(true);
    driver.Step();
    EXPECT_TRUE(guide->viewRoot->ActiveSelf());
}

TEST_F(GuideTest, RepeatsOfTheTriggerWhileTheTipShowsAreIgnored) {
    // This step and both that follow wait for the same event, so nothing but the open tip can keep
    // further kills from passing step 1000.
    auto tipped = Row(0, GameEvent::OnEnemyDead, {"gateA"});
    tipped.screenTips = true;
    tipped.screenText = "guide_0";
    Start({tipped, Row(1000, GameEvent::OnEnemyDead, {"gateB"}),
           Row(2000, GameEvent::OnEnemyDead, {"gateC"})});

    Raise(GameEvent::OnEnemyDead);
    // Passed and saved, but its unlocks wait for the tip to close.
    EXPECT_TRUE(guide->IsScreenTipShowing());
    // The step is saved before the tip closes. A player who quits now resumes at 1000, and loading
    // that record opens gate A as an earlier unlock.
    EXPECT_EQ(Record().current_step_id, 1000);
    EXPECT_FALSE(Node("gateA").ActiveSelf());
    EXPECT_FALSE(guide->viewRoot->ActiveSelf());
    Raise(GameEvent::OnEnemyDead);
    Raise(GameEvent::OnEnemyDead);
    EXPECT_EQ(guide->CurrentStepID, 1000);
    EXPECT_FALSE(Node("gateB").ActiveSelf());

    ASSERT_NE(guide->screenTips, nullptr);
    EXPECT_FALSE(driver.Read("screenTips").empty()) << "the tip shows the step's text";
    driver.Run(0.5);
    ASSERT_TRUE(driver.Tap("btnScreenClose"));
    EXPECT_FALSE(guide->IsScreenTipShowing());
    EXPECT_TRUE(Node("gateA").ActiveSelf());
    // Closing the tip hands out the delayed unlock but does not move the guide; the two ignored
    // kills are not made up for either.
    EXPECT_EQ(guide->CurrentStepID, 1000);
    Raise(GameEvent::OnEnemyDead);
    EXPECT_EQ(guide->CurrentStepID, 2000);
    EXPECT_TRUE(Node("gateB").ActiveSelf());
}

TEST_F(GuideTest, QuestStepsWaitForTheirQuestAndReason) {
    struct Case {
        bool boolData;
        QuestChangeReason ends;
        QuestChangeReason ignored;
    };
    // The flag picks the moment: true waits for the quest to be completed, false for its reward to
    // be claimed. Each round sends the other reason as the one to ignore.
    for (const Case& c : {Case{true, QuestChangeReason::Completed, QuestChangeReason::Claimed},
                          Case{false, QuestChangeReason::Claimed, QuestChangeReason::Completed}}) {
        // The round before left the record at step 1000, so it has to go back to 0.
        Record() = {1, false, 0, false};
        Start({Row(0, GameEvent::OnQuestChange, {}, 3, c.boolData),
               Row(1000, GameEvent::OnEnemyDead)});
        // One event has the right quest and the wrong reason, the next the right reason and the
        // wrong quest; both must match to end the step.
        RaiseQuest(3, c.ignored);
        RaiseQuest(2, c.ends);
        EXPECT_EQ(guide->CurrentStepID, 0);
        RaiseQuest(3, c.ends);
        EXPECT_EQ(guide->CurrentStepID, 1000);
        guide->UnInit();
    }
}

TEST_F(GuideTest, TheQuestStepCatchesUpWhenItsQuestIsBehind) {
    // The step waits for quest 1, but the player is already on quest 2, so its event will not come
    // again. Start alone, with no event raised, has to carry the guide from 1500 to 2000 and open
    // the gate.
    quests->CurrentQuestID = 2;
    quests->IsQuestClaimable = false;
    Record() = {1, false, 1500, false};
    Start({Row(0, GameEvent::OnEnemyDead), Row(1500, GameEvent::OnQuestChange, {"gateA"}, 1, true),
           Row(2000, GameEvent::OnEnemyDead)});
    EXPECT_EQ(guide->CurrentStepID, 2000);
    EXPECT_EQ(Record().current_step_id, 2000);
    EXPECT_TRUE(Node("gateA").ActiveSelf());

    // Its quest claimable counts as behind too; a quest still running does not.
    quests->CurrentQuestID = 1;
    quests->IsQuestClaimable = true;
    // The result says that the id exists, not that the guide stays there: it is true here although
    // the catch-up moves on to 2000 at once. The unknown id 1234 gives false.
    EXPECT_TRUE(guide->DebugSetGuideStepID(1500));
    EXPECT_EQ(guide->CurrentStepID, 2000);
    quests->IsQuestClaimable = false;
    EXPECT_TRUE(guide->DebugSetGuideStepID(1500));
    EXPECT_EQ(guide->CurrentStepID, 1500);
    EXPECT_FALSE(guide->DebugSetGuideStepID(1234));
}

TEST_F(GuideTest, PageStepsMatchTheirPageAndDirection) {
    // The false flag waits for the page to hide, the true flag for it to show. The second row
    // names a kill as its event, yet it ends on the page.
    Start({Row(0, GameEvent::OnUIChange, {}, 0, false, "popup"),
           Row(11500, GameEvent::OnEnemyDead, {}, 0, true, "popup"),
           Row(12000, GameEvent::OnEnemyDead)});
    Tolvo::EvtArg_UIChange change{&Node("gateA")};
    // A hidden gateA has the right direction for step 0 but is the wrong page.
    Node("gateA").SetActive(false);
    Tolvo::EventManager::TriggerEvent(GameEvent::OnUIChange, &change);
    EXPECT_EQ(guide->CurrentStepID, 0);
    change.ui = &Node("popup");
    Tolvo::EventManager::TriggerEvent(GameEvent::OnUIChange, &change);  // it is shown
    EXPECT_EQ(guide->CurrentStepID, 0);
    // The event carries just the node, and the direction is read from its active state, so
    // SetActive has to come before the event.
    Node("popup").SetActive(false);
    Tolvo::EventManager::TriggerEvent(GameEvent::OnUIChange, &change);
    EXPECT_EQ(guide->CurrentStepID, 11500);

    // The page step ends on its page showing, whatever its own event.
    Node("popup").SetActive(true);
    Tolvo::EventManager::TriggerEvent(GameEvent::OnUIChange, &change);
    EXPECT_EQ(guide->CurrentStepID, 12000);
}

TEST_F(GuideTest, RebirthAndTheConsoleFinishTheGuide) {
    StartThree();
    // Called while step 0 is still open, so every gate has to be opened by the finish itself and
    // not by steps passing.
    guide->OnRebirthReset();
    EXPECT_TRUE(guide->IsComplete());
    EXPECT_EQ(Record().current_step_id, -1);
    for (const char* gate : {"gateA", "gateB", "gateC"}) {
        EXPECT_TRUE(Node(gate).ActiveSelf()) << gate;
    }
    EXPECT_FALSE(guide->viewRoot->ActiveSelf());
    EXPECT_TRUE(guide->IsShopUnlocked());
}

TEST_F(GuideTest, NoStepsMeansCompleteAndOpen) {
    // The record asks for step 3000 and is not marked complete. With no rows there is nothing at
    // or after that id, so loading ends in completion.
    Record() = {1, false, 3000, false};
    Start({});
    EXPECT_TRUE(guide->IsComplete());
    EXPECT_TRUE(guide->IsSkillUnlocked());
    EXPECT_EQ(Record().current_step_id, -1);
    // A finished guide must not stay subscribed to the events of its steps.
    EXPECT_EQ(Tolvo::EventBusProbe::ListenerCount(GameEvent::OnEnemyDead), 0u);
}

TEST_F(GuideTest, TheStartIsReportedOnce) {
    StartThree();
    EXPECT_FALSE(Record().report_start);
    // Starting the guide leaves the flag alone; this call is what sets it in the record.
    guide->CheckAndReportBrandNewGuideFlow();
    EXPECT_TRUE(Record().report_start);
}

}  // namespace
