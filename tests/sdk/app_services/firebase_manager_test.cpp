/*
 * Checks how the SDK brings up the Firebase suite from the answer to its dependency check.
 * world.Start asks the question, and the answer takes effect on a later main-thread step, wherever
 * it arrived. Only an available suite gets crash reporting, messaging and the integrity provider,
 * while the SDK itself starts in every case tested.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "sdk/app_services/app_services_backend.h"
#include "sdk/app_services/firebase_manager.h"
#include "sdk/support/sdk_world.h"
#include "standins/app_services_standin.h"
#include "support/log_capture.h"

namespace {

using Veltra::DependencyStatus;
using Veltra::FirebaseManager;
using Answer = standins::AppServicesStandin::Answer;

class FirebaseManagerTest : public testing::Test {
protected:
    explicit FirebaseManagerTest(bool editor = false)
        : world({.editor = editor,
                 .http = std::make_shared<sdktest::ScriptedHttp>(),
                 .appServices = suite}) {}
    // This body runs before the members are destroyed, so the fixture drops its own reference
    // while the world still exists, and the suite's end is left to the world's side.
    ~FirebaseManagerTest() override { suite.reset(); }

    // Has to stay above world: members are built in declaration order, and the world's options
    // copy this pointer.
    std::shared_ptr<standins::AppServicesStandin> suite =
        std::make_shared<standins::AppServicesStandin>();
    sdktest::SdkWorld world;
};

class FirebaseManagerEditorTest : public FirebaseManagerTest {
protected:
    FirebaseManagerEditorTest() : FirebaseManagerTest(true) {}
};

TEST_F(FirebaseManagerTest, AnAvailableSuiteStartsEverything) {
    testsupport::LogCapture log;
    ASSERT_TRUE(world.Start());
    world.Step();
    EXPECT_EQ(suite->Checks(), 1);
    EXPECT_TRUE(FirebaseManager::isInitialized());
    EXPECT_EQ(FirebaseManager::app(), "[DEFAULT]");
    EXPECT_TRUE(suite->CrashesFatal());
    EXPECT_EQ(suite->MessagingSubscriptions(), 1);
    EXPECT_TRUE(suite->IntegrityProviderInstalled());
    EXPECT_TRUE(log.Contains("Firebase 初始化成功."));
}

TEST_F(FirebaseManagerTest, AFailedCheckLeavesTheSuiteUnsetAndTheSdkRunning) {
    suite->SetAnswer(Answer::AtOnce, DependencyStatus::Missing);
    testsupport::LogCapture log;
    // Start still succeeds, because a missing dependency is logged as an error and does not stop
    // the SDK.
    ASSERT_TRUE(world.Start());
    world.Step();
    EXPECT_FALSE(FirebaseManager::isInitialized());
    EXPECT_FALSE(suite->CrashesFatal());
    EXPECT_EQ(suite->MessagingSubscriptions(), 0);
    EXPECT_FALSE(suite->IntegrityProviderInstalled());
    EXPECT_TRUE(log.Contains("Firebase 初始化失败."));
    EXPECT_TRUE(log.Contains(base::LogLevel::Error,
                             "Could not resolve all Firebase dependencies: Missing"));
}

// The editor makes no main-thread queue at start-up; the suite's answer still finds one.
TEST_F(FirebaseManagerEditorTest, AnAnswerFromAnotherThreadIsTakenOnTheMainThread) {
    suite->SetAnswer(Answer::FromThread, DependencyStatus::Available, std::chrono::milliseconds(5));
    ASSERT_TRUE(world.Start());
    // Waiting for the answering thread makes sure the answer has arrived, so the false below means
    // it is queued for the main thread and not merely late.
    suite->Join();
    EXPECT_FALSE(FirebaseManager::isInitialized()) << "nothing runs where the answer arrives";
    world.Step();
    EXPECT_TRUE(FirebaseManager::isInitialized());

    testsupport::LogCapture log;
    suite->PushFromThread("secret-registration-token", "sender-9");
    suite->Join();
    world.Step();
    EXPECT_TRUE(log.Contains("Received a new message from: sender-9"));
    EXPECT_TRUE(log.Contains("a new registration token arrived"));
    // The log may announce that a token came, but must not contain the token itself.
    EXPECT_FALSE(log.Contains("secret-registration-token"));
}

TEST_F(FirebaseManagerTest, ASuiteThatNeverAnswersLeavesItUnstarted) {
    suite->SetAnswer(Answer::Never);
    ASSERT_TRUE(world.Start());
    // Start has already returned without waiting for an answer; the run gives a late
    // initialization time to show up.
    world.Run(0.5);
    EXPECT_FALSE(FirebaseManager::isInitialized());
}

}  // namespace
