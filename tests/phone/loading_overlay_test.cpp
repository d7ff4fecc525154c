// The SDK's loading overlay and the made-up progress of a loading bar.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "sdk/support/sdk_world.h"
#include "sdk/ui/loading_ui.h"
#include "sdk/ui/loading_utils.h"

namespace {

using Veltra::LoadingUI;
using Veltra::LoadingUtils;

// Each call makes a new scripted HTTP object, so no two worlds share one and none uses a real
// connection.
sdktest::SdkOptions Scripted() {
    sdktest::SdkOptions options;
    options.http = std::make_shared<sdktest::ScriptedHttp>();
    return options;
}

TEST(LoadingOverlay, OneOverlayShowsOnRequestAndOneHideHidesIt) {
    sdktest::SdkWorld w(Scripted());
    // Hiding before anything was shown must not create an overlay.
    LoadingUI::HideLoading();
    EXPECT_EQ(LoadingUI::Instance(), nullptr);
    LoadingUI::ShowLoading();
    w.Step();
    LoadingUI* overlay = LoadingUI::Instance();
    ASSERT_NE(overlay, nullptr);
    LoadingUI::ShowLoading();
    EXPECT_EQ(LoadingUI::Instance(), overlay);
    EXPECT_TRUE(LoadingUI::IsShowing());
    // Two requests came before this one hide, so requests are not counted: a single hide is
    // enough.
    LoadingUI::HideLoading();
    EXPECT_FALSE(LoadingUI::IsShowing());
    // Hiding keeps the instance for the next request.
    EXPECT_EQ(LoadingUI::Instance(), overlay);
    // Built on its own, an overlay starts hidden.
    LoadingUI* built = LoadingUI::Build(w.Scene());
    ASSERT_NE(built, nullptr);
    EXPECT_FALSE(built->GetNode().ActiveSelf());
}

struct Progress {
    std::vector<float> seen;
    // The callback holds this object's address, so the object must stay in place for as long as a
    // run can report to it.
    LoadingUtils::ProgressCallback Sink() {
        return [this](float v) { seen.push_back(v); };
    }
};

TEST(LoadingProgress, ThePhasesReachTheirEndsAtTheirTimes) {
    sdktest::SdkWorld w(Scripted());
    Progress p;
    LoadingUtils::StartLoading(p.Sink());
    const struct {
        double at;
        float value;
    } marks[] = {{3, 0.6f}, {7, 0.8f}, {15, 0.95f}, {25, 1.0f}};
    double t = 0;
    for (const auto& m : marks) {
        // The marks are times since the start, so each pass runs only the difference: 3, 4, 8 and
        // 10 seconds.
        w.Run(m.at - t, 0.05);
        t = m.at;
        EXPECT_NEAR(LoadingUtils::GetCurrentProgress(), m.value, 0.01) << m.at;
    }
    w.Run(1);
    ASSERT_FALSE(p.seen.empty());
    EXPECT_FLOAT_EQ(p.seen.back(), 1.0f);
    for (std::size_t i = 1; i < p.seen.size(); ++i) {
        // Equal neighbours are allowed; only a step back fails.
        EXPECT_GE(p.seen[i], p.seen[i - 1]);
    }
}

TEST(LoadingProgress, FinishingRunsToOneInHalfASecondAndARestartBeginsAtZero) {
    sdktest::SdkWorld w(Scripted());
    Progress first;
    LoadingUtils::StartLoading(first.Sink());
    w.Run(1.5, 0.05);
    // Half of the first phase: 1.5 of 3 s gives half of 0.6.
    EXPECT_NEAR(LoadingUtils::GetCurrentProgress(), 0.3f, 0.02);

    Progress finish;
    LoadingUtils::FinishLoading(finish.Sink());
    const std::size_t before = first.seen.size();
    // The first step runs at the call, then one per frame: 0.3 s after six steps.
    w.Run(0.25, 0.05);
    // 0.3 of the 0.5 s covers 0.6 of the remaining 0.7, so 0.3 + 0.42 = 0.72.
    EXPECT_NEAR(LoadingUtils::GetCurrentProgress(), 0.3f + 0.7f * 0.6f, 0.03);
    w.Run(0.35, 0.05);
    EXPECT_FLOAT_EQ(LoadingUtils::GetCurrentProgress(), 1.0f);
    EXPECT_EQ(first.seen.size(), before);  // the stopped run reports nothing more
    ASSERT_FALSE(finish.seen.empty());
    // Finishing goes on from the progress reached and does not begin again at zero.
    EXPECT_GE(finish.seen.front(), 0.3f);

    Progress restart;
    LoadingUtils::FinishLoading(finish.Sink());
    // Started right after a finish, the new run takes over. One frame of 0.05 s at 0.6 per 3 s is
    // about 0.01, well below the limit.
    LoadingUtils::StartLoading(restart.Sink());
    w.Step(0.05);
    ASSERT_FALSE(restart.seen.empty());
    EXPECT_LT(restart.seen.front(), 0.05f);
}

}  // namespace
