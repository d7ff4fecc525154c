// The online redeem panel against the stand-in's redeem service, and the offline code panel with
// the codes of its template, both played by taps and typing.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/panels/cdk_exchange.h"
#include "sdk/panels/panel_world.h"
#include "sdk/panels/redeem.h"
#include "sdk/ui/sdk_texts.h"

namespace {

using Veltra::CDKExchange;
using Veltra::Redeem::RedeemCanvas;
using Veltra::Redeem::RedeemProduct;

// The same path is used to count recorded requests and to place the slow fault, so both address
// the one endpoint.
constexpr const char* kRedeemPath = "/game/RedeemCode/newApi/getProduct";

// The world starts the SDK by default. `granted` stays empty until the submit callback runs, which
// lets a test tell "no answer" from "an answer with no products".
struct RedeemFixture : testing::Test {
    sdktest::PanelWorld world;
    std::optional<std::vector<RedeemProduct>> granted;

    // Checks with EXPECT_NE because gtest's ASSERT macros need a function returning void. A null
    // panel goes back to the caller, which asserts on it before going on. The short run gives the
    // new panel frames before the first tap.
    RedeemCanvas* Open() {
        RedeemCanvas* panel = RedeemCanvas::Build(world.Scene());
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) {
            panel->SetSubmitCallback(
                [this](const std::vector<RedeemProduct>& products) { granted = products; });
            world.Driver().Run(0.1);
        }
        return panel;
    }
    // Returns void so that the ASSERT macros compile; a failed one leaves this helper and not the
    // calling test. An empty code skips the typing step, so confirm is then tapped on an untouched
    // field.
    void TypeAndConfirm(const std::string& code) {
        ASSERT_TRUE(world.Driver().Tap("RedeemInputField"));
        if (!code.empty()) {
            ASSERT_TRUE(world.Driver().Type(code));
        }
        ASSERT_TRUE(world.Driver().Tap("btnConfirm"));
    }
};

// The SDK's texts are keys: the panel and its messages read in the script the host names.
TEST_F(RedeemFixture, ThePanelAndItsMessagesReadInTheHostsScript) {
    using Veltra::Texts::Script;
    struct Case {
        Script script;
        const char* confirm;
        const char* close;
        const char* usedCode;
    };
    for (const Case c :
         {Case{Script::Simplified, "兑换", "关闭", "兑换失败，已使用过该兑换码!"},
          Case{Script::Traditional, "兌換", "關閉", "兌換失敗，已使用過該兌換碼!"}}) {
        // The script is chosen before the panel is built, so the button texts read below come from
        // a panel made under it.
        Veltra::Texts::SetScript(c.script);
        RedeemCanvas* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(world.Driver().Read("btnConfirm"), c.confirm);
        EXPECT_EQ(world.Driver().Read("btnClose"), c.close);
        EXPECT_EQ(Veltra::Texts::Get(CDKExchange::UsedCodeError), c.usedCode);
        // The panel goes away before the next pass, and a frame follows. Two panels would share
        // the node names by which the driver finds and reads them.
        panel->GetNode().Destroy();
        world.Driver().Step();
    }
    // The script is set through a static call and not through the fixture, so it is put back:
    // tests further down compare messages in simplified characters.
    Veltra::Texts::SetScript(Script::Simplified);
}

TEST_F(RedeemFixture, AServedCodeGrantsItsProductsAndTheRequestCarriesTheIdsInOrder) {
    RedeemCanvas* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(world.Driver().Find("RedeemPlaceHolderImage") != nullptr);
    ASSERT_TRUE(world.Driver().Tap("RedeemInputField"));
    ASSERT_TRUE(world.Driver().Type("XIANYUAN2027"));
    // The placeholder is found while the field is empty and must be gone once text is in it; the
    // frames in between let the panel react to the typing.
    world.Driver().Run(0.05);
    EXPECT_EQ(world.Driver().Find("RedeemPlaceHolderImage"), nullptr);
    ASSERT_TRUE(world.Driver().Tap("btnConfirm"));
    // The answer travels over the loopback connection, so Qt's events have to be pumped along with
    // the frames; the driver's Run alone is not relied on here.
    ASSERT_TRUE(world.PumpUntil([&] { return granted.has_value(); }));
    ASSERT_EQ(granted->size(), 2u);
    EXPECT_EQ((*granted)[0].product, "lingshi");
    EXPECT_EQ((*granted)[0].number, 600);

    const auto requests = world.RequestsTo(kRedeemPath);
    ASSERT_EQ(requests.size(), 1u);
    const auto body = sdktest::PanelWorld::BodyOf(requests[0]);
    // Compares a vector of keys and so checks their order as well as their presence: appid, then
    // openid, then random, which carries the typed code.
    EXPECT_EQ(sdktest::PanelWorld::KeysOf(body),
              (std::vector<std::string>{"appid", "openid", "random"}));
    EXPECT_EQ(body["openid"], Veltra::Vlt::OpenId());
    EXPECT_EQ(body["random"], "XIANYUAN2027");
    // One matching header among all those sent is enough. Name and value are compared exactly,
    // letter case included.
    bool json = false;
    for (const auto& [name, value] : requests[0].headers) {
        json = json || (name == "Content-Type" && value == "application/json");
    }
    EXPECT_TRUE(json);
}

TEST_F(RedeemFixture, ARefusedCodeAndAnEmptyInputLeaveThePanelAsItWas) {
    RedeemCanvas* panel = Open();
    ASSERT_NE(panel, nullptr);
    TypeAndConfirm("");
    world.PumpFor(std::chrono::milliseconds(150));
    EXPECT_TRUE(world.RequestsTo(kRedeemPath).empty());

    TypeAndConfirm("NOSUCHCODE");
    // Waits for the request first and then allows 200 ms for the refusal to come back. Without the
    // first wait, the checks below could pass merely because nothing had been sent yet.
    ASSERT_TRUE(world.PumpUntil([&] { return world.RequestsTo(kRedeemPath).size() == 1; }));
    world.PumpFor(std::chrono::milliseconds(200));
    EXPECT_FALSE(granted.has_value());
    EXPECT_FALSE(panel->GetNode().IsDestroyed());
    EXPECT_EQ(panel->RedeemInputField->Text(), "NOSUCHCODE");
}

TEST_F(RedeemFixture, AnEmptyGrantStillReachesTheCallback) {
    // The code is known to the service but its product list is empty. The callback must still run:
    // `granted` then holds a vector of size 0, which differs from holding nothing.
    world.Publisher().GamePanels().AddCode("EMPTYGIFT", base::Json::array());
    ASSERT_NE(Open(), nullptr);
    TypeAndConfirm("EMPTYGIFT");
    ASSERT_TRUE(world.PumpUntil([&] { return granted.has_value(); }));
    EXPECT_TRUE(granted->empty());
}

TEST_F(RedeemFixture, TheHostKeyboardClosingEndsEditingAndTheTextStays) {
    RedeemCanvas* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Driver().Tap("RedeemInputField"));
    world.Driver().Step();
    ASSERT_TRUE(panel->RedeemInputField->Focused());
    // Plays the host keyboard's result directly, without typing through the driver, so the text
    // found in the field afterwards can come only from this argument.
    panel->KeyboardCompleted("QINGYUN888");
    world.Driver().Run(0.1);
    // Still focused, the next frame would take the field for a fresh tap and reopen the keyboard.
    EXPECT_FALSE(panel->RedeemInputField->Focused());
    EXPECT_EQ(panel->RedeemInputField->Text(), "QINGYUN888");
    ASSERT_TRUE(world.Driver().Tap("btnConfirm"));
    ASSERT_TRUE(world.PumpUntil([&] { return granted.has_value(); }));
}

TEST_F(RedeemFixture, ClosingThePanelWhileTheServiceThinksDropsTheAnswer) {
    // The delay is set before the code is confirmed, so that the request meets it. With 300 ms of
    // delay, the tap on close lands while the answer is still out.
    world.Publisher().Server().SetFault(
        "", kRedeemPath,
        standins::Fault{standins::Fault::Kind::Slow, std::chrono::milliseconds(300), 200});
    RedeemCanvas* panel = Open();
    ASSERT_NE(panel, nullptr);
    TypeAndConfirm("QINGYUN888");
    ASSERT_TRUE(world.Driver().Tap("btnClose"));
    // Waits twice the service's delay, so the late answer has had its time to arrive before the
    // test concludes that it was dropped.
    world.PumpFor(std::chrono::milliseconds(600));
    EXPECT_FALSE(granted.has_value());
    EXPECT_EQ(world.Driver().Find("btnConfirm"), nullptr);
}

TEST(CDKInput, OnlyAsciiLettersAndDigitsReachTheField) {
    EXPECT_EQ(CDKExchange::ValidateInput("xian-yuan 888"), "xianyuan888");
    // The full-width digits １ and ２ are dropped like the Chinese characters, since the filter goes
    // by ASCII and not by what counts as a digit: out of "仙缘ABC１２3", "ABC3" remains.
    EXPECT_EQ(CDKExchange::ValidateInput("仙缘ABC１２3"), "ABC3");
    EXPECT_EQ(CDKExchange::ValidateInput(""), "");
}

// Leaves the SDK unstarted, as the offline panel takes its codes from its template. Rewards are
// collected in a vector, so a second grant would show as a second entry.
struct CDKFixture : testing::Test {
    sdktest::PanelWorld world{false};
    std::vector<int> rewards;

    CDKExchange* Open() {
        CDKExchange* panel = CDKExchange::Build(world.Scene());
        EXPECT_NE(panel, nullptr);
        if (panel != nullptr) {
            panel->Init([this](const CDKExchange::CDKReward& reward) {
                rewards.push_back(reward.rewardId);
            });
            world.Driver().Run(0.1);
        }
        return panel;
    }
    // Frames alone are enough after the confirm tap, because no service has to answer. The code
    // must not be empty here, as typing is not skipped.
    void TypeAndConfirm(const std::string& code) {
        ASSERT_TRUE(world.Driver().Tap("CDKInputField"));
        ASSERT_TRUE(world.Driver().Type(code));
        ASSERT_TRUE(world.Driver().Tap("btnConfirm"));
        world.Driver().Run(0.1);
    }
};

TEST_F(CDKFixture, ACodeInAnyCaseWorksOnceOnTheDevice) {
    CDKExchange* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CDKList.size(), 3u);
    EXPECT_TRUE(panel->ContainsCDK("moxian2027"));
    EXPECT_FALSE(panel->ContainsCDK(""));
    TypeAndConfirm("xianyuan888");
    EXPECT_EQ(rewards, std::vector<int>{1001});
    // A granted code takes the panel away, so its field can no longer be found. The used mark
    // stays behind in the preference store.
    EXPECT_EQ(world.Driver().Find("CDKInputField"), nullptr);
    EXPECT_EQ(Veltra::Runtime::Get().Prefs().GetInt("CDK_xianyuan888"), 1);

    // The second panel shares the world and thus the preferences. The code is now typed in
    // capitals and still counts as used: the reward list keeps its single 1001, the message
    // appears and the field is emptied.
    CDKExchange* again = Open();
    ASSERT_NE(again, nullptr);
    TypeAndConfirm("XIANYUAN888");
    EXPECT_EQ(rewards, std::vector<int>{1001});
    EXPECT_EQ(world.Driver().Read("WrongText"), "兑换失败，已使用过该兑换码!");
    EXPECT_EQ(again->CDKInputField->Text(), "");
}

TEST_F(CDKFixture, AnUnlistedCodeShowsTheErrorAndClearsTheField) {
    CDKExchange* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Unlike a granted code, a refused one leaves the panel open with an empty field, ready for
    // another try.
    TypeAndConfirm("NOTACODE");
    EXPECT_TRUE(rewards.empty());
    EXPECT_EQ(world.Driver().Read("WrongText"), "请输入有效的兑换码!");
    EXPECT_EQ(panel->CDKInputField->Text(), "");
    EXPECT_FALSE(panel->GetNode().IsDestroyed());
}

TEST_F(CDKFixture, TheCodeButtonHidesItselfYetItsClickForwardsTheReward) {
    engine::Node* node = world.Scene().InstantiateSource(
        "import QtQuick\nimport Moxian.Kit\nButton { text: \"CDK\" }", "cdk_button");
    ASSERT_NE(node, nullptr);
    node->AddComponent<engine::Button>();
    auto& button = node->AddComponent<Veltra::CDKButton>();
    std::vector<int> forwarded;
    button.Init(
        [&](const CDKExchange::CDKReward& reward) { forwarded.push_back(reward.rewardId); });
    world.Driver().Run(0.1);
    EXPECT_FALSE(node->ActiveSelf());

    // The node is inactive by now, so the click is called directly instead of being tapped. It
    // returns the panel it opened.
    CDKExchange* panel = button.Click();
    ASSERT_NE(panel, nullptr);
    world.Driver().Run(0.1);
    TypeAndConfirm("LINGSHI666");
    // The reward arrives through the callback given to the button's Init. The fixture's own Open
    // is not used here, so its `rewards` list plays no part.
    EXPECT_EQ(forwarded, std::vector<int>{1003});
}

}  // namespace
