#pragma once
// The opening every windowed program shares once its flags are read: a display to draw on, the
// data folder's preference store (which also keeps a second copy of a program off that folder),
// the application with its frame loop, and the options of a real-time scene on the system clock.

#include <memory>
#include <string>

#include "base/clock.h"
#include "engine/app/app.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"

namespace engine {

// The picture every program's window shows as its icon; the build profiles name the same one.
inline constexpr const char* kAppIcon = "art/app_icon.svg";

struct WindowedProgram {
    PrefsOpenResult prefs;
    std::unique_ptr<Application> app;
    base::SystemClock clock;
    // Points at clock and prefs: the program keeps this object where it is.
    SceneOptions sceneOptions;
};

// Null when the program cannot start: the reason is on stderr and exitCode is set (2: no
// display, 3: the store cannot be opened, e.g. another copy holds it or it is damaged; a damaged
// store is left as it is).
std::unique_ptr<WindowedProgram> OpenWindowedProgram(int& argc, char** argv,
                                                     const AppOptions& options, std::string title,
                                                     int& exitCode);

}  // namespace engine
