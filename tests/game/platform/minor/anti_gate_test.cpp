// The gate's screens played by pointer: a first start through the notice and the form to play,
// a returning adult who passes at once, and a minor blocked outside the permitted hour, let in
// at 20:30 on a Saturday and blocked again at 21:00; the notice's buttons, the documents and the
// host's entry points to them, the form's hints and its guard against a second commit.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "anti_world.h"
#include "base/log.h"
#include "base/math.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/platform/minor/anti_sdk.h"
#include "game/platform/minor/antiaddiction.h"
#include "game/platform/minor/canvas_anti.h"
#include "game/platform/minor/user_protocol.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using antitest::AntiWorld;
using antitest::GateServices;
using antitest::LocalTime;
using Tolvo::Anti::AntiSDK;
using Tolvo::Anti::CanvasAnti;

constexpr const char* kName = "李逍遥";
constexpr const char* kAdultId = "110101199003070011";
constexpr const char* kMinorId = "110101201001010015";  // born 2010-01-01

bool Shown(AntiWorld& world, const char* name) {
    engine::Node* node = world.driver.Find(name);
    return node && node->ActiveInHierarchy();
}

// The gate in a scene of its own, started.
CanvasAnti* StartGate(AntiWorld& world) {
    CanvasAnti* canvas = CanvasAnti::Build(world.driver.GetScene());
    world.driver.Run(0.2);
    return canvas;
}

std::string FailText(AntiWorld& world) {
    engine::Node* box = world.driver.Find("MidBg");
    engine::Node* text = box ? box->Find("Tip") : nullptr;
    const auto* label = text ? text->GetComponent<engine::Label>() : nullptr;
    return label ? label->Text() : std::string();
}

void Fill(AntiWorld& world, const char* field, const char* text) {
    ASSERT_TRUE(world.driver.Tap(field)) << field;
    world.driver.Step();
    ASSERT_TRUE(world.driver.Type(text)) << field;
    world.driver.Step();
}

std::string FieldText(AntiWorld& world, const char* field) {
    engine::Node* node = world.driver.Find(field);
    const auto* input = node ? node->GetComponent<engine::InputField>() : nullptr;
    return input ? input->Text() : std::string("(missing)");
}

// A new player past the notice, the agreement ticked.
void OpenForm(AntiWorld& world) {
    ASSERT_TRUE(world.driver.Tap("agree"));
    world.driver.Step();
    ASSERT_TRUE(world.driver.Tap("Dot"));
    world.driver.Step();
}

TEST(AntiGate, FirstStartAdultPlaysAndIsNotAskedAgain) {
    testsupport::TempDir folder;
    GateServices services;
    std::vector<std::string> lines;
    auto previous = base::SetLogSink(
        [&lines](base::LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        AntiWorld world(services, LocalTime(2026, 12, 29, 10), folder.Path());
        ASSERT_NE(StartGate(world), nullptr);
        ASSERT_TRUE(Shown(world, "AntiDescript"));
        // The documents open from the notice and close again.
        ASSERT_TRUE(world.driver.Tap("privacyPolice"));
        world.driver.Step();
        EXPECT_TRUE(Shown(world, "Item1"));
        EXPECT_NE(world.driver.Read("privacyPolicy").find("墨仙录"), std::string::npos);
        EXPECT_EQ(world.driver.Read("privacyPolicy").find("游戏名运行时自动修改"),
                  std::string::npos);
        ASSERT_TRUE(world.driver.Tap("backBtn"));
        world.driver.Step();
        EXPECT_FALSE(Shown(world, "UserProtocol"));

        ASSERT_TRUE(world.driver.Tap("agree"));
        world.driver.Step();
        ASSERT_FALSE(Shown(world, "AntiDescript"));
        ASSERT_TRUE(Shown(world, "Anti"));

        Fill(world, "Realname", "  李逍遥");
        Fill(world, "IdNumber", kAdultId);
        // Not ticked yet: the agreement hint, and nothing is sent.
        ASSERT_TRUE(world.driver.Tap("Commit"));
        world.driver.Step();
        EXPECT_EQ(world.driver.Read("tipText"), "请先同意用户协议及隐私协议");
        EXPECT_EQ(services.Server().CountRequests("/game/id-check"), 0u);

        ASSERT_TRUE(world.driver.Tap("Dot"));
        world.driver.Step();
        ASSERT_TRUE(world.driver.Tap("Commit"));
        ASSERT_TRUE(world.Pump([&] { return Shown(world, "Tip"); }));
        EXPECT_EQ(world.Prefs().GetString("IsAntiNew"), "YES");
        // The result tip closes the form and its arrangement 1.2 s later.
        world.driver.Run(1.3);
        EXPECT_FALSE(Shown(world, "Anti"));
        EXPECT_FALSE(Shown(world, "Darken"));
        world.Prefs().Flush();
    }
    {
        AntiWorld world(services, LocalTime(2026, 12, 30, 10), folder.Path());
        StartGate(world);
        EXPECT_FALSE(Shown(world, "AntiDescript"));
        EXPECT_FALSE(Shown(world, "Anti"));
        EXPECT_FALSE(Shown(world, "antiTip"));
    }
    base::SetLogSink(std::move(previous));
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(kAdultId), std::string::npos) << line;
        EXPECT_EQ(line.find(kName), std::string::npos) << line;
    }
    std::ifstream file(folder.Path() / "preferences.db", std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), {});
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(kAdultId), std::string::npos);
    EXPECT_EQ(stored.find(kName), std::string::npos);
}

// Tapping the result tip's button before it closes by itself used to hide the tip alone, and the
// form never closed.
TEST(AntiGate, TakingNoteOfTheResultAtOnceClosesTheFormToo) {
    testsupport::TempDir folder;
    GateServices services;
    AntiWorld world(services, LocalTime(2026, 12, 29, 10), folder.Path());
    ASSERT_NE(StartGate(world), nullptr);
    ASSERT_TRUE(world.driver.Tap("agree"));
    world.driver.Step();
    Fill(world, "Realname", "李逍遥");
    Fill(world, "IdNumber", kAdultId);
    ASSERT_TRUE(world.driver.Tap("Dot"));
    world.driver.Step();
    ASSERT_TRUE(world.driver.Tap("Commit"));
    ASSERT_TRUE(world.Pump([&] { return Shown(world, "Tip"); }));
    ASSERT_TRUE(world.driver.Tap("okObj"));
    world.driver.Step();
    EXPECT_FALSE(Shown(world, "Anti"));
    EXPECT_FALSE(Shown(world, "Darken"));
    world.driver.Run(1.3);
    EXPECT_FALSE(Shown(world, "Anti"));
}

TEST(AntiGate, AMinorPlaysOnlyInTheHourOfAPermittedDay) {
    GateServices services;
    const auto verifiedMinor = [](AntiWorld& world) {
        world.Prefs().SetString("IsAntiNew", "YES");
    };
    {
        AntiWorld monday(services, LocalTime(2027, 1, 4, 20, 30));
        verifiedMinor(monday);
        StartGate(monday);
        ASSERT_TRUE(monday.Pump([&] { return Shown(monday, "antiTip"); }));
        EXPECT_FALSE(Shown(monday, "Anti"));
    }
    AntiWorld saturday(services, LocalTime(2027, 1, 2, 20, 30));
    verifiedMinor(saturday);
    StartGate(saturday);
    ASSERT_TRUE(saturday.Pump([&] { return !Shown(saturday, "Darken"); }));
    EXPECT_FALSE(Shown(saturday, "Anti"));
    EXPECT_FALSE(Shown(saturday, "antiTip"));
    // Still inside the hour at 20:59; the block screen comes at 21:00.
    saturday.driver.Clock().Advance(29 * base::kTicksPerMinute);
    saturday.driver.Step();
    EXPECT_FALSE(Shown(saturday, "antiTip"));
    saturday.driver.Clock().Advance(base::kTicksPerMinute);
    saturday.driver.Step();
    EXPECT_TRUE(Shown(saturday, "antiTip"));
}

TEST(AntiGate, CancellingTreatsThePlayerAsAMinorAndFailuresReturnToTheForm) {
    GateServices services;
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    StartGate(world);
    ASSERT_TRUE(world.driver.Tap("agree"));
    world.driver.Step();
    // A wrong number: the failure tip tells the attempts left; its close button goes back.
    ASSERT_TRUE(world.driver.Tap("Dot"));
    Fill(world, "Realname", kName);
    Fill(world, "IdNumber", "110101199003070019");
    ASSERT_TRUE(world.driver.Tap("Commit"));
    ASSERT_TRUE(world.Pump([&] { return Shown(world, "FailTip"); }));
    EXPECT_NE(FailText(world).find("剩余次数：2"), std::string::npos);
    ASSERT_TRUE(world.driver.Tap("closeBtn"));
    world.driver.Step();
    EXPECT_FALSE(Shown(world, "FailTip"));
    // Clear empties only the number.
    ASSERT_TRUE(world.driver.Tap("Clear"));
    world.driver.Step();
    EXPECT_EQ(world.driver.Read("tipText"), "请输入正确的姓名和身份证号");
    // Declining on a Tuesday morning blocks.
    ASSERT_TRUE(world.driver.Tap("Cancel"));
    ASSERT_TRUE(world.Pump([&] { return Shown(world, "antiTip"); }));
}

TEST(AntiGate, TheNoticesDocumentButtonsOpenTheirPageAndTheViewerAlone) {
    GateServices services;
    const struct {
        const char* button;
        const char* page;
        const char* other;
    } cases[] = {{"privacyPolice", "Item1", "Item2"}, {"userAgreement", "Item2", "Item1"}};
    for (const auto& c : cases) {
        AntiWorld world(services, LocalTime(2026, 12, 29, 10));
        StartGate(world);
        ASSERT_TRUE(world.driver.Tap(c.button)) << c.button;
        world.driver.Step();
        EXPECT_TRUE(Shown(world, c.page)) << c.button;
        EXPECT_FALSE(Shown(world, c.other)) << c.button;
        ASSERT_TRUE(world.driver.Tap("backBtn"));
        world.driver.Step();
        EXPECT_FALSE(Shown(world, "UserProtocol"));
        // The backdrop the back button hid stays hidden: the notice shows the page alone.
        ASSERT_TRUE(world.driver.Tap(c.button)) << c.button;
        world.driver.Step();
        EXPECT_TRUE(Shown(world, c.page)) << c.button;
        EXPECT_FALSE(Shown(world, "bg")) << c.button;
    }
}

TEST(AntiGate, TheGateSpansTheWindowAndItsSheetKeepsClearOfTopAndBottomInLandscape) {
    GateServices services;
    for (const bool landscape : {false, true}) {
        AntiWorld world(services, LocalTime(2026, 12, 29, 10), {},
                        landscape ? base::Vec2{1500, 700} : base::Vec2{});
        CanvasAnti* canvas = StartGate(world);
        ASSERT_NE(canvas, nullptr);
        // The gate draws at the scene's scale.
        auto* mono = canvas->GetNode().GetComponent<Tolvo::Anti::MyCanvasMono>();
        ASSERT_NE(mono, nullptr);
        EXPECT_EQ(mono->ScaleFactor(), 1.f);
        EXPECT_EQ(canvas->GetNode().LocalScale().x, 1.f);
        for (int opened = 0; opened < 2; ++opened) {
            ASSERT_TRUE(world.driver.Tap("privacyPolice"));
            world.driver.Step();
            engine::Node* sheet = world.driver.Find("Sheet");
            ASSERT_NE(sheet, nullptr);
            engine::Node* viewer = sheet->Parent();
            const base::Vec2 area = viewer->Size();
            // Portrait keeps at least the template's 150 (a short document gets a shorter
            // sheet); landscape holds it 100 from either edge.
            if (landscape) {
                EXPECT_FLOAT_EQ(area.y - sheet->Size().y, 200.f);
            } else {
                EXPECT_GE(area.y - sheet->Size().y, 300.f);
            }
            EXPECT_NEAR(viewer->SceneToLocal(sheet->WorldPosition()).y, 0.f, 0.5f) << landscape;
            // The gate spans the window, beside the game's canvas too; the sheet is centred
            // across it, and a turned screen holds its lines to a readable width. Turned, the
            // gate lays the design on its side rather than shrinking with the canvas: a window
            // of 1500 x 700 is 1500 x 700 of its units, not 3214 x 1500.
            const float window = landscape ? 1500.f : 700.f;
            EXPECT_NEAR(area.x, window, 0.5f) << landscape;
            EXPECT_FLOAT_EQ(sheet->Size().x, landscape ? 1100.f : area.x - 48) << landscape;
            EXPECT_NEAR(viewer->SceneToLocal(sheet->WorldPosition()).x, 0.f, 0.5f) << landscape;
            ASSERT_TRUE(world.driver.Tap("backBtn"));
            world.driver.Step();
        }
    }
}

TEST(AntiGate, TheHostShowsAndHidesTheDocumentsOnceTheViewerHasClosed) {
    GateServices services;
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    StartGate(world);
    // Before the viewer has ever closed nothing listens, and nothing happens.
    AntiSDK::Instance().ChangeUserAgreement(true);
    world.driver.Step();
    EXPECT_FALSE(Shown(world, "UserProtocol"));

    ASSERT_TRUE(world.driver.Tap("privacyPolice"));
    world.driver.Step();
    ASSERT_TRUE(world.driver.Tap("backBtn"));
    world.driver.Step();
    ASSERT_TRUE(world.driver.Tap("userAgreement"));
    world.driver.Step();
    ASSERT_TRUE(world.driver.Tap("backBtn"));
    world.driver.Step();
    const struct {
        void (*call)();
        bool viewer;
        const char* page;
        bool pageShown;
    } steps[] = {
        {[] { AntiSDK::Instance().ChangeUserAgreement(true); }, true, "Item2", true},
        {[] { AntiSDK::Instance().ChangeUserAgreement(false); }, false, "Item2", false},
        {[] { AntiSDK::Instance().ChangePrivacyState(true); }, true, "Item1", true},
        {[] { AntiSDK::Instance().SetVisibility(false, "Item1"); }, false, "Item1", false},
    };
    engine::Node& root = world.driver.GetScene().Root();
    engine::Node* viewer = root.FindRecursive("UserProtocol");
    ASSERT_NE(viewer, nullptr);
    for (const auto& step : steps) {
        step.call();
        world.driver.Step();
        EXPECT_EQ(viewer->ActiveInHierarchy(), step.viewer) << step.page;
        engine::Node* page = viewer->FindRecursive(step.page);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->ActiveSelf(), step.pageShown) << step.page;
    }
    // The viewer's own handler does the same for any page name.
    auto* protocol = viewer->GetComponent<Tolvo::Anti::UserProtocol>();
    ASSERT_NE(protocol, nullptr);
    protocol->HandleVisibilityChanged(true, "Item2");
    EXPECT_TRUE(viewer->ActiveSelf());
    EXPECT_TRUE(viewer->FindRecursive("Item2")->ActiveSelf());
}

TEST(AntiGate, RejectingTheNoticeQuitsOneSecondLater) {
    GateServices services;
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    StartGate(world);
    testsupport::LogCapture log;
    ASSERT_TRUE(world.driver.Tap("reject"));
    EXPECT_TRUE(log.Contains("退出游戏"));
    world.driver.Run(0.9, 0.05);
    EXPECT_FALSE(world.driver.GetScene().QuitRequested());
    world.driver.Run(0.2, 0.05);
    EXPECT_TRUE(world.driver.GetScene().QuitRequested());
}

TEST(AntiGate, TheFormsHintsAndClearKeepTheName) {
    GateServices services;
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    StartGate(world);
    ASSERT_TRUE(world.driver.Tap("agree"));
    world.driver.Step();
    // Not ticked: the agreement hint comes first, whatever the inputs.
    const struct {
        const char* name;
        const char* number;
    } invalid[] = {{"", ""}, {"李", "123"}, {"Li Xiaoyao", kAdultId}};
    for (const auto& c : invalid) {
        engine::Node* name = world.driver.Find("Realname");
        ASSERT_NE(name, nullptr);
        name->GetComponent<engine::InputField>()->SetText(c.name);
        world.driver.Find("IdNumber")->GetComponent<engine::InputField>()->SetText(c.number);
        world.driver.Step();
        ASSERT_TRUE(world.driver.Tap("Commit"));
        world.driver.Step();
        EXPECT_EQ(world.driver.Read("tipText"), "请先同意用户协议及隐私协议") << c.name;
    }
    for (const char* field : {"Realname", "IdNumber"}) {
        world.driver.Find(field)->GetComponent<engine::InputField>()->SetText("");
    }
    ASSERT_TRUE(world.driver.Tap("Dot"));
    world.driver.Step();
    EXPECT_FALSE(Shown(world, "tipText")) << "ticking hides the hint";
    Fill(world, "Realname", kName);
    Fill(world, "IdNumber", kAdultId);
    ASSERT_TRUE(world.driver.Tap("Clear"));
    world.driver.Step();
    EXPECT_EQ(FieldText(world, "Realname"), kName);
    EXPECT_EQ(FieldText(world, "IdNumber"), "");
    ASSERT_TRUE(world.driver.Tap("Commit"));
    world.driver.Step();
    EXPECT_EQ(world.driver.Read("tipText"), "请输入正确的姓名和身份证号");
    EXPECT_EQ(services.Server().CountRequests("/game/id-check"), 0u);
}

TEST(AntiGate, ASecondCommitDuringACheckIsIgnored) {
    GateServices services;
    services.Server().SetFault("", "/game/id-check",
                               {standins::Fault::Kind::Slow, std::chrono::milliseconds(600)});
    AntiWorld world(services, LocalTime(2026, 12, 29, 10));
    StartGate(world);
    OpenForm(world);
    Fill(world, "Realname", kName);
    Fill(world, "IdNumber", kAdultId);
    testsupport::LogCapture log;
    ASSERT_TRUE(world.driver.Tap("Commit"));
    world.driver.Step();
    // The wait indicator covers the form; a commit that still arrives is refused.
    EXPECT_FALSE(world.driver.Tap("Commit"));
    auto* form = world.driver.Find("Anti")->GetComponent<Tolvo::Anti::Antiaddiction>();
    ASSERT_NE(form, nullptr);
    form->OnCommitClick();
    world.driver.Step();
    EXPECT_TRUE(log.Contains("防止二次点击"));
    ASSERT_TRUE(world.Pump([&] { return Shown(world, "Tip"); }));
    EXPECT_EQ(services.Server().CountRequests("/game/id-check"), 1u);
}

TEST(AntiGate, AMinorAnsweredThroughTheFormOnAMondayEveningIsBlocked) {
    GateServices services;
    // 20:30 passes the hour rule: only the day keeps the minor out.
    AntiWorld world(services, LocalTime(2027, 1, 4, 20, 30));
    StartGate(world);
    OpenForm(world);
    Fill(world, "Realname", kName);
    Fill(world, "IdNumber", kMinorId);
    ASSERT_TRUE(world.driver.Tap("Commit"));
    ASSERT_TRUE(world.Pump([&] { return Shown(world, "antiTip"); }));
    EXPECT_EQ(world.Prefs().GetString("IsAntiNew"), "YES");
    EXPECT_NE(world.Prefs().GetInt("IsAdult"), 1);
    EXPECT_FALSE(Shown(world, "Anti"));
}

}  // namespace
