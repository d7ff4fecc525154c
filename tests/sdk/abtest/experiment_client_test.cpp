#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "sdk/abtest/experiment_client.h"
#include "sdk/abtest/experiment_client_config.h"
#include "sdk/core/vlt.h"
#include "sdk/support/sdk_world.h"
#include "standins/experiment_client_standin.h"
#include "support/log_capture.h"

namespace {

using Veltra::ExperimentClient;
using Answer = standins::ExperimentClientStandin::Answer;

class ExperimentClientTest : public testing::Test {
protected:
    // Declared before world because world's initializer passes it on, and members are built in
    // declaration order.
    std::shared_ptr<standins::ExperimentClientStandin> client =
        std::make_shared<standins::ExperimentClientStandin>();
    sdktest::SdkWorld world{
        {.http = std::make_shared<sdktest::ScriptedHttp>(), .experiment = client}};
};

TEST_F(ExperimentClientTest, TheClientStartsWhenTheSdkHasStartedAndLogsThePlayerIn) {
    ExperimentClient::InitializeOnLoad();
    EXPECT_TRUE(client->Starts().empty()) << "it waits for the SDK";
    ASSERT_TRUE(world.Start());
    ASSERT_EQ(client->Starts().size(), 1u);
    EXPECT_EQ(client->Starts()[0].gameId, "moxian");
    // The start is already recorded at this point; the step lets its answer be handled, which is
    // what triggers the login.
    world.Step();
    EXPECT_TRUE(ExperimentClient::IsInitialized());
    EXPECT_EQ(client->Logins(), (std::vector<std::string>{Veltra::Vlt::OpenId()}));
}

TEST_F(ExperimentClientTest, AStartedSdkStartsTheClientAtOnce) {
    ASSERT_TRUE(world.Start());
    ExperimentClient::InitializeOnLoad();
    EXPECT_EQ(client->Starts().size(), 1u);
}

TEST_F(ExperimentClientTest, ADisabledClientIsNeverStarted) {
    // Has to come before InitializeOnLoad, which starts an enabled client at once when the SDK is
    // already running.
    Veltra::ExperimentClientConfig::Instance()->enabled = false;
    ASSERT_TRUE(world.Start());
    ExperimentClient::InitializeOnLoad();
    world.Step();
    EXPECT_TRUE(client->Starts().empty());
    EXPECT_TRUE(client->Logins().empty());
}

TEST_F(ExperimentClientTest, AFailedStartSendsNoLoginAndALaterCallTriesAgain) {
    // The second argument is the result code: 1 makes the start fail, and the 0 set further down
    // lets the retry succeed.
    client->SetAnswer(Answer::AtOnce, 1);
    ASSERT_TRUE(world.Start());
    ExperimentClient::InitializeOnLoad();
    world.Run(0.1);
    EXPECT_FALSE(ExperimentClient::IsInitialized());
    EXPECT_TRUE(client->Logins().empty());
    client->SetAnswer(Answer::AtOnce, 0);
    ExperimentClient::InitializeClient();
    world.Step();
    EXPECT_TRUE(ExperimentClient::IsInitialized());
    ExperimentClient::InitializeClient();
    // Three attempts but two starts: the failed one and the retry. The last call finds the client
    // initialized and does nothing.
    EXPECT_EQ(client->Starts().size(), 2u) << "a started client is not started again";
}

TEST_F(ExperimentClientTest, AnAnswerFromAnotherThreadIsHandledOnTheMainThread) {
    client->SetAnswer(Answer::FromThread, 0, std::chrono::milliseconds(30));
    ASSERT_TRUE(world.Start());
    ExperimentClient::InitializeOnLoad();
    const auto mainThread = std::this_thread::get_id();
    // A default thread id belongs to no thread, so it serves as the mark for not recorded yet.
    std::thread::id loggedIn;
    ASSERT_TRUE(world.PumpUntil([&] {
        if (ExperimentClient::IsInitialized() && loggedIn == std::thread::id()) {
            loggedIn = std::this_thread::get_id();
        }
        return !client->Logins().empty();
    }));
    EXPECT_EQ(loggedIn, mainThread);
}

TEST_F(ExperimentClientTest, CallsPassThroughUnchangedAndLogNoOpenId) {
    // Capturing begins before the SDK starts, so the lines written around the login are searched
    // for the open id as well.
    testsupport::LogCapture log;
    client->SetExperiment({"shop_layout", "exp-7", "B", {{"columns", "3"}}});
    client->SetConfig({"gift_rate", "0.25"});
    ASSERT_TRUE(world.Start());
    ExperimentClient::SetCommonProperties({{"realm", "炼气"}});
    ExperimentClient::Track("open_shop", {{"from", "main"}});
    const auto experiment = ExperimentClient::GetExperiment("shop_layout");
    ASSERT_TRUE(experiment);
    EXPECT_EQ(experiment->groupName, "B");
    EXPECT_EQ(experiment->params.at("columns"), "3");
    EXPECT_EQ(ExperimentClient::GetConfig("gift_rate")->value, "0.25");
    EXPECT_FALSE(ExperimentClient::GetConfig("absent"));
    EXPECT_EQ(client->TrackedEvents(), (std::vector<std::string>{"open_shop"}));
    EXPECT_EQ(client->CommonProperties().at("realm"), "炼气");
    EXPECT_TRUE(log.Contains("shop_layout"));
    EXPECT_TRUE(log.Contains("gift_rate"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(Veltra::Vlt::OpenId()), std::string::npos) << line.text;
    }
}

}  // namespace
