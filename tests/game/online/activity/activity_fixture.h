/*
 * Plays the running game for each test on a platform build whose adapter answers from a HostState
 * in the fixture. A test changes that state, the tables or the save, calls the activity manager
 * and moves the date with NextDay. The adapter holds a reference, so an entry source added to the
 * state shows at the next question, while club counts travel in the reply to a request. Starting
 * again replaces the driver and the platform but keeps the data folder, so the second game meets
 * the first one's save.
 */
#pragma once
// The running game on the desktop build, over a host adapter whose club counts and entry points
// a test sets. The clock moves by whole days to cross calendar dates.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "base/clock.h"
#include "engine/testing/driver.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/activity/activity_manager.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "support/game_start.h"
#include "support/temp_dir.h"

namespace activitytest {

// What the host reports, shared with the adapter the platform makes.
struct HostState {
    std::set<Tolvo::EntrySource> entered;
    Tolvo::UserClubDataRsp club;
    bool answerClub = true;  // false: the club reply never comes
    Tolvo::ClubDataCallback pendingClub;
};

class TestHostAdapter : public Tolvo::PlatformEditorAdapter {
public:
    explicit TestHostAdapter(HostState& state) : mState(state) {}
    bool IsEnterGameFromSource(Tolvo::EntrySource source) override {
        return mState.entered.contains(source);
    }
    void RequestGameClubData(Tolvo::ClubDataCallback callback) override {
        if (mState.answerClub) {
            callback(mState.club);
        } else {
            // Parked until the test calls it, which leaves the request in flight. Another request
            // reaching the adapter would replace it.
            mState.pendingClub = std::move(callback);
        }
    }

private:
    // Refers to the fixture's host, which must outlive the adapter.
    HostState& mState;
};

class ActivityGame : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
    }

    void Start() {
        // The old driver goes before the platform, and the new build is set before the game is
        // played, so that the game starts on the test adapter.
        driver.reset();
        Tolvo::PlatformSDK::Shutdown();
        driver = std::make_unique<engine::testing::Driver>(
            engine::testing::DriverOptions{.dataDir = folder.Path()});
        Tolvo::PlatformBuild build = Tolvo::EditorPlatformBuild();
        build.id = Host();
        build.makeAdapter = [this] { return std::make_unique<TestHostAdapter>(host); };
        Tolvo::PlatformSDK::SetBuild(std::move(build));
        auto& game = testsupport::PlayGame(*driver);
        ASSERT_EQ(game.CurrentGameState(), Tolvo::GameState::Playing);
        driver->Run(1.0);
    }
    // The host the build names; the adapter stays the test one.
    virtual Tolvo::PlatformID Host() const { return Tolvo::EditorPlatformBuild().id; }
    void NextDay() {
        driver->Clock().Advance(base::kTicksPerDay);
        // One frame on the new date, before the test asks about the day.
        driver->Step();
    }
    static Tolvo::ActivityManager& Activities() { return *Tolvo::ActivityManager::Instance(); }
    static Tolvo::ActivityTable& Table() {
        return Tolvo::Game::Instance()->Tables()->table_activity;
    }
    static Tolvo::GameSave& Save() { return *Tolvo::SaveManager::Instance()->Data(); }
    static double Balance(Tolvo::CurrencyID id) {
        return Tolvo::WalletManager::Instance()->GetBalance(id).ToDouble();
    }
    static Tolvo::ResourceEntry Currency(Tolvo::CurrencyID id, double amount) {
        return {Tolvo::ResourceType::Currency, static_cast<int>(id), base::BigDouble(amount)};
    }
    static Tolvo::RewardDisplayData Display(Tolvo::ResourceEntry reward) {
        Tolvo::RewardDisplayData data;
        data.reward = reward;
        return data;
    }

    testsupport::TempDir folder;
    HostState host;
    std::unique_ptr<engine::testing::Driver> driver;
};

}  // namespace activitytest
