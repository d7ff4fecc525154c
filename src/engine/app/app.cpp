#include "engine/app/app.h"

#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "base/log.h"
#include "engine/app/game_font.h"
#include "engine/app/restart.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

int gSignalPipe[2] = {-1, -1};

void OnTerminate(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(gSignalPipe[1], &byte, 1);
}

// Pictures and their layers are large and come and go with the screens. Past this size each one
// takes a mapping of its own, which returns its memory when it goes; the allocator would
// otherwise move the bound up after the first large free and leave such holes in the heap, which
// keep the resident size near its highest.
constexpr int kOwnMappingBytes = 128 * 1024;

}  // namespace

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "moxian";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "moxian";
    }
    return std::filesystem::current_path() / "moxian-data";
}

std::optional<AppOptions> ParseAppOptions(int argc, char** argv, const std::string& description,
                                          int& exitCode, const std::function<void(void*)>& extra) {
    CLI::App cli(description);
    AppOptions options;
    std::string dataDir;
    cli.add_option("--data-dir", dataDir,
                   "folder for saves and caches (default: " + DefaultDataDir().string() + ")");
    cli.add_option("--quit-after-frames", options.quitAfterFrames,
                   "quit as if the window were closed after this many frames (0: never)")
        ->check(CLI::NonNegativeNumber);
    if (extra) {
        extra(&cli);
    }
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        exitCode = cli.exit(error);
        return std::nullopt;
    }
    options.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create the data folder %s: %s\n",
                     options.dataDir.string().c_str(), ec.message().c_str());
        exitCode = 1;
        return std::nullopt;
    }
    exitCode = 0;
    return options;
}

bool CheckDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) {
        return true;
    }
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x11 && *x11) || (wayland && *wayland)) {
        return true;
    }
    std::fprintf(stderr,
                 "No display: neither DISPLAY nor WAYLAND_DISPLAY is set, so no window can open.\n"
                 "Run it on a desktop, or under Xvfb (xvfb-run), or look at the screens with "
                 "./dev shots DIR.\n");
    return false;
}

struct Application::Impl {
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QSocketNotifier> terminate;
};

Application::Application(int& argc, char** argv, bool headless) : mImpl(std::make_unique<Impl>()) {
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    // All on the main thread: the threaded loop crashes on a grab before the window shows.
    setenv("QSG_RENDER_LOOP", "basic", 1);
    if (headless) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        setenv("QT_QUICK_BACKEND", "software", 0);
    }
    mImpl->app = std::make_unique<QGuiApplication>(argc, argv);
    QGuiApplication::setApplicationName("moxian");
    UseGameFont();
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) == 0) {
        mImpl->terminate = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
        struct sigaction action {};
        action.sa_handler = OnTerminate;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGINT, &action, nullptr);
    }
}

Application::~Application() {
    mImpl->terminate.reset();
    mImpl->app.reset();
}

int Application::Run(Scene& scene) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    bool suspended = false;
    QTimer frame;
    frame.setTimerType(Qt::PreciseTimer);
    const auto interval = [&scene] {
        return std::max(1, 1000 / std::max(1, scene.TargetFrameRate()));
    };
    frame.setInterval(interval());
    int frames = 0;
    QObject::connect(&frame, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        // A long stall (a debugger, a slow disk) counts as one short frame, not a leap.
        const double dt = std::min(0.25, static_cast<double>(now - last) / 1e9);
        last = now;
        scene.Step(dt);
        scene.Window().update();
        if (frame.interval() != interval()) {
            frame.setInterval(interval());
        }
        if (RestartRequested()) {
            // Nothing more runs in this image: no further frame, no quit notice.
            frame.stop();
            QGuiApplication::quit();
        } else if (scene.QuitRequested()) {
            QGuiApplication::quit();
        } else if (mQuitAfterFrames > 0 && ++frames >= mQuitAfterFrames) {
            base::LogInfo("[App] quitting after {} frames", frames);
            scene.NotifyQuit();
            QGuiApplication::quit();
        }
    });
    auto& window = scene.Window();
    QObject::connect(&window, &QWindow::visibilityChanged, [&](QWindow::Visibility visibility) {
        // Only a minimised window suspends the loop; a window being closed is a quit, and a
        // window that merely lost focus keeps playing, so no time counts as away twice.
        const bool hidden = visibility == QWindow::Minimized;
        if (hidden == suspended) {
            return;
        }
        suspended = hidden;
        if (hidden) {
            frame.stop();
            scene.NotifyFocus(false);
            scene.NotifyPause(true);
        } else {
            last = clock.nsecsElapsed();
            scene.NotifyPause(false);
            scene.NotifyFocus(true);
            frame.start();
        }
    });
    QObject::connect(qGuiApp, &QGuiApplication::lastWindowClosed, [&] { scene.NotifyQuit(); });
    if (mImpl->terminate) {
        QObject::connect(mImpl->terminate.get(), &QSocketNotifier::activated, [&] {
            char byte = 0;
            [[maybe_unused]] const auto got = read(gSignalPipe[0], &byte, 1);
            base::LogInfo("[App] asked to stop");
            scene.NotifyQuit();
            QGuiApplication::quit();
        });
    }
    frame.start();
    const int code = QGuiApplication::exec();
    if (!scene.QuitRequested() && !RestartRequested()) {
        scene.NotifyQuit();
    }
    return code;
}

}  // namespace engine
