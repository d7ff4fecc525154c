/*
 * Starts the whole game in this process on a temporary folder and derives from that run the late
 * save which the figures play on. The late save is made at its first request: a fresh game is
 * played to Playing, its save data is copied and enlarged from the game's own tables, and the
 * result is written into a copy of the fresh folder. Figures then work on further copies, so none
 * changes the shared one. Both users of a driver destroy it before they shut the platform down.
 */
#include "perf_support.h"

#include <unistd.h>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/game_font.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/economy/item/item_database.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/building/building.h"
#include "game/progression/building/simulation_manager.h"
#include "game/progression/building/simulation_table.h"
#include "game/progression/guide/guide_manager.h"
#include "game/progression/skill/skill_database.h"
#include "game/progression/skill/skill_manager.h"
#include "game/save/save_manager.h"
#include "game/save/save_text.h"
#include "game/ui/subui/sub_ui.h"

namespace perf {

namespace {

// Removes every temporary folder of the run at exit.
struct TempRoot {
    std::filesystem::path path;
    TempRoot() {
        // mkdtemp replaces the X characters in place, so it needs this writable buffer and not a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "moxian-bench-XXXXXX");
        if (char* made = mkdtemp(pattern.data())) {
            path = made;
        }
    }
    ~TempRoot() {
        // The overload with an error code keeps a failed removal from throwing out of a
        // destructor, which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::filesystem::path& Root() {
    static TempRoot root;
    return root.path;
}

double StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // For "VmRSS:   51200 kB" the match includes the colon, and atof skips the blanks, stops
        // at the unit and gives 51200. A field that is not found gives 0.
        if (line.rfind(field + ":", 0) == 0) {
            return std::atof(line.c_str() + field.size() + 1);
        }
    }
    return 0;
}

// Turns the save of a fresh game into one late in the game: what a player holds after several
// runs, as the save writer would have written it.
void MakeLate(Tolvo::GameSave& save) {
    using namespace Tolvo;
    // The tables come from the managers of the running game, so this has to be called while that
    // game is still alive. Each block is skipped if its manager, its table or its section of the
    // save is absent, and that section keeps its fresh values. With a maxLevel of 100 the level
    // becomes 98 and the challenges 300; the max keeps very short tables at level 1 or above.
    if (auto* levels = LevelManager::Instance(); levels && levels->Table() && save.level) {
        const int last = levels->Table()->maxLevel;
        save.level->current_level = std::max(1, last - 2);
        save.level->total_boss_challenges = 3 * last;
    }
    if (save.ng) {
        save.ng->ng_count = 4;
        save.ng->best_ng_count = 3;
        save.ng->total_levels_cleared = 200;
    }
    if (auto* inventory = Inventory::Instance();
        inventory && inventory->Table() && save.inventory) {
        // emplace starts from an empty list, so what the fresh game already held is not listed
        // twice. The relics, skills and buildings below are rebuilt the same way.
        auto& items = save.inventory->items.emplace();
        for (const ItemData* item : inventory->Table()->AllItems()) {
            items.push_back({item->ID, 0, false});
        }
        auto& relics = save.inventory->relics.emplace();
        for (const auto& relic : inventory->Table()->relics) {
            relics.push_back({relic.ID});
        }
    }
    if (auto* skills = SkillManager::Instance(); skills && skills->Table() && save.battle) {
        auto& owned = save.battle->skills.emplace();
        for (const auto& skill : skills->Table()->skills) {
            owned.push_back({skill.ID, 30});
        }
    }
    if (auto* simulation = SimulationManager::Instance();
        simulation && simulation->Table() && save.simulation) {
        auto& buildings = save.simulation->buildings.emplace();
        for (const auto& building : simulation->Table()->buildings) {
            buildings.push_back({building.ID, 120, static_cast<int>(BuildingState::Working)});
        }
    }
    if (auto* tables = TableManager::Instance(); tables && save.quest) {
        const auto& quests = tables->table_quest.MainQuests;
        if (!quests.empty()) {
            // With 100 quests the current one is at index 75 and the 75 before it count as
            // completed, so both values agree. The index stays below the size for any list that is
            // not empty.
            save.quest->current_quest_id = quests[quests.size() * 3 / 4].ID;
            save.quest->total_completed_quests = static_cast<int>(quests.size() * 3 / 4);
        }
    }
}

std::filesystem::path MakeLateSave() {
    EnsureApplication();
    const auto fresh = TempFolder("fresh");
    Tolvo::GameSave save;
    {
        engine::testing::DriverOptions options;
        options.dataDir = fresh;
        engine::testing::Driver driver(options);
        if (StartGame(driver) == nullptr || Tolvo::SaveManager::Instance()->Data() == nullptr) {
            std::fprintf(stderr, "the game did not start on a fresh folder\n");
        } else {
            // A copy by value, because the data belongs to the game, which ends with the driver at
            // the close of this block.
            save = *Tolvo::SaveManager::Instance()->Data();
            MakeLate(save);
        }
    }
    Tolvo::PlatformSDK::Shutdown();
    auto late = TempFolder("late-save");
    // The copy is made once the driver is gone and the platform is shut down, and it takes along
    // whatever else the fresh run stored. Only the text under the save key is replaced below.
    std::filesystem::copy(fresh, late, std::filesystem::copy_options::recursive);
    auto opened = engine::PreferenceStore::Open(late);
    if (!opened.store) {
        std::fprintf(stderr, "the late save's store: %s\n", opened.message.c_str());
        return late;
    }
    opened.store->SetString(Tolvo::SaveManager::KEY_GAME_SAVE, Tolvo::WriteSaveText(save));
    if (const auto flushed = opened.store->Flush(); !flushed) {
        std::fprintf(stderr, "writing the late save: %s\n", flushed.message.c_str());
    }
    return late;
}

}  // namespace

std::filesystem::path TempFolder(const std::string& name) {
    // Asking for the same name again empties the folder, so each use within a run needs its own
    // name.
    auto path = Root() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

const std::filesystem::path& LateSaveFolder() {
    // The first call plays a whole game start, so it should not fall inside a timed span; later
    // calls return the same folder.
    static const std::filesystem::path folder = MakeLateSave();
    return folder;
}

std::filesystem::path CopyOfLateSave(const std::string& name) {
    const auto& late = LateSaveFolder();
    auto copy = Root() / name;
    // The name must not be "late-save", as this line would then delete the source before it is
    // copied.
    std::filesystem::remove_all(copy);
    std::filesystem::copy(late, copy, std::filesystem::copy_options::recursive);
    return copy;
}

void EnsureApplication() {
    // The last argument 0 keeps a value already set in the environment. Qt picks its platform when
    // the application is constructed, so these calls have to come first.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("QT_QUICK_BACKEND", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("QSG_RENDER_LOOP", "basic", 0);
    // QGuiApplication keeps references to argc and argv, which therefore must live as long as it
    // does.
    static int argc = 1;
    static char name[] = "moxian-bench";
    static char* argv[] = {name, nullptr};
    // Lives to the end of the program: Qt's own statics go before a static's destructor runs.
    if (!QGuiApplication::instance()) {
        new QGuiApplication(argc, argv);
        engine::UseGameFont();
    }
}

Tolvo::Game* StartGame(engine::testing::Driver& driver) {
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    Tolvo::Game& game = Tolvo::BuildGameScene(driver.GetScene(), {.skipCloud = true});
    // The limit of 600 steps makes a start that never reaches Playing end in null and not in an
    // endless loop.
    for (int i = 0; i < 600 && game.CurrentGameState() != Tolvo::GameState::Playing; ++i) {
        driver.Step();
    }
    if (game.CurrentGameState() != Tolvo::GameState::Playing) {
        return nullptr;
    }
    if (auto* guide = Tolvo::GuideManager::Instance()) {
        guide->CompleteAllGuides();
    }
    // Gives the pop-ups frames in which to appear; the closing below stops at the first search
    // that finds no page.
    driver.Run(1.0);
    CloseLaunchPopups(driver.GetScene(), [&driver] { driver.Run(0.5); });
    return &game;
}

void CloseLaunchPopups(engine::Scene& scene, const std::function<void()>& settle) {
    // They open one after another, each as the one before closes.
    for (int round = 0; round < 8; ++round) {
        // Searched anew each round, since closing one page may bring up the next. Eight rounds are
        // the limit, so a page that stays open cannot hold the loop forever.
        std::vector<Tolvo::SubUIBase*> pages;
        scene.Root().GetComponentsInChildren(pages, false);
        if (pages.empty()) {
            break;
        }
        for (auto* page : pages) {
            page->Close();
        }
        settle();
    }
}

LateGame::LateGame(const std::filesystem::path& folder) {
    EnsureApplication();
    engine::testing::DriverOptions options;
    options.dataDir = folder;
    mDriver = std::make_unique<engine::testing::Driver>(options);
    // Null after a failed start, while the driver still exists; callers test the object before
    // they use the game.
    game = StartGame(*mDriver);
    if (!game) {
        std::fprintf(stderr, "the game did not reach Playing on %s\n", folder.c_str());
    }
}

LateGame::~LateGame() {
    // Reset by hand because members are destroyed only after this body, which would shut the
    // platform down under a game still alive.
    mDriver.reset();
    Tolvo::PlatformSDK::Shutdown();
}

double ResidentKb() {
    return StatusKb("VmRSS");
}

double PeakResidentKb() {
    // The peak covers the process's whole life so far, so memory used before the measured part
    // counts too.
    return StatusKb("VmHWM");
}

}  // namespace perf
