#include "game/minigame/gesture/gesture_writer_board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "engine/render/polyline.h"
#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "support/temp_dir.h"

namespace {

using namespace Tolvo;
using testing::HasSubstr;

// A board on its own scene, with a database kept in a file of a fresh folder.
struct BoardFixture {
    testsupport::TempDir dir;
    engine::testing::Driver driver;
    GestureWriterBoard* board = nullptr;
    std::shared_ptr<GestureDatabase> database = std::make_shared<GestureDatabase>();

    BoardFixture() {
        board = GestureWriterBoard::Create(driver.GetScene());
        if (board != nullptr) {
            board->SetDatabase(database,
                               [this](const GestureDatabase& db) { return db.SaveFile(File()); });
        }
        driver.Step();
    }
    std::filesystem::path File() const { return dir.Path() / "GestureDatabase.json"; }

    // A point of the drawing surface, from its lower left corner, in scene coordinates.
    base::Vec2 OnSurface(base::Vec2 local) const {
        return board->lineRenderer->LocalToScene(local - board->lineRenderer->Size() / 2);
    }
    // Draws with the mouse through the given surface points.
    void Draw(std::span<const base::Vec2> surfacePoints) {
        std::vector<base::Vec2> path;
        for (const base::Vec2 p : surfacePoints) {
            path.push_back(OnSurface(p));
        }
        driver.DragPath(path);
        driver.Step();
    }
    void TapToggle() {
        engine::Node* trigger = driver.Find("modeToggle")->FindRecursive("trigger");
        ASSERT_NE(trigger, nullptr);
        ASSERT_TRUE(driver.TapAt(trigger->LocalToScene({0, 0})));
        driver.Step();
    }
};

// A hook: down the middle, then a curl up to the left.
std::vector<base::Vec2> Hook() {
    std::vector<base::Vec2> points;
    for (int i = 0; i <= 20; ++i) {
        points.push_back({300, 520 - 18.0f * static_cast<float>(i)});
    }
    for (int i = 1; i <= 12; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 12;
        points.push_back({300 - 60 + 60 * std::cos(a), 160 - 60 * std::sin(a)});
    }
    return points;
}

TEST(GestureWriterBoardTest, RecordedShapeIsSavedAndRecognised) {
    BoardFixture f;
    ASSERT_NE(f.board, nullptr);
    EXPECT_EQ(f.board->CurrentMode(), GestureWriterBoard::Mode::Recording);
    EXPECT_EQ(f.driver.Read("modeTxt"), "录制模式");

    ASSERT_TRUE(f.driver.Tap("inpGestureName"));
    ASSERT_TRUE(f.driver.Type("hook"));
    f.Draw(Hook());
    EXPECT_EQ(f.driver.Read("recordResult"), "等待绘制...");
    EXPECT_GT(f.board->CurrentStroke().size(), 20u);
    ASSERT_TRUE(f.driver.Tap("btnRecord"));
    f.driver.Step();
    EXPECT_EQ(f.driver.Read("recordResult"), "已录制 [hook]");
    ASSERT_EQ(f.database->gestures.size(), 1u);
    EXPECT_EQ(f.board->TrainingSet().size(), 1u);

    ASSERT_TRUE(f.driver.Tap("btnSave"));
    f.driver.Step();
    auto saved = GestureDatabase::LoadFile(f.File());
    ASSERT_TRUE(saved) << saved.error();
    ASSERT_EQ(saved->gestures.size(), 1u);
    EXPECT_EQ(saved->gestures[0].name, "hook");
    EXPECT_EQ(saved->gestures[0].points, f.database->gestures[0].points);
    // The saved file alone is enough for a fresh recognizer to name the shape.
    {
        const auto fromFile = BuildTrainingSet(*saved);
        ASSERT_EQ(fromFile.size(), 1u);
        std::vector<GestureRecognition::Point> drawn;
        for (const base::Vec2 p : Hook()) {
            drawn.push_back({p.x * 0.8f + 40, p.y * 0.8f - 20, 0});
        }
        const auto result = GestureRecognition::PointCloudRecognizer::Classify(
            GestureRecognition::Gesture(drawn), fromFile);
        EXPECT_EQ(result.GestureClass, "hook");
        EXPECT_GE(result.Score, 0.9f);
    }

    f.TapToggle();
    EXPECT_EQ(f.board->CurrentMode(), GestureWriterBoard::Mode::Recognizing);
    EXPECT_EQ(f.driver.Read("modeTxt"), "辨认模式");
    // A slightly larger, shifted hook names the new gesture with a score near 1.
    auto again = Hook();
    for (auto& p : again) {
        p = (p - base::Vec2{300, 300}) * 1.1f + base::Vec2{310, 290};
    }
    f.Draw(again);
    const std::string shown = f.driver.Read("recognizeResult");
    ASSERT_THAT(shown, HasSubstr("Matched: hook, Score: "));
    EXPECT_GE(std::stof(shown.substr(shown.rfind(' ') + 1)), 0.9f) << shown;
}

TEST(GestureWriterBoardTest, RecordingRefusesWhatCannotBeATemplate) {
    const std::vector<base::Vec2> five{{100, 100}, {150, 100}, {200, 100}, {250, 100}, {300, 100}};
    const struct {
        const char* what;
        bool withDatabase;
        std::string name;
        std::size_t points;
        const char* feedback;
    } cases[] = {
        {"no database", false, "line", 5, "错误: 无数据库"},
        {"empty name", true, "", 5, "错误: 名字为空"},
        {"four points", true, "line", 4, "错误: 无绘制数据"},
        {"five points", true, "line", 5, "已录制 [line]"},
    };
    for (const auto& c : cases) {
        BoardFixture f;
        ASSERT_NE(f.board, nullptr);
        if (!c.withDatabase) {
            f.board->SetDatabase(nullptr, {});
        }
        f.board->inpGestureName->SetText(c.name);
        f.Draw(std::span(five).first(c.points));
        f.board->Record();
        EXPECT_EQ(f.driver.Read("recordResult"), c.feedback) << c.what;
        EXPECT_EQ(f.database->gestures.size(), std::string(c.feedback).starts_with("已") ? 1u : 0u)
            << c.what;
    }
}

TEST(GestureWriterBoardTest, RecognizingNeedsTemplatesAndALongEnoughStroke) {
    BoardFixture f;
    ASSERT_NE(f.board, nullptr);
    f.TapToggle();
    const std::vector<base::Vec2> vee{{100, 500}, {200, 300}, {300, 100}, {400, 300}, {500, 500}};
    f.Draw(vee);
    EXPECT_EQ(f.driver.Read("recognizeResult"), "Database is empty!");

    // A tap's worth of points is not a template: the database keeps it, the set does not.
    f.database->gestures.push_back({"dot", {{5, 5}, {5, 5}}});
    f.database->gestures.push_back({"vee", vee});
    f.board->LoadTrainingSet();
    ASSERT_EQ(f.board->TrainingSet().size(), 1u);
    f.Draw(std::span(vee).first(4));
    EXPECT_EQ(f.driver.Read("recognizeResult"), "Stroke too short.");
    f.Draw(vee);
    EXPECT_EQ(f.driver.Read("recognizeResult"), "Matched: vee, Score: 1.00");

    // Switching back clears the board and the feedback of the recording mode.
    f.board->recordResult->SetPlainText("old");
    f.TapToggle();
    EXPECT_EQ(f.board->CurrentMode(), GestureWriterBoard::Mode::Recording);
    EXPECT_EQ(f.driver.Read("recordResult"), "");
    EXPECT_TRUE(f.board->CurrentStroke().empty());
}

// The line shows the raw points up to two and a corner-cut copy beyond; the stroke stays raw, and
// a point that is not a number never reaches either.
TEST(GestureWriterBoardTest, TheLineIsCornerCutButTheStrokeKeepsItsRawPoints) {
    BoardFixture f;
    ASSERT_NE(f.board, nullptr);
    const engine::Polyline line = engine::Polyline::Of(*f.board->lineRenderer);
    ASSERT_TRUE(line.IsValid());
    const std::vector<base::Vec2> raw{{100, 100}, {200, 100}, {200, 200}, {300, 200}};
    f.board->Press(f.OnSurface(raw[0]));
    f.board->Drag(f.OnSurface(raw[1]));
    EXPECT_EQ(line.PointCount(), 2);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    f.board->Drag({nan, nan});
    f.board->Drag({inf, 300});
    EXPECT_EQ(f.board->CurrentStroke().size(), 2u);
    f.board->Drag(f.OnSurface(raw[2]));
    EXPECT_EQ(line.PointCount(), 6);  // first, two per pair, last
    f.board->Drag(f.OnSurface(raw[3]));
    EXPECT_EQ(line.PointCount(), 8);
    ASSERT_EQ(f.board->CurrentStroke().size(), raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        EXPECT_NEAR(f.board->CurrentStroke()[i].x, raw[i].x, 1e-3f) << i;
        EXPECT_NEAR(f.board->CurrentStroke()[i].y, raw[i].y, 1e-3f) << i;
    }
}

}  // namespace
