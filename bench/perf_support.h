#pragma once
// What the speed and memory figures share: a late save made once per run with the game's own save
// writer, fresh copies of it, the whole game started on the desktop adapter over one of them, and
// the process's resident memory.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Scene;
}
namespace engine::testing {
class Driver;
}
namespace Tolvo {
class Game;
}

namespace perf {

// A folder that is removed when the program ends.
std::filesystem::path TempFolder(const std::string& name);

// A data folder whose save is deep into a later run: the last levels of the fourth run, every
// item, relic and building owned, every skill learned, most of the quest line done. Made once.
const std::filesystem::path& LateSaveFolder();
// A fresh copy of that folder, for one figure to play on.
std::filesystem::path CopyOfLateSave(const std::string& name);

// The Qt application the in-process figures run under (offscreen, software renderer).
void EnsureApplication();

// Builds the whole game in the driver's scene on the desktop adapter and plays it to `Playing`
// with the new-player guide closed; null when it never got there.
Tolvo::Game* StartGame(engine::testing::Driver& driver);

// Closes the pop-ups a start opens (offline reward, check-in, ...); `settle` runs frames after
// each.
void CloseLaunchPopups(engine::Scene& scene, const std::function<void()>& settle);

// The whole game on a data folder, as StartGame leaves it; the platform is shut down after it.
class LateGame {
public:
    explicit LateGame(const std::filesystem::path& folder);
    ~LateGame();
    LateGame(const LateGame&) = delete;
    LateGame& operator=(const LateGame&) = delete;

    explicit operator bool() const { return game != nullptr; }
    engine::testing::Driver& Driver() { return *mDriver; }

    Tolvo::Game* game = nullptr;

private:
    std::unique_ptr<engine::testing::Driver> mDriver;
};

// Resident memory of this process now, and its peak, in kilobytes.
double ResidentKb();
double PeakResidentKb();

}  // namespace perf
