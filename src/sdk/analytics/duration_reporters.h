#pragma once
// The analytics' scene components: PlayDurationReporter reports the real time since start at
// every whole minute a frame falls into (a minute no frame reaches is skipped);
// SessionDurationReporter reports nothing.

#include <cstdint>

#include "engine/scene/component.h"

namespace Veltra {

class PlayDurationReporter final : public engine::Component {
public:
    static constexpr std::int32_t ReportInterval = 60;

protected:
    void OnFrame(double dt) override;

private:
    std::int32_t mLastReportTime = 0;
};

class SessionDurationReporter final : public engine::Component {};

}  // namespace Veltra
