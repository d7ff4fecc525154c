/*
 * Builds a panel that drives the SDK's cloud saves, its Google and Game Center logins, and local
 * notifications. The plain buttons fire one call and ignore the reply. The two round trips chain
 * login, save and load, each step starting only from the success of the one before, and compare
 * the text read back with the text sent. Callbacks that use the panel hold it weakly and pass
 * through one liveness helper first; what they learn is kept in the panel's fields.
 */
#include "harness/cloud_storage_test.h"

#include <memory>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "harness/bench_support.h"
#include "sdk/cloud/cloud_storage.h"
#include "sdk/cloud/cloud_storage_json.h"
#include "sdk/core/vlt.h"

namespace Veltra::Demo {

namespace {

constexpr base::Ticks kNotificationDelay = 10 * base::kTicksPerSecond;

// Gives a strong handle only while the object exists and is not deaf, so callers need a single
// null test for both cases. The handle also keeps the object alive for as long as the caller holds
// it.
template <class T>
std::shared_ptr<T> Live(const std::weak_ptr<T>& weak) {
    auto self = weak.lock();
    return self && !self->Deaf() ? self : nullptr;
}

}  // namespace

std::string CloudStorageTest::NowText() const {
    return RoundTripUtcText(GetScene().Clock().UtcNow());
}

void CloudStorageTest::Save() {
    // Raised before the save so that the stored record includes this press: from 3, the record
    // sent holds 4. The count stays at 4 here whatever the outcome, as both handlers are empty.
    ++data.count;
    CloudStorage::CloudStorage::Save(
        std::string(StorageKey), data, [] {}, [] {});
}

void CloudStorageTest::Load() {
    std::weak_ptr<CloudStorageTest> weak = WeakAs<CloudStorageTest>();
    // A blob that holds no record (empty, or not this record) ends in onFail, so the panel keeps
    // the record it has.
    CloudStorage::CloudStorage::Load<SaveData>(
        std::string(StorageKey),
        [weak](SaveData loaded) {
            if (auto self = Live(weak)) {
                // Replaces the whole record, so presses not yet stored are lost: with 5 here and 3
                // in the store, the count goes back to 3.
                self->data = loaded;
                ++self->mLoadsAnswered;
            }
        },
        [weak](bool) {
            if (auto self = Live(weak)) {
                // Failures count as well, so the number tells how many loads were answered, not
                // how many brought a record.
                ++self->mLoadsAnswered;
            }
        });
}

// A failed step ends the chain quietly and leaves mLastRoundTrip as it was, so the field describes
// the last run that got through all three steps.
void CloudStorageTest::GoogleRoundTrip() {
    std::weak_ptr<CloudStorageTest> weak = WeakAs<CloudStorageTest>();
    Vlt::GoogleLogin([weak](const GoogleLoginResult& login) {
        auto self = Live(weak);
        if (!self || !login.Success) {
            return;
        }
        // The time makes the text differ from run to run, so an older save left in the slot does
        // not compare equal.
        self->googleCloudData = "veltra-round-trip-" + self->NowText();
        // The later steps carry this copy, not the field, because the plain Google save button can
        // overwrite the field while the calls are pending.
        const std::string text = self->googleCloudData;
        Vlt::SaveGoogleCloud(
            std::string(GoogleSlot), text,
            [weak, text](const GoogleCloudSaveResult& saved) {
                // The panel is tested here too, so that no load is asked for once nobody is left
                // to take its result.
                if (!saved.Success || !Live(weak)) {
                    return;
                }
                Vlt::LoadGoogleCloud(std::string(GoogleSlot),
                                     [weak, text](const GoogleCloudLoadResult& loaded) {
                                         if (auto panel = Live(weak); panel && loaded.Success) {
                                             panel->mLastRoundTrip = loaded.Data == text;
                                         }
                                     });
            },
            "Veltra SDK round-trip test");
    });
}

// The same chain as the Google round trip, with its own slot and text prefix. Both write
// mLastRoundTrip, so after running the two, the field holds the result of whichever finished last.
// The text lives only in the callbacks and leaves googleCloudData alone.
void CloudStorageTest::GameCenterRoundTrip() {
    std::weak_ptr<CloudStorageTest> weak = WeakAs<CloudStorageTest>();
    Vlt::GameCenterLogin([weak](const GameCenterLoginResult& login) {
        auto self = Live(weak);
        if (!self || !login.Success) {
            return;
        }
        const std::string text = "veltra-game-center-round-trip-" + self->NowText();
        Vlt::SaveGameCenterCloud(
            std::string(GameCenterSlot), text,
            [weak, text](const GameCenterCloudSaveResult& saved) {
                if (!saved.Success || !Live(weak)) {
                    return;
                }
                Vlt::LoadGameCenterCloud(std::string(GameCenterSlot),
                                         [weak, text](const GameCenterCloudLoadResult& loaded) {
                                             if (auto panel = Live(weak); panel && loaded.Success) {
                                                 panel->mLastRoundTrip = loaded.Data == text;
                                             }
                                         });
            },
            "Veltra SDK Game Center round-trip test");
    });
}

void CloudStorageTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    Panel* panel = manager != nullptr ? manager->CreateTest("Cloud Storage Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    std::weak_ptr<CloudStorageTest> weak = WeakAs<CloudStorageTest>();
    // Turns a member function into a button action that does nothing once the panel is gone or
    // deaf; the strong handle taken for the call keeps the object alive while it runs.
    auto mine = [weak](void (CloudStorageTest::*run)()) {
        return Action<>([weak, run] {
            if (auto self = Live(weak)) {
                ((*self).*run)();
            }
        });
    };
    // A row may come back null, so each one is tested on its own and a missing row costs only its
    // own buttons.
    auto add = [panel](const char* title) { return panel->AddControlRow(title); };
    if (ControlRow* row = add("Save")) {
        row->AddButton("Test", mine(&CloudStorageTest::Save));
    }
    if (ControlRow* row = add("Load")) {
        row->AddButton("Test", mine(&CloudStorageTest::Load));
    }
    if (ControlRow* row = add("Google Login")) {
        row->AddButton("Test", [] { Vlt::GoogleLogin([](const GoogleLoginResult&) {}); });
    }
    if (ControlRow* row = add("Google Profile Cache")) {
        // The cast marks the result as dropped on purpose: the button only exercises the read.
        row->AddButton("Read", [] { static_cast<void>(Vlt::GetGooglePlayerProfile()); });
    }
    if (ControlRow* row = add("Google Cloud")) {
        row->AddButton("Save", [weak] {
            auto self = Live(weak);
            if (!self) {
                return;
            }
            // Stored before the call, so the field holds the text last sent even when the save
            // fails.
            self->googleCloudData = "veltra-" + self->NowText();
            Vlt::SaveGoogleCloud(
                std::string(GoogleSlot), self->googleCloudData, [](const GoogleCloudSaveResult&) {},
                "Veltra SDK test save");
        });
        row->AddButton("Load", [] {
            Vlt::LoadGoogleCloud(std::string(GoogleSlot), [](const GoogleCloudLoadResult&) {});
        });
    }
    if (ControlRow* row = add("Google Round Trip")) {
        row->AddButton("Test", mine(&CloudStorageTest::GoogleRoundTrip));
    }
    if (ControlRow* row = add("Game Center Login")) {
        row->AddButton("Test", [] { Vlt::GameCenterLogin([](const GameCenterLoginResult&) {}); });
    }
    if (ControlRow* row = add("Game Center Profile Cache")) {
        row->AddButton("Read", [] { static_cast<void>(Vlt::GetGameCenterPlayerProfile()); });
    }
    if (ControlRow* row = add("Game Center Cloud")) {
        row->AddButton("Save", [weak] {
            auto self = Live(weak);
            if (!self) {
                return;
            }
            Vlt::SaveGameCenterCloud(
                std::string(GameCenterSlot), "veltra-game-center-" + self->NowText(),
                [](const GameCenterCloudSaveResult&) {}, "Veltra SDK Game Center test save");
        });
        row->AddButton("Load", [] {
            Vlt::LoadGameCenterCloud(std::string(GameCenterSlot),
                                     [](const GameCenterCloudLoadResult&) {});
        });
    }
    if (ControlRow* row = add("Game Center Round Trip")) {
        row->AddButton("Test", mine(&CloudStorageTest::GameCenterRoundTrip));
    }
    if (ControlRow* row = add("Local Notification")) {
        row->AddButton("Schedule", [weak] {
            auto self = Live(weak);
            if (!self) {
                return;
            }
            const base::Clock& clock = self->GetScene().Clock();
            const base::Ticks now = clock.UtcNow();
            // The due time is passed as local ticks: UTC now, plus the zone's offset at that same
            // instant, plus the delay. At 12:00:00 UTC with an offset of eight hours this gives
            // 20:00:10. Leaving out the offset would move the reminder by the whole zone
            // difference.
            Vlt::ScheduleLocalNotification(std::string(NotificationId), "Veltra reminder",
                                           "The local notification test is ready.",
                                           now + clock.LocalOffset(now) + kNotificationDelay,
                                           [](const LocalNotificationResult&) {});
        });
        row->AddButton("Cancel", [] {
            // Uses the same identifier as the schedule button, which is what ties the cancellation
            // to that notification.
            Vlt::CancelLocalNotification(std::string(NotificationId),
                                         [](const LocalNotificationResult&) {});
        });
    }
    if (ControlRow* row = add("All Notifications")) {
        row->AddButton("Cancel", [] {
            Vlt::CancelAllLocalNotifications([](const LocalNotificationResult&) {});
        });
    }
}

}  // namespace Veltra::Demo
