/*
 * Drives a whole rebirth and records module hooks and game events in one shared trace, so their
 * relative order can be compared. BeginRebirth announces the start and prepares the modules at
 * once; the rest follows as the driver advances time through the two parts of the cut scene. The
 * save is written after the renew hooks, and the renew event comes later still.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/game_modules.h"
#include "game/save/save_manager.h"

namespace {

// Modules and spy both write through this pointer without a null check, so it must be set before
// the rebirth starts and stay valid until the driver is gone.
std::vector<std::string>* gTrace = nullptr;

struct Module : engine::Component, Tolvo::IRebirthModule {
    explicit Module(std::string n) : name(std::move(n)) {}
    std::string name;
    void OnRebirthPrepare() override { gTrace->push_back(name + ".prepare"); }
    void OnRebirthReset() override { gTrace->push_back(name + ".reset"); }
    void OnRebirthRenew() override { gTrace->push_back(name + ".renew"); }
};

// Stands in the module list between two real modules to show that a component without the rebirth
// interface is passed over.
struct NotAModule : engine::Component {};

struct Spy {
    void Begin(Tolvo::EventArg) { gTrace->push_back("OnRebirthBegin"); }
    void Reset(Tolvo::EventArg) { gTrace->push_back("OnRebirthReset"); }
    void Renew(Tolvo::EventArg) { gTrace->push_back("OnRebirthRenew"); }
};

TEST(Rebirth, SweepsTheModulesInOrderBehindTheCutSceneAndRefusesASecondStart) {
    std::vector<std::string> trace;
    gTrace = &trace;
    {
        engine::testing::Driver driver;
        auto& scene = driver.GetScene();
        auto& save = scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
        save.Init();
        save.Data()->ng->ng_count = 2;  // the level manager raised it in its reset
        auto& game = scene.CreateNode("game").AddComponent<Tolvo::Game>();
        game.gameplayModules = {&scene.CreateNode("a").AddComponent<Module>("level"),
                                &scene.CreateNode("b").AddComponent<NotAModule>(),
                                &scene.CreateNode("c").AddComponent<Module>("wallet")};
        // The parts last 1.0 and 0.5 seconds. Running 0.9 stays inside the first, 0.2 more reaches
        // 1.1 and passes the sweep, and another 0.6 reaches 1.7, beyond the end at 1.5.
        game.SetRebirthCutScene([] { return 1.0f; }, [] { return 0.5f; });
        Spy spy;
        using Tolvo::EventManager;
        using Tolvo::GameEvent;
        EventManager::StartListening(GameEvent::OnRebirthBegin, &spy, &Spy::Begin);
        EventManager::StartListening(GameEvent::OnRebirthReset, &spy, &Spy::Reset);
        EventManager::StartListening(GameEvent::OnRebirthRenew, &spy, &Spy::Renew);
        ASSERT_TRUE(game.BeginRebirth());
        EXPECT_FALSE(game.BeginRebirth());  // a second confirmation starts nothing
        EXPECT_EQ(trace,
                  (std::vector<std::string>{"OnRebirthBegin", "level.prepare", "wallet.prepare"}));
        driver.Run(0.9, 0.1);
        EXPECT_EQ(trace.size(), 3u);  // still in the first half
        driver.Run(0.2, 0.1);
        // The last hook is the newest entry here, so OnRebirthRenew has not been raised yet; it
        // follows once the second part has run out.
        EXPECT_EQ(trace.back(), "wallet.renew");
        EXPECT_FALSE(save.IsDirty());  // forced out after the renew hooks
        driver.Run(0.6, 0.1);
        EXPECT_EQ(trace.back(), "OnRebirthRenew");
        EXPECT_TRUE(save.IsAchievementUnlocked(Tolvo::AchievementID::First_Reborn));
        EXPECT_FALSE(game.IsRebirthRunning());
        EXPECT_TRUE(game.BeginRebirth());  // and the next run may be reborn again
        // The spy lives in this block and is destroyed before the driver, so its address must be
        // withdrawn first, all the more as another rebirth has just begun.
        EventManager::StopListening(GameEvent::OnRebirthBegin, &spy, &Spy::Begin);
        EventManager::StopListening(GameEvent::OnRebirthReset, &spy, &Spy::Reset);
        EventManager::StopListening(GameEvent::OnRebirthRenew, &spy, &Spy::Renew);
    }
    gTrace = nullptr;
}

}  // namespace
