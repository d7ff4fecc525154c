#pragma once
// The designers' board for making gesture templates. Recording: a drawn stroke is kept under a
// typed name in the database. Recognizing: a drawn stroke is classified against the database and
// the best match and its score are shown, to try templates out. Nothing in the game refers to it;
// it runs on a scene of its own, whose host decides where the database is kept. Its texts are
// fixed, not text keys.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/signal.h"
#include "engine/render/polyline.h"
#include "engine/ui/view.h"
#include "game/minigame/gesture/gesture_database.h"
#include "game/minigame/gesture/gesture_recognizer.h"

namespace engine {
class Scene;
class Label;
class InputField;
class PointerTarget;
struct PointerEvent;
}  // namespace engine

namespace Tolvo {

class UIButton;
class UIToggle;

class GestureWriterBoard : public engine::View {
public:
    enum class Mode { Recording = 0, Recognizing = 1 };

    engine::Node* lineRenderer = nullptr;
    engine::PointerTarget* drawSurface = nullptr;
    UIToggle* modeToggle = nullptr;
    engine::Label* modeTxt = nullptr;
    UIButton* btnClear = nullptr;
    engine::Node* recordRoot = nullptr;
    UIButton* btnRecord = nullptr;
    engine::InputField* inpGestureName = nullptr;
    engine::Label* recordResult = nullptr;
    engine::Node* recognizeRoot = nullptr;
    engine::Label* recognizeResult = nullptr;
    // Keeping the database is the host's: the save button shows only when it offers a way.
    UIButton* btnSave = nullptr;
    engine::Label* saveResult = nullptr;

    float minPointDistance = 10;           // UI units between recorded points
    float recognizeScoreThreshold = 0.8f;  // kept for the designers; the board shows every score

    // The database being edited and matched against; none: recording reports it.
    std::shared_ptr<GestureDatabase> database;
    // Stores the database; answers an error text, empty on success.
    std::function<std::string(const GestureDatabase&)> saveDatabase;

    // Builds the board from its template at the top of the scene.
    static GestureWriterBoard* Create(engine::Scene& scene);
    // Hands the board the database to edit and the host's way of keeping it (none: no save).
    void SetDatabase(std::shared_ptr<GestureDatabase> edited,
                     std::function<std::string(const GestureDatabase&)> save);

    Mode CurrentMode() const { return currentMode; }
    const std::vector<base::Vec2>& CurrentStroke() const { return currentStroke; }
    const std::vector<GestureRecognition::Gesture>& TrainingSet() const { return trainingSet; }

    void SetMode(bool recording);
    void Clear();
    void Record();
    void Save();
    // A stroke from the surface, in scene coordinates: press, drags and release.
    void Press(base::Vec2 scenePoint);
    void Drag(base::Vec2 scenePoint);
    void Release();
    // Rebuilds the template set from the database, as the game does.
    void LoadTrainingSet();

protected:
    void Bind(engine::Binder& binder) override;
    void OnBound() override;

private:
    void AddPoint(base::Vec2 scenePoint);
    void RedrawLine();
    void Recognize();
    void ShowRecordFeedback(std::string_view text, base::Color color);

    std::vector<base::Vec2> currentStroke;
    std::vector<GestureRecognition::Gesture> trainingSet;
    Mode currentMode = Mode::Recording;
    engine::Polyline mLine;
    std::vector<base::ScopedConnection> mConnections;
};

}  // namespace Tolvo
