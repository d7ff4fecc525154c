#pragma once
// The cloud panel: a small record saved and loaded in the SDK's cloud key-value storage, the
// store's sign-in and saved games for both stores, and local notifications. It fires the calls;
// the outcome is read in the SDK's log, except the two save-and-load chains, which stop at the
// first failing link.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "harness/test_frame.h"

namespace Veltra::Demo {

class CloudStorageTest final : public AbstractTest {
public:
    struct SaveData {
        std::int32_t count = 0;
        BOOST_DESCRIBE_CLASS(SaveData, (), (count), (), ())
    };

    static constexpr std::string_view StorageKey = "Test";
    static constexpr std::string_view GoogleSlot = "veltra_test";
    static constexpr std::string_view GameCenterSlot = "veltra_game_center_test";
    static constexpr std::string_view NotificationId = "veltra_test_reminder";

    void Save();
    void Load();
    void GoogleRoundTrip();
    void GameCenterRoundTrip();

    const SaveData& Data() const { return data; }
    // How many loads have answered, either way.
    int LoadsAnswered() const { return mLoadsAnswered; }
    const std::string& GoogleCloudData() const { return googleCloudData; }
    // What the last finished chain found: whether its load gave back the text it saved.
    std::optional<bool> LastRoundTripMatched() const { return mLastRoundTrip; }

protected:
    void CreateTest() override;

private:
    std::string NowText() const;

    SaveData data;
    std::string googleCloudData;
    std::optional<bool> mLastRoundTrip;
    int mLoadsAnswered = 0;
};

}  // namespace Veltra::Demo
