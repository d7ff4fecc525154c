#pragma once
// The SDK started on a driven scene whose publisher hosts go to the loopback stand-in, for
// playing the SDK's panels with taps and typing.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/json_fwd.h"
#include "engine/testing/driver.h"
#include "sdk/core/runtime.h"
#include "standins/publisher_standin.h"

namespace sdktest {

class PanelWorld {
public:
    // The SDK is started unless `start` is false.
    explicit PanelWorld(bool start = true);
    ~PanelWorld();

    engine::testing::Driver& Driver() { return mDriver; }
    engine::Scene& Scene() { return mDriver.GetScene(); }
    standins::PublisherStandin& Publisher() { return *mPublisher; }

    // Frames, with Qt's events in between, until the condition holds; false after the limit.
    bool PumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10));
    // Frames for a while with Qt's events, for things that should not happen.
    void PumpFor(std::chrono::milliseconds span);

    // Requests that reached the stand-in on the path, in order.
    std::vector<standins::RecordedRequest> RequestsTo(const std::string& path) const;
    // The JSON body of a request.
    static base::Json BodyOf(const standins::RecordedRequest& request);
    // The keys of a JSON object, in their order.
    static std::vector<std::string> KeysOf(const base::Json& object);

private:
    engine::testing::Driver mDriver;
    std::unique_ptr<standins::PublisherStandin> mPublisher;
    std::unique_ptr<Veltra::Runtime> mRuntime;
};

}  // namespace sdktest
