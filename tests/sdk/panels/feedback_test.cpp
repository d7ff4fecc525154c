// The feedback panel against the stand-in's feedback service: a category, the text and a
// contact by taps and typing; a feedback the service did not take keeps the panel and its text.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "base/json_document.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "sdk/core/vlt.h"
#include "sdk/panels/feedback.h"
#include "sdk/panels/panel_world.h"
#include "sdk/ui/sdk_texts.h"

namespace {

using Veltra::Feedback::Feedback;
using Veltra::Feedback::FeedbackContent;

constexpr const char* kFeedbackPath = "/game/misc/api/feedback";

struct FeedbackFixture : testing::Test {
    sdktest::PanelWorld world;

    // Builds and initialises the panel, then runs it for a tenth of a second so that the form and
    // its nodes settle. A failed build is recorded but does not stop the test, because ASSERT
    // cannot be used in a function that returns a value. Callers therefore check for null
    // themselves.
    Feedback* Open() {
        Feedback* panel = Feedback::Build(world.Scene());
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) {
            panel->Init();
            world.Driver().Run(0.1);
        }
        return panel;
    }
    // Goes through the form in the order a player must. The category comes first, since the fields
    // and the button appear after it, and the step gives them a frame to do so. Typing goes to the
    // field tapped last. An empty contact leaves that field untouched. A failed ASSERT leaves this
    // helper but not the calling test.
    void Write(const std::string& text, const std::string& contact) {
        ASSERT_TRUE(world.Driver().Tap("FeedbackType0"));
        world.Driver().Step();
        ASSERT_TRUE(world.Driver().Tap("DetailInputField"));
        ASSERT_TRUE(world.Driver().Type(text));
        if (!contact.empty()) {
            ASSERT_TRUE(world.Driver().Tap("NumberInputField"));
            ASSERT_TRUE(world.Driver().Type(contact));
        }
        ASSERT_TRUE(world.Driver().Tap("btnSubmit"));
    }
};

TEST_F(FeedbackFixture, AFeedbackReachesTheServiceWithItsCategoryAndClosesThePanel) {
    Feedback* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The form waits until a category is chosen.
    EXPECT_EQ(world.Driver().Find("btnSubmit"), nullptr);
    Write("闯关时画面卡住了", "13800000000");
    // The page closes after the service has accepted the feedback, so once it is gone the request
    // has been recorded and the count below is final.
    ASSERT_TRUE(world.PumpUntil([&] { return world.Driver().Find("FeedbackPage") == nullptr; }));

    const auto requests = world.RequestsTo(kFeedbackPath);
    ASSERT_EQ(requests.size(), 1u);
    const auto body = sdktest::PanelWorld::BodyOf(requests[0]);
    // The comparison covers the order as well as the names. The list is not alphabetical, so it
    // matches only while base::Json keeps keys in the order they were inserted.
    EXPECT_EQ(
        sdktest::PanelWorld::KeysOf(body),
        (std::vector<std::string>{"appId", "content", "platform", "type", "contact", "openId"}));
    EXPECT_EQ(body["content"], "闯关时画面卡住了");
    // The test world is none of the hosts with a name of their own, so the platform goes out as
    // 其他, "other".
    EXPECT_EQ(body["platform"], "其他");
    EXPECT_EQ(body["type"], "游戏问题");
    EXPECT_EQ(body["contact"], "13800000000");
    EXPECT_EQ(body["openId"], Veltra::Vlt::OpenId());
    EXPECT_EQ(world.Publisher().GamePanels().Feedback().size(), 1u);
}

// Once the host keyboard closes, the field it filled lets go of the focus and keeps the text, and
// a later tap on the same field opens the keyboard again.
TEST_F(FeedbackFixture, TheHostKeyboardClosingEndsEditingAndTheFieldCanBeTappedAgain) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Driver().Tap("FeedbackType0"));
    world.Driver().Step();
    auto* form = world.Scene().Root().GetComponentInChildren<FeedbackContent>();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(world.Driver().Tap("DetailInputField"));
    world.Driver().Step();
    ASSERT_TRUE(form->DetailInputField->Focused());
    // Called directly in place of the host's keyboard, with the text it would hand over. The run
    // that follows gives the form time to drop the focus.
    form->KeyboardCompleted("闯关时画面卡住了");
    world.Driver().Run(0.1);
    EXPECT_FALSE(form->DetailInputField->Focused());
    EXPECT_EQ(form->DetailInputField->Text(), "闯关时画面卡住了");
    // Focus was seen to be gone before this tap, so finding it again afterwards proves that the
    // tap itself took effect.
    ASSERT_TRUE(world.Driver().Tap("DetailInputField"));
    world.Driver().Step();
    EXPECT_TRUE(form->DetailInputField->Focused());
}

// A failed submission used to be acknowledged and closed, losing the player's text.
TEST_F(FeedbackFixture, AFeedbackTheServiceDidNotTakeKeepsThePanelAndItsText) {
    struct Case {
        const char* name;
        standins::Fault fault;
    };
    // The fault's fields are kind, delay and status. The last case answers 200 with content that
    // is not JSON, so a good status alone must not pass for acceptance.
    const Case cases[] = {
        {"server error", {standins::Fault::Kind::Status, {}, 500}},
        {"refused", {standins::Fault::Kind::Status, {}, 403}},
        {"not JSON", {standins::Fault::Kind::Wrong, {}, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world is shared by all rounds, so the previous fault is removed before the next one
        // is set.
        world.Publisher().Server().ClearFaults();
        world.Publisher().Server().SetFault("", kFeedbackPath, c.fault);
        // Requests pile up over the rounds: in the third round this is 2, and the wait below looks
        // for 3.
        const std::size_t before = world.RequestsTo(kFeedbackPath).size();
        Feedback* panel = Open();
        ASSERT_NE(panel, nullptr);
        Write("灵石没有到账", "");
        // Both conditions are needed. The request is recorded while its reply is still on the way,
        // and the panel's reaction can be judged only when sending has ended.
        ASSERT_TRUE(world.PumpUntil([&] {
            return world.RequestsTo(kFeedbackPath).size() == before + 1 &&
                   !panel->Content()->Sending();
        }));
        // A panel that wrongly closes may do so a few frames after the reply, so it gets time to
        // before it is checked.
        world.PumpFor(std::chrono::milliseconds(100));
        EXPECT_FALSE(panel->GetNode().IsDestroyed());
        EXPECT_EQ(panel->Content()->DetailInputField->Text(), "灵石没有到账");
        // The old panel is closed and given a step to go, because the driver finds nodes by name
        // and the next round must tap the new panel's.
        panel->Close();
        world.Driver().Step();
    }
}

TEST_F(FeedbackFixture, AnErrorCodeInTheReplyKeepsThePanelAndOnlyAnEmptyTextIsRefused) {
    // The service now answers with error code 3 inside its reply, a refusal that the HTTP status
    // does not show. Code 0 further down makes it accept again.
    world.Publisher().GamePanels().RefuseFeedback(3);
    Feedback* panel = Open();
    ASSERT_NE(panel, nullptr);
    Write("  ", "");
    ASSERT_TRUE(world.PumpUntil([&] {
        return world.RequestsTo(kFeedbackPath).size() == 1 && !panel->Content()->Sending();
    }));
    world.PumpFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(panel->GetNode().IsDestroyed());
    // Spaces are sent: only an empty text is refused.
    EXPECT_EQ(sdktest::PanelWorld::BodyOf(world.RequestsTo(kFeedbackPath)[0])["content"], "  ");

    world.Publisher().GamePanels().RefuseFeedback(0);
    // Nothing is typed again: the kept text and category are enough for the second attempt, which
    // now closes the page.
    ASSERT_TRUE(world.Driver().Tap("btnSubmit"));
    ASSERT_TRUE(world.PumpUntil([&] { return world.Driver().Find("FeedbackPage") == nullptr; }));
}

TEST_F(FeedbackFixture, BackReturnsToTheCategoriesAndAnEmptyTextSendsNothing) {
    Feedback* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Driver().Tap("FeedbackType2"));
    world.Driver().Step();
    ASSERT_TRUE(world.Driver().Tap("btnSubmit"));
    // A request that must not be sent cannot be waited for, so the test lets enough time pass for
    // one to arrive and then finds none.
    world.PumpFor(std::chrono::milliseconds(150));
    EXPECT_TRUE(world.RequestsTo(kFeedbackPath).empty());
    ASSERT_TRUE(world.Driver().Tap("btnBack"));
    world.Driver().Step();
    EXPECT_EQ(world.Driver().Find("btnSubmit"), nullptr);
    EXPECT_NE(world.Driver().Find("FeedbackType3"), nullptr);
}

// A category's title is a text of the player's script beside its picture, on the list and on the
// form; the name the service receives stays the same in both scripts.
TEST_F(FeedbackFixture, TheCategoryTitlesReadInTheHostsScriptAndTheServiceNameStays) {
    using Veltra::Texts::Script;
    struct Case {
        Script script;
        const char* titles[4];
    };
    for (const Case& c :
         {Case{Script::Simplified, {"游戏问题", "充值问题", "建议反馈", "其他问题"}},
          Case{Script::Traditional, {"遊戲問題", "充值問題", "建議反饋", "其他問題"}}}) {
        // The script is set before the panel is built, so that the titles of the new panel are
        // made in it.
        Veltra::Texts::SetScript(c.script);
        Feedback* panel = Open();
        ASSERT_NE(panel, nullptr);
        for (int i = 0; i < 4; ++i) {
            engine::Node* row = world.Driver().Find("FeedbackType" + std::to_string(i));
            ASSERT_NE(row, nullptr);
            engine::Node* title = row->FindRecursive("NameTitle");
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->GetComponent<engine::Label>()->Text(), c.titles[i]) << i;
        }
        ASSERT_TRUE(world.Driver().Tap("FeedbackType1"));
        world.Driver().Step();
        EXPECT_EQ(world.Driver().Read("FeedbackTypeTitle"), c.titles[1]);
        // The name for the service stays in simplified script. In the traditional round the title
        // reads 充值問題 while this is still 充值问题.
        EXPECT_EQ(panel->FeedbackTypes()[1]->GetName(), "充值问题");
        panel->Close();
        world.Driver().Step();
    }
    // The script is shared by the whole process, so the later tests need it set back.
    Veltra::Texts::SetScript(Script::Simplified);
}

TEST(FeedbackPanel, AChosenCategoryBeforeTheFormExistsShowsTheWaitIndicator) {
    // The SDK is not started and the panel's Init() is not called, so no form exists when the
    // category is chosen. The choice must then show the wait indicator and not fail.
    sdktest::PanelWorld world(false);
    Feedback* panel = Feedback::Build(world.Scene());
    ASSERT_NE(panel, nullptr);
    panel->SelectFeedbackType(1);
    EXPECT_TRUE(panel->GetNode().FindRecursive("Loading")->ActiveSelf());
    // Without a contact or an open id the body has exactly the four keys.
    const auto body = base::ParseJson(FeedbackContent::RequestBody("卡", "其他问题", ""));
    ASSERT_TRUE(body);
    EXPECT_EQ(sdktest::PanelWorld::KeysOf(*body),
              (std::vector<std::string>{"appId", "content", "platform", "type"}));
    EXPECT_EQ((*body)["appId"], "Veltra");
}

// Google has no name of its own here and shares 其他, the name that the panel test above also sees.
TEST(FeedbackPanel, EachHostHasItsPlatformName) {
    using Veltra::RuntimeHost;
    EXPECT_EQ(FeedbackContent::PlatformName(RuntimeHost::Wx), "微信");
    EXPECT_EQ(FeedbackContent::PlatformName(RuntimeHost::Stark), "抖音");
    EXPECT_EQ(FeedbackContent::PlatformName(RuntimeHost::Kwai), "快手");
    EXPECT_EQ(FeedbackContent::PlatformName(RuntimeHost::Ios), "IOS");
    EXPECT_EQ(FeedbackContent::PlatformName(RuntimeHost::Google), "其他");
}

}  // namespace
