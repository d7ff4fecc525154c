#pragma once
// Four panels that fire the SDK's analytics and tracking calls by hand; the outcome is read in
// the SDK's log or on the receiving service, not on the panel.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "harness/test_frame.h"

namespace Veltra::Demo {

// The analytics queue: four named events, a burst of twenty, the log level shown, and the log
// store's address split into its parameters whenever it changes.
class AnalyticsTest final : public AbstractTest {
public:
    static constexpr std::array<std::string_view, 4> LogEvents = {"StartGame", "LevelStart",
                                                                  "LevelComplete", "LevelFail"};
    std::int32_t logLevel = 0;
    // A line break after every "?" and "&".
    static std::string SplitQuery(const std::string& url);

protected:
    void CreateTest() override;

private:
    void SetLogLevel(std::int32_t level);

    InfoRow* logLevelInfo = nullptr;
    InfoRow* baseUrl = nullptr;
};

class GravityEngineTest final : public AbstractTest {
protected:
    void CreateTest() override;

private:
    Panel* panel = nullptr;
    std::vector<engine::NodeRef> paidOrdersGo;
};

class IaaTrackingTest final : public AbstractTest {
protected:
    void CreateTest() override;

private:
    Panel* panel = nullptr;
};

class IapTrackingTest final : public AbstractTest {
protected:
    void CreateTest() override;

private:
    Panel* panel = nullptr;
    std::vector<engine::NodeRef> paidOrdersGo;
};

}  // namespace Veltra::Demo
