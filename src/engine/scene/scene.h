#pragma once
// The scene: the node tree drawn in one window, the frame loop that drives it, and the services a
// scene is handed (clock, random seed, data folder). Step(dt) is the one deterministic step:
// components, routines, tweens and particles all advance from it, so a test plays hours in
// seconds. Two scenes can live one after another in one process.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/math.h"
#include "base/random.h"
#include "base/scheduler.h"
#include "base/signal.h"
#include "engine/scene/node.h"

class QQuickWindow;
namespace engine {
class HttpClient;
class HttpTransport;
class TweenRunner;
class AudioSystem;
class AudioClipLoader;
class PreferenceStore;
}  // namespace engine
class QQmlEngine;
class QImage;

namespace engine {

struct SceneOptions {
    const base::Clock* clock = nullptr;  // required; outlives the scene
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    base::Vec2 designSize{700, 1500};
    bool showWindow = false;   // a window on screen, or an offscreen one for tests and pictures
    bool silentAudio = false;  // never open a sound device
    std::string title = "Moxian";
    // The player's preferences; opened in dataDir on first use when not handed in.
    PreferenceStore* preferences = nullptr;
    // Makes the transport behind Http(); the network of the device when empty.
    std::function<std::unique_ptr<HttpTransport>()> makeTransport;
};

// Where a frame hook runs within Step.
enum class FramePhase {
    BeforeComponents,  // services that deliver answers (network, queues)
    AfterComponents,   // tweens, animators, particles
    EndOfFrame,        // after the late frame, before destruction
};

class Scene {
public:
    explicit Scene(SceneOptions options);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The newest scene alive on this thread.
    static Scene* Current();

    Node& Root() { return *mRoot; }
    const SceneOptions& Options() const { return mOptions; }
    const base::Clock& Clock() const { return *mOptions.clock; }
    base::Scheduler& Scheduler() { return mScheduler; }
    // The engine's random source, seeded from the options so a replay draws the same numbers.
    base::Random& Random() { return mRandom; }
    // The scene's tweens, stepped after the components each frame.
    TweenRunner& Tweens() { return *mTweens; }
    // The preference store of the data folder.
    PreferenceStore& Preferences();
    // The sound output, opened on first use and stepped at the end of each frame, and the clips
    // compiled in under audio/.
    AudioSystem& Audio();
    AudioClipLoader& Clips();
    // The scene's HTTP client; its answers are delivered at the start of each step.
    HttpClient& Http();

    // Nodes.
    Node& CreateNode(std::string name, Node* parent = nullptr);
    // Builds a node tree from the template resource "scenes/<name>.qml"; nullptr (and an error
    // in the log) when the template is missing or broken.
    Node* Instantiate(std::string_view templateName, Node* parent = nullptr);
    // Gives a template name QML source text of its own, in place of the compiled-in file; for
    // tests and tools.
    void RegisterTemplateSource(std::string_view templateName, std::string_view qml);
    // Builds a node tree from QML source text; for tests and tools.
    Node* InstantiateSource(std::string_view qml, std::string_view label, Node* parent = nullptr);
    // Builds a node tree from a QML component (QQmlComponent) declared in a template.
    Node* BuildFrom(void* qmlComponent, std::string_view label, Node* parent);
    // A copy of a node tree: templates are built anew and take the copied nodes' state; components
    // that know how to copy themselves come along.
    Node* Clone(const Node& original, Node* parent = nullptr);
    // The node that draws through an item, if any.
    Node* NodeOf(const void* item) const;

    // Frame loop.
    void Step(double realDt);
    double TimeScale() const { return mTimeScale; }
    void SetTimeScale(double scale) { mTimeScale = scale < 0 ? 0 : scale; }
    int TargetFrameRate() const { return mTargetFrameRate; }
    void SetTargetFrameRate(int fps) { mTargetFrameRate = fps; }
    std::int64_t FrameCount() const { return mFrame; }
    double Time() const { return mScheduler.ScaledTime(); }
    double RealTime() const { return mScheduler.RealTime(); }
    double DeltaTime() const { return mLastScaledDt; }
    double UnscaledDeltaTime() const { return mLastRealDt; }
    base::Connection AddFrameHook(FramePhase phase, std::function<void(double, double)> hook);

    // Application notices. Hidden means the loop is suspended (minimised): only then does the
    // game count time as away.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    bool QuitRequested() const { return mQuitRequested; }
    base::Signal<bool> onPause;
    base::Signal<bool> onFocus;
    base::Signal<> onQuit;

    // Pointer focus for text input.
    Node* FocusedNode() const;

    // Lays out what changed, as drawing a frame would; input in tests needs the same positions.
    void Layout();

    // Window and pictures.
    QQuickWindow& Window() { return *mWindow; }
    QQmlEngine& QmlEngine() { return *mQml; }
    QImage Grab();
    bool SavePicture(const std::filesystem::path& file);
    base::Vec2 DesignSize() const { return mOptions.designSize; }
    // Window pixels to scene coordinates (design canvas, y up) and back.
    base::Vec2 WindowToScene(base::Vec2 windowPoint) const;
    base::Vec2 SceneToWindow(base::Vec2 scenePoint) const;
    QQuickItem* CanvasItem() const;

private:
    friend class Node;
    friend class Component;
    struct Impl;

    Node& Wrap(QQuickItem* item, Node* parent, bool owned);
    void WrapChildren(Node& node);
    void RegisterComponent(const std::shared_ptr<Component>& component);
    void QueueStart(Component& component);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void ForgetItem(const void* item);
    void RunPendingStarts();
    void RunComponents(bool late, double dt);
    void DestroyPending();
    void DestroyNow(Node& node);
    void FitCanvas();
    void Broadcast(const std::function<void(Component&)>& call);

    SceneOptions mOptions;
    base::Scheduler mScheduler;
    base::Random mRandom;
    std::unique_ptr<Impl> mImpl;
    std::unique_ptr<PreferenceStore> mOwnedPreferences;
    std::unique_ptr<TweenRunner> mTweens;
    std::unique_ptr<AudioSystem> mAudio;
    std::unique_ptr<AudioClipLoader> mClips;
    std::unique_ptr<HttpClient> mHttp;
    std::unique_ptr<QQmlEngine> mQml;
    std::unique_ptr<QQuickWindow> mWindow;
    std::shared_ptr<Node> mRoot;
    std::shared_ptr<Node> mPendingDetached;  // a node just built, not yet in the tree
    std::vector<std::weak_ptr<Component>> mComponents;
    std::vector<std::weak_ptr<Component>> mPendingStart;
    std::vector<NodeRef> mPendingDestroyNodes;
    std::vector<std::weak_ptr<Component>> mPendingDestroyComponents;
    base::Signal<double, double> mHooks[3];
    double mTimeScale = 1;
    int mTargetFrameRate = 60;
    std::int64_t mFrame = 0;
    double mLastScaledDt = 0;
    double mLastRealDt = 0;
    bool mQuitRequested = false;
    bool mStepping = false;
    Scene* mPrevious = nullptr;
};

}  // namespace engine
