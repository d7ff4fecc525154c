// A helper program for the figures of whole programs. It prints "probe NAME VALUE" lines.
//   --empty-window WxH  an empty Qt Quick window: "probe frame" at its first frame, then its
//                       peak resident memory
//   --screens DIR       the editor build's game on DIR: every screen opened and drawn once after
//                       it reaches Playing, then the peak resident memory
//   --minimised DIR     the same game: the processor time it takes per second while shown and
//                       while minimised, and the frames it steps while minimised
//   --soak DIR          the game on DIR played for eight game hours: resident memory after ten
//                       minutes and at the end

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/game_main.h"
#include "engine/app/app.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/platform/platform_editor_adapter.h"
#include "perf_screens.h"
#include "perf_support.h"

namespace {

void Print(const char* name, double value) {
    std::printf("probe %s %.6g\n", name, value);
    std::fflush(stdout);
}

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int EmptyWindow(int argc, char** argv, const std::string& size) {
    int width = 0;
    int height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "--empty-window: expected WIDTHxHEIGHT\n");
        return 2;
    }
    engine::Application app(argc, argv, false);
    // A Qt Quick window as a program of its own makes it: a QML engine and an empty root item.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArrayLiteral("import QtQuick\nItem {}"), QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    QQuickWindow window;
    window.resize(width, height);
    if (root) {
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
    }
    bool first = true;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (!first) {
            return;
        }
        first = false;
        Print("frame", 1);
        Print("peak_kb", perf::PeakResidentKb());
        QTimer::singleShot(0, [] { QGuiApplication::quit(); });
    });
    window.show();
    return QGuiApplication::exec();
}

// Counts the scene's steps.
class FrameCounter : public engine::Component {
public:
    int frames = 0;

protected:
    void OnFrame(double /*dt*/) override { ++frames; }
};

bool IsPlaying() {
    auto* game = Tolvo::Game::Instance();
    return game && game->CurrentGameState() == Tolvo::GameState::Playing;
}

void StepFrames(engine::Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) {
        scene.Step(1.0 / 60);
    }
}

void Quit(engine::Scene& scene) {
    scene.NotifyQuit();
    QGuiApplication::quit();
}

// Runs the editor build's game on the folder; `onPlaying` runs from the event loop (between two
// frames) once the game is playing.
int RunEditorGame(const std::string& folder,
                  std::function<void(engine::Scene&, std::shared_ptr<QTimer>)> onPlaying) {
    std::string name = "moxian-bench-probe";
    std::string flag = "--data-dir";
    std::string dir = folder;
    std::vector<char*> args{name.data(), flag.data(), dir.data(), nullptr};
    int argc = 3;
    return RunGameProgram(argc, args.data(), Tolvo::EditorPlatformBuild(), {},
                          [onPlaying](engine::Scene& scene, const std::filesystem::path&) {
                              auto poll = std::make_shared<QTimer>();
                              poll->setInterval(50);
                              QObject::connect(poll.get(), &QTimer::timeout,
                                               [&scene, onPlaying, weak = std::weak_ptr(poll)] {
                                                   auto timer = weak.lock();
                                                   if (!timer || !IsPlaying()) {
                                                       return;
                                                   }
                                                   timer->stop();
                                                   perf::CloseLaunchPopups(
                                                       scene, [&scene] { StepFrames(scene, 30); });
                                                   onPlaying(scene, timer);
                                               });
                              poll->start();
                              return std::static_pointer_cast<void>(poll);
                          });
}

int Screens(const std::string& folder) {
    return RunEditorGame(folder, [](engine::Scene& scene, const std::shared_ptr<QTimer>&) {
        const auto openings = perf::OpenEveryScreen(
            scene,
            [&scene] {
                scene.Step(1.0 / 60);
                scene.Layout();
                scene.Grab();
            },
            [&scene] { StepFrames(scene, 30); });
        Print("screens", static_cast<double>(openings.size()));
        Print("peak_kb", perf::PeakResidentKb());
        Quit(scene);
    });
}

int Minimised(const std::string& folder) {
    return RunEditorGame(folder, [](engine::Scene& scene, const std::shared_ptr<QTimer>& timer) {
        auto& counter = scene.CreateNode("frame_counter").AddComponent<FrameCounter>();
        struct Mark {
            double cpu;
            int frames;
        };
        auto marks = std::make_shared<std::vector<Mark>>();
        auto mark = [&counter, marks] { marks->push_back({ProcessCpuSeconds(), counter.frames}); };
        constexpr int kSettleMs = 2000;
        constexpr int kSpanMs = 3000;
        // Shown: settle, then measure a span; minimised: settle, then measure a span.
        QTimer::singleShot(kSettleMs, timer.get(), mark);
        QTimer::singleShot(kSettleMs + kSpanMs, timer.get(), [&scene, mark] {
            mark();
            scene.Window().setWindowStates(Qt::WindowMinimized);
        });
        QTimer::singleShot(2 * kSettleMs + kSpanMs, timer.get(), mark);
        QTimer::singleShot(2 * kSettleMs + 2 * kSpanMs, timer.get(), [&scene, mark, marks] {
            mark();
            const auto& m = *marks;
            const double span = kSpanMs / 1000.0;
            Print("visible_cpu", (m[1].cpu - m[0].cpu) / span);
            Print("visible_frames", m[1].frames - m[0].frames);
            Print("minimised_cpu", (m[3].cpu - m[2].cpu) / span);
            Print("minimised_frames", m[3].frames - m[2].frames);
            scene.Window().setWindowStates(Qt::WindowNoState);
            Quit(scene);
        });
    });
}

int Soak(const std::string& folder) {
    perf::LateGame late(folder);
    if (!late) {
        return 1;
    }
    // Coarse steps, the longest a frame may count for, keep eight hours short.
    constexpr double kStep = 0.25;
    constexpr int kTenMinutes = static_cast<int>(600 / kStep);
    constexpr int kEightHours = static_cast<int>(8 * 3600 / kStep);
    auto& driver = late.Driver();
    for (int i = 0; i < kTenMinutes; ++i) {
        driver.Step(kStep);
    }
    Print("rss_kb_10min", perf::ResidentKb());
    for (int i = kTenMinutes; i < kEightHours; ++i) {
        driver.Step(kStep);
    }
    Print("rss_kb_8h", perf::ResidentKb());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const std::string value = argc > 2 ? argv[2] : "";
    if (mode == "--empty-window") {
        return EmptyWindow(argc, argv, value);
    }
    if (value.empty()) {
        std::fprintf(stderr,
                     "usage: moxian-bench-probe --empty-window WxH | --screens DIR | "
                     "--minimised DIR | --soak DIR\n");
        return 2;
    }
    if (mode == "--screens") {
        return Screens(value);
    }
    if (mode == "--minimised") {
        return Minimised(value);
    }
    if (mode == "--soak") {
        return Soak(value);
    }
    std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
    return 2;
}
