/*
 * Drives the overlay panel through a real manager and scene: toasts, message box, block mask,
 * vignette, news banner, loading view and the iris cut scene. Each test calls the overlay
 * directly, advances scene time with Step or Run, and then reads the result from the overlay's
 * counters or by node name through the driver. Whether a check comes before or after a step
 * matters, since queued toasts, fades and callbacks move on with that time.
 */
#include "game/ui/framework/ui_overlay.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/panels.h"
#include "support/scene_boxes.h"

namespace {

using Tolvo::UIOverlay;

struct Overlay : testing::Test {
    engine::testing::Driver driver;
    UIOverlay* overlay = nullptr;
    void SetUp() override {
        // The panel classes are registered before the preload that needs them, and the overlay is
        // fetched after it. A failed ASSERT in SetUp makes gtest skip the test body, so the tests
        // can use the pointer without checking it.
        Tolvo::RegisterGamePanels();
        auto& manager = driver.GetScene().CreateNode("ui").AddComponent<Tolvo::UIManager>();
        manager.PreloadPanel(Tolvo::PanelID::UIOverlay);
        overlay = manager.Overlay();
        ASSERT_NE(overlay, nullptr);
    }
};

struct PopupProbe : Tolvo::UIPanel {
    // The layer is set in the constructor, so the panel is already a Popup when AddComponent hands
    // it over.
    PopupProbe() { layer = Tolvo::UILayer::Popup; }
    void Bind(engine::Binder&) override {}
};

TEST_F(Overlay, StaysAboveEveryPopupPanelSoItsMaskCoversThem) {
    // Show gets both a template source and a class for UITutorial, so both are registered before
    // it is called.
    driver.GetScene().RegisterTemplateSource("UITutorial",
                                             "import QtQuick\nItem { width: 700; height: 1500 }");
    Tolvo::UIManager::RegisterPanelClass(
        Tolvo::PanelID::UITutorial,
        [](engine::Node& n) -> Tolvo::UIPanel& { return n.AddComponent<PopupProbe>(); });
    auto* manager = Tolvo::UIManager::Instance();
    auto* popup = manager->Show(Tolvo::PanelID::UITutorial);
    ASSERT_NE(popup, nullptr);
    EXPECT_GT(manager->Overlay()->GetNode().Item()->z(), popup->GetNode().Item()->z());
}

TEST_F(Overlay, TenToastsStartOneAfterAnotherAtLeastAFrameAndAnIntervalApart) {
    for (int i = 0; i < 10; ++i) {
        overlay->ShowPopupTips("第" + std::to_string(i) + "条");
    }
    // A start is seen as a rise in the playing count between frames. Two toasts starting in one
    // frame would give a single entry, so the list would end short of ten. With 0.02 s steps the
    // 0.05 s interval is first met after three frames, 0.06 s, so ten starts span at least 27
    // frames, within the 60 allowed.
    std::vector<double> starts;
    std::size_t playing = 0;
    for (int frame = 0; frame < 60 && starts.size() < 10; ++frame) {
        driver.Step(0.02);
        if (overlay->PlayingTips() > playing) {
            starts.push_back(driver.GetScene().Time());
        }
        playing = overlay->PlayingTips();
    }
    ASSERT_EQ(starts.size(), 10u);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        // The small tolerance absorbs rounding in the summed step times.
        EXPECT_GE(starts[i] - starts[i - 1], 0.05 - 1e-9);
    }
}

TEST_F(Overlay, AToastStaysItsDurationAndGoesBackToThePool) {
    overlay->ShowPopupTips("道友请留步", 3.f);
    driver.Step(0.05);
    EXPECT_EQ(overlay->PlayingTips(), 1u);
    // This run adds 3.5 s to the first 0.05 s, past the 3 s asked for, and the toast still counts
    // as playing. After 0.2 s more, at 3.75 s, it is gone.
    driver.Run(0.2 + 3.0 + 0.3, 0.05);
    EXPECT_EQ(overlay->PlayingTips(), 1u);  // still fading out
    driver.Run(0.2, 0.05);
    EXPECT_EQ(overlay->PlayingTips(), 0u);
}

TEST_F(Overlay, HidingTheTipsDropsTheQueueAndAToggledOffOverlayDropsNewOnes) {
    // No frame is stepped in this test, so an accepted toast stays in the queue, where QueuedTips
    // can count it.
    overlay->ShowPopupTips("一");
    overlay->ShowPopupTips("二");
    overlay->HidePopupTips();
    EXPECT_EQ(overlay->QueuedTips(), 0u);
    overlay->SetPopTipsToggle(false);
    overlay->ShowPopupTips("三");
    EXPECT_EQ(overlay->QueuedTips(), 0u);
    overlay->SetPopTipsToggle(true);
    overlay->ShowPopupTips("四");
    EXPECT_EQ(overlay->QueuedTips(), 1u);
    EXPECT_NE(driver.Find("tipsPopupRoot"), nullptr);
}

TEST_F(Overlay, MessageBoxAnswersOnceAndHidesAfterItsCallback) {
    std::vector<bool> answers;
    overlay->ShowMessageBox(
        "提示", "确定要离开吗？",
        [&](bool ok) {
            answers.push_back(ok);
            EXPECT_NE(driver.Find("msgBoxRoot"), nullptr);  // hidden only after the callback
        },
        false, true);
    // With false and true as the last arguments the box has no NO button, and its OK button reads
    // a default label, as none was passed.
    EXPECT_EQ(driver.Find("msgBoxBtnNO"), nullptr);
    EXPECT_EQ(driver.Read("msgBoxBtnOK"), "common_confirm");
    ASSERT_TRUE(driver.Tap("msgBoxBtnOK"));
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(driver.Find("msgBoxRoot"), nullptr);
    // A second box before the first is answered replaces its callback.
    int first = 0;
    int second = 0;
    overlay->ShowMessageBox("一", "一", [&](bool) { ++first; });
    overlay->ShowMessageBox("二", "二", [&](bool) { ++second; });
    // Without those two arguments the NO button is there, and one tap on it answers the second box
    // alone.
    ASSERT_TRUE(driver.Tap("msgBoxBtnNO"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Overlay, BlockMaskSwallowsTouches) {
    overlay->ShowBlockMask();
    EXPECT_TRUE(driver.Tap("blockMaskRoot"));
    overlay->HideBlockMask();
    EXPECT_EQ(driver.Find("blockMaskRoot"), nullptr);
}

TEST_F(Overlay, VignetteFadesAndNewsIgnoresARepeatWhileFlying) {
    overlay->HideVignette(0.5f);
    EXPECT_EQ(driver.Find("vignette"), nullptr);
    // A duration of zero shows the vignette at full opacity at once, with no step between the call
    // and the check.
    overlay->ShowVignette(0);
    ASSERT_NE(driver.Find("vignette"), nullptr);
    EXPECT_FLOAT_EQ(driver.Find("vignette")->Opacity(), 1.f);
    overlay->ShowNewsMarquee("得到<color=#B5392A>天外陨铁</color>");
    driver.Step();
    overlay->ShowNewsMarquee("第二条");
    // The colour tags are gone from the text read back, and the second message has not replaced
    // the first.
    EXPECT_EQ(driver.Read("newsText"), "得到天外陨铁");
    driver.Run(10, 0.1);
    EXPECT_EQ(driver.Find("newsBanner"), nullptr);
}

TEST_F(Overlay, LoadingViewShowsProgressAsHalfEvenPercentAndErrorsWithFallbackText) {
    struct Case {
        float progress;
        const char* shown;
    };
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true ties and round to the even
    // neighbours 12 and 38. Values outside 0 to 1 are clamped, so 1.7 reads 100% and -0.2 reads
    // 0%.
    for (const Case& c : {Case{0.125f, "12%"}, Case{0.375f, "38%"}, Case{0.23f, "23%"},
                          Case{1.7f, "100%"}, Case{-0.2f, "0%"}}) {
        overlay->ShowBootstrapLoading("启动中...", c.progress);
        EXPECT_EQ(driver.Read("sliderText"), c.shown) << c.progress;
    }
    // The percent text is right straight after each call, while the bar's own progress is read
    // after 0.3 s, when it has reached the clamped 0 of the last case.
    driver.Run(0.3);
    EXPECT_FLOAT_EQ(overlay->LoadingView()->Progress(), 0.f);
    // An empty message falls back to the common network error text.
    overlay->ShowBootstrapBlockingError("");
    EXPECT_EQ(driver.Read("titleText"), "common_network_error");
    ASSERT_NE(driver.Find("juhua"), nullptr);
    ASSERT_NE(driver.Find("errorPlate"), nullptr) << "the seal lies on its plate";
    const engine::Rect seal = testsupport::SceneBox(*driver.Find("juhua"));
    const engine::Rect plate = testsupport::SceneBox(*driver.Find("errorPlate"));
    EXPECT_TRUE(plate.xMin < seal.xMin && seal.xMax() < plate.xMax() && plate.yMin < seal.yMin &&
                seal.yMax() < plate.yMax());
    overlay->HideBootstrapLoading();
    EXPECT_EQ(driver.Find("loadingView"), nullptr);
}

// A failed start-up tells its message once, on the loading view's title line under a full bar
// in the failure's colour; going on loading gives the bar its own picture back.
TEST_F(Overlay, ABlockingErrorIsToldOnceOnTheLoadingViewUnderAFailedBar) {
    // Looks the bar up anew on each call, so every comparison uses the picture it has at that
    // moment.
    const auto barPicture = [&] { return engine::Sprite::Of(*driver.Find("slider")).Source(); };
    overlay->ShowBootstrapLoading("启动中...", 0.6f);
    const std::string loading = barPicture();
    overlay->ShowBootstrapBlockingError("网络不通");
    driver.Run(0.5);
    EXPECT_EQ(driver.Read("titleText"), "网络不通");
    EXPECT_EQ(driver.Read("sliderText"), "100%");
    EXPECT_FLOAT_EQ(overlay->LoadingView()->Progress(), 1.f);
    // No toast is queued or playing, so the message was not told a second time that way.
    EXPECT_EQ(overlay->QueuedTips() + overlay->PlayingTips(), 0u);
    EXPECT_NE(barPicture(), loading);
    overlay->ShowBootstrapLoading("启动中...", 0.6f);
    EXPECT_EQ(barPicture(), loading);
}

TEST_F(Overlay, IrisClosesCallsBackAndOpens) {
    std::vector<std::string> trace;
    overlay->PlayCutScene([&] { trace.push_back("mid"); }, [&] { trace.push_back("done"); }, 0.2f);
    // The checks fall at 0.5, 0.7 and 1.6 s: no callback yet, then the middle one, then the final
    // one with the mask gone.
    driver.Run(0.5, 0.05);
    EXPECT_TRUE(trace.empty());
    driver.Run(0.2, 0.05);
    EXPECT_EQ(trace, (std::vector<std::string>{"mid"}));
    driver.Run(0.9, 0.05);
    EXPECT_EQ(trace, (std::vector<std::string>{"mid", "done"}));
    EXPECT_EQ(driver.Find("transitionMask"), nullptr);
}

TEST_F(Overlay, TheIrisStaysRoundOnTheScreenItCoversWhenTheWindowWidens) {
    driver.GetScene().Window().resize(1200, 1500);
    // The mask is looked up from the overlay's node because the cut scene has not shown it yet.
    engine::Node* mask = overlay->GetNode().FindRecursive("transitionMask");
    ASSERT_NE(mask, nullptr);
    overlay->PlayCutScene(nullptr, nullptr, 0.f);
    const base::Vec2 screen = mask->Size();
    ASSERT_GT(screen.x, 0.f);
    // The aspect is height over width, so a mask filling the 1200 by 1500 window would have 1.25.
    EXPECT_FLOAT_EQ(mask->Item()->property("aspect").toFloat(), screen.y / screen.x);
}

}  // namespace
