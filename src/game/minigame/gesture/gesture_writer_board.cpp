/*
 * Turns pointer input into a stroke and either stores it as a named template or classifies it
 * against the stored ones. Press, Drag and Release pass points to AddPoint, which filters them and
 * redraws the line. In recognizing mode Release classifies the stroke at once; in recording mode
 * the stroke stays until Record takes it. The training set is derived from the database, so a
 * change to the database has to be followed by LoadTrainingSet, as Record and SetDatabase do.
 */
#include "game/minigame/gesture/gesture_writer_board.h"

#include <cmath>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_toggle.h"

namespace Tolvo {

namespace {

// Red marks errors and the recording mode, green marks success and the recognizing mode, grey a
// message that waits for input.
constexpr base::Color kRed{1, 0, 0, 1};
constexpr base::Color kGreen{0, 1, 0, 1};
constexpr base::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Strokes of this many points or fewer are too short to record or recognise.
constexpr std::size_t kShortStroke = 4;

float Distance(base::Vec2 a, base::Vec2 b) {
    const base::Vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

}  // namespace

void GestureWriterBoard::Bind(engine::Binder& b) {
    b.Required(lineRenderer, "lineRenderer");
    b.Required(drawSurface, "drawSurface");
    b.Required(modeToggle, "modeToggle");
    b.Required(modeTxt, "modeTxt");
    b.Required(btnClear, "btnClear");
    b.Required(recordRoot, "recordRoot");
    b.Required(btnRecord, "btnRecord");
    b.Optional(inpGestureName, "inpGestureName");
    b.Required(recordResult, "recordResult");
    b.Required(recognizeRoot, "recognizeRoot");
    b.Required(recognizeResult, "recognizeResult");
    b.Optional(btnSave, "btnSave");
    b.Optional(saveResult, "saveResult");
}

void GestureWriterBoard::OnBound() {
    mLine = engine::Polyline::Of(*lineRenderer);
    // The toggle and button callbacks hold the board weakly: they neither keep it alive nor reach
    // it once it is gone.
    const auto weak = WeakAs<GestureWriterBoard>();
    modeToggle->OnValueChanged = [weak](bool on) {
        if (const auto self = weak.lock()) {
            self->SetMode(on);
        }
    };
    // The board opens recording, its switch on.
    modeToggle->TurnOn();
    btnRecord->AddCallback([weak] {
        if (const auto self = weak.lock()) {
            self->Record();
        }
    });
    btnClear->AddCallback([weak] {
        if (const auto self = weak.lock()) {
            self->Clear();
        }
    });
    if (btnSave != nullptr) {
        btnSave->GetNode().SetActive(static_cast<bool>(saveDatabase));
        btnSave->AddCallback([weak] {
            if (const auto self = weak.lock()) {
                self->Save();
            }
        });
    }
    // These handlers capture the bare pointer, so they must not outlive the board; keeping the
    // connections in a member ties them to its lifetime.
    mConnections.emplace_back(drawSurface->onDown.Connect(
        [this](const engine::PointerEvent& event) { Press(event.position); }));
    mConnections.emplace_back(drawSurface->onDrag.Connect(
        [this](const engine::PointerEvent& event) { Drag(event.position); }));
    mConnections.emplace_back(
        drawSurface->onUp.Connect([this](const engine::PointerEvent&) { Release(); }));
    LoadTrainingSet();
    // Applies the mode from the switch's real state, so panels, texts and colours agree with it
    // whether or not TurnOn raised a change.
    SetMode(modeToggle->On());
}

// Answers null when the template cannot be instantiated or the board's bindings did not succeed.
// The caller does not own the returned pointer; the component belongs to its node.
GestureWriterBoard* GestureWriterBoard::Create(engine::Scene& scene) {
    engine::Node* root = scene.Instantiate("minigame/GestureWriterBoard");
    if (root == nullptr) {
        return nullptr;
    }
    auto& board = root->AddComponent<GestureWriterBoard>();
    return board.Bound() ? &board : nullptr;
}

void GestureWriterBoard::SetDatabase(std::shared_ptr<GestureDatabase> edited,
                                     std::function<std::string(const GestureDatabase&)> save) {
    database = std::move(edited);
    saveDatabase = std::move(save);
    if (btnSave != nullptr) {
        btnSave->GetNode().SetActive(static_cast<bool>(saveDatabase));
    }
    if (saveResult != nullptr) {
        saveResult->SetPlainText("");
    }
    // Reads the database member, so it has to come after the assignment above. Clear then drops a
    // stroke drawn under the previous database.
    LoadTrainingSet();
    Clear();
}

void GestureWriterBoard::LoadTrainingSet() {
    trainingSet =
        database ? BuildTrainingSet(*database) : std::vector<GestureRecognition::Gesture>{};
}

void GestureWriterBoard::SetMode(bool recording) {
    // Set before Clear runs below, because Clear picks the message label by the current mode.
    // Clearing also keeps a stroke from being carried into the other mode.
    currentMode = recording ? Mode::Recording : Mode::Recognizing;
    recordRoot->SetActive(recording);
    recognizeRoot->SetActive(!recording);
    modeTxt->SetPlainText(recording ? "录制模式" : "辨认模式");
    // The board runs without the game's texts, so the switch's knob gets a fixed word.
    if (const auto knob = modeToggle->handleText.lock()) {
        knob->SetPlainText(recording ? "录" : "辨");
    }
    modeTxt->SetColor(recording ? kRed : kGreen);
    Clear();
}

void GestureWriterBoard::Clear() {
    currentStroke.clear();
    mLine.ClearPoints();
    (currentMode == Mode::Recording ? recordResult : recognizeResult)->SetPlainText("");
}

void GestureWriterBoard::Press(base::Vec2 scenePoint) {
    // A new press discards the previous stroke, so a template is one unbroken line from press to
    // release.
    currentStroke.clear();
    mLine.ClearPoints();
    if (currentMode == Mode::Recording) {
        ShowRecordFeedback("等待绘制...", kGrey);
    } else {
        recognizeResult->SetPlainText("");
    }
    AddPoint(scenePoint);
}

void GestureWriterBoard::Drag(base::Vec2 scenePoint) {
    AddPoint(scenePoint);
}

void GestureWriterBoard::Release() {
    if (currentMode == Mode::Recognizing) {
        Recognize();
    }
}

// Points are kept in the line's own coordinates, y up from its lower left corner, so templates
// and strokes share one surface.
void GestureWriterBoard::AddPoint(base::Vec2 scenePoint) {
    // Adding half the size moves the origin from the centre to the lower left corner: on a 400 by
    // 300 surface, (0, 0) becomes (200, 150).
    const base::Vec2 local = lineRenderer->SceneToLocal(scenePoint) + lineRenderer->Size() / 2;
    // A point off every scale (a broken pointer reading) would spoil the whole recorded shape.
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
        return;
    }
    // Measured from the last kept point, not the last reading, so a slow drag still adds up: with
    // a minimum of 10, readings at x 0, 4, 8 and 12 keep 0 and 12.
    if (!currentStroke.empty() && Distance(currentStroke.back(), local) < minPointDistance) {
        return;
    }
    currentStroke.push_back(local);
    RedrawLine();
}

// The line shows the stroke smoothed by one pass of corner cutting once it has a corner to cut;
// the stroke itself keeps the raw points.
void GestureWriterBoard::RedrawLine() {
    if (currentStroke.size() <= 2) {
        mLine.SetPoints(currentStroke);
        return;
    }
    std::vector<base::Vec2> smooth;
    // Both ends plus two points for each of the n - 1 segments make 2n. The corner (0,0), (100,0),
    // (100,100) becomes (0,0), (25,0), (75,0), (100,25), (100,75), (100,100): six points from
    // three.
    smooth.reserve(currentStroke.size() * 2);
    smooth.push_back(currentStroke.front());
    for (std::size_t i = 0; i + 1 < currentStroke.size(); ++i) {
        const base::Vec2 a = currentStroke[i];
        const base::Vec2 b = currentStroke[i + 1];
        smooth.push_back(a + (b - a) * 0.25f);
        smooth.push_back(a + (b - a) * 0.75f);
    }
    smooth.push_back(currentStroke.back());
    mLine.SetPoints(smooth);
}

void GestureWriterBoard::Recognize() {
    if (trainingSet.empty()) {
        recognizeResult->SetPlainText("Database is empty!");
        return;
    }
    // Five points are the least that pass; at the default spacing of 10 that is a path of at least
    // 40 units.
    if (currentStroke.size() <= kShortStroke || !HasExtent(currentStroke)) {
        recognizeResult->SetPlainText("Stroke too short.");
        return;
    }
    const auto result = GestureRecognition::PointCloudRecognizer::Classify(
        MakeCandidate(currentStroke), trainingSet);
    // The result is set as rich text, so the name is escaped; otherwise a name containing tags
    // would be read as markup.
    const std::string text =
        base::Format("Matched: <color=yellow>{0}</color>, Score: {1:F2}",
                     engine::EscapeRichText(result.GestureClass), result.Score);
    base::LogInfo("{}", text);
    recognizeResult->SetText(text);
}

void GestureWriterBoard::Record() {
    // The checks run in order and the first that fails shows its message and leaves the database
    // unchanged.
    if (!database) {
        ShowRecordFeedback("错误: 无数据库", kRed);
        base::LogError("No database assigned!");
        return;
    }
    const std::string name = inpGestureName != nullptr ? inpGestureName->Text() : "NewGesture";
    if (name.empty()) {
        ShowRecordFeedback("错误: 名字为空", kRed);
        return;
    }
    if (currentStroke.size() <= kShortStroke) {
        ShowRecordFeedback("错误: 无绘制数据", kRed);
        return;
    }
    // Entries are appended, so one name can have several templates. The stroke is copied and not
    // cleared: a second click stores it again.
    database->gestures.push_back({name, currentStroke});
    LoadTrainingSet();
    base::LogInfo("Recorded gesture: {}. Total entries: {}", name, database->gestures.size());
    ShowRecordFeedback("已录制 [" + name + "]", kGreen);
}

void GestureWriterBoard::Save() {
    if (!database || !saveDatabase || saveResult == nullptr) {
        return;
    }
    // An empty string means success; other text is the reason, which is both logged and shown.
    const std::string error = saveDatabase(*database);
    if (error.empty()) {
        saveResult->SetPlainText(
            base::Format("已保存 {0} 条 · Saved {0} entries", database->gestures.size()));
        saveResult->SetColor(kGreen);
    } else {
        base::LogError("Saving the gesture database failed: {}", error);
        saveResult->SetPlainText("保存失败 · Save failed: " + error);
        saveResult->SetColor(kRed);
    }
}

void GestureWriterBoard::ShowRecordFeedback(std::string_view text, base::Color color) {
    recordResult->SetPlainText(text);
    recordResult->SetColor(color);
}

}  // namespace Tolvo
