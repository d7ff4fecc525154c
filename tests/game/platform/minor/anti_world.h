#pragma once
// A scene whose identity check and holiday calendar are served on loopback: by the stand-in, or
// by a scripted calendar that answers what the test sets. The scene's clock starts on a chosen
// local day and hour (UTC+8).

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "base/clock.h"
#include "engine/http/http_client.h"
#include "engine/prefs/preference_store.h"
#include "engine/testing/driver.h"
#include "game/platform/minor/anti_controller.h"
#include "game/ui/localization/localization_manager.h"
#include "standins/game_backend/identity_check_service.h"
#include "standins/standin_server.h"
#include "support/qt_pump.h"

namespace antitest {

// The UTC ticks of a local time in UTC+8.
inline base::Ticks LocalTime(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    const std::chrono::sys_days date = std::chrono::year{y} / m / d;
    const long long seconds =
        date.time_since_epoch().count() * 86400LL + (hour - 8) * 3600LL + minute * 60LL;
    return base::kUnixEpochTicks + seconds * base::kTicksPerSecond;
}

// The stand-in's check and, unless a calendar reply is scripted, its calendar.
class GateServices {
public:
    GateServices() {
        mServer.AddHosts({standins::IdentityCheckService::kIdCheckHost,
                          standins::IdentityCheckService::kHolidayHost});
        // Unlike the programs' stand-in, this server keeps whole requests: the tests read the
        // check's query to see what the game puts on the wire.
        mServer.Route("GET", standins::IdentityCheckService::kIdCheckPath,
                      [this](const standins::StandinRequest& request) {
                          std::lock_guard guard(mMutex);
                          return mCheck ? *mCheck
                                        : standins::StandinReply::Json(
                                              mService.Check(request.Param("name").value_or(""),
                                                             request.Param("idCard").value_or("")));
                      });
        mServer.Route("GET", "/api/holiday/info/?", [this](const standins::StandinRequest&) {
            std::lock_guard guard(mMutex);
            return mCalendar ? *mCalendar : standins::StandinReply::Json(mService.Holiday());
        });
        mServer.Start();
    }
    void SetClock(const base::Clock* clock) { mService.SetClock(clock); }
    void ScriptCalendar(std::optional<standins::StandinReply> reply) {
        std::lock_guard guard(mMutex);
        mCalendar = std::move(reply);
    }
    void ScriptCheck(std::optional<standins::StandinReply> reply) {
        std::lock_guard guard(mMutex);
        mCheck = std::move(reply);
    }
    standins::StandinServer& Server() { return mServer; }

private:
    standins::IdentityCheckService mService;
    std::mutex mMutex;
    std::optional<standins::StandinReply> mCalendar;
    std::optional<standins::StandinReply> mCheck;
    standins::StandinServer mServer;
};

class AntiWorld {
public:
    AntiWorld(GateServices& services, base::Ticks start, std::filesystem::path dataDir = {},
              base::Vec2 windowSize = {})
        : driver(engine::testing::DriverOptions{
              .start = start, .dataDir = std::move(dataDir), .windowSize = windowSize}) {
        services.Server().MapInto(driver.GetScene().Http().Hosts());
        services.SetClock(&driver.Clock());
        // The gate's texts and messages are keys, as in the game.
        driver.GetScene()
            .CreateNode("texts")
            .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
        driver.Step();
    }

    engine::PreferenceStore& Prefs() { return driver.GetScene().Preferences(); }

    // Steps frames until the condition holds; false after ten seconds of real time.
    bool Pump(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] {
            if (done()) {
                return true;
            }
            driver.Step();
            return done();
        });
    }

    engine::testing::Driver driver;
};

}  // namespace antitest
