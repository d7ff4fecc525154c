#include "base/clock.h"

#include <gtest/gtest.h>

namespace {

constexpr base::Ticks kAt = base::kUnixEpochTicks + 1'767'225'600LL * base::kTicksPerSecond;

// Server times arrive as ISO texts in several forms; each is the same instant, a text without a
// zone is UTC, and anything else is no time at all.
TEST(ParseIsoTime, ReadsEveryFormOfOneInstantAndRefusesTheRest) {
    const struct {
        const char* text;
        std::optional<base::Ticks> ticks;
    } rows[] = {
        {"2026-01-01T00:00:00Z", kAt},
        {"2026-01-01T00:00:00", kAt},
        {"2026-01-01T08:00:00+08:00", kAt},
        {"2026-01-01T00:00:00.250Z", kAt + 250 * base::kTicksPerMillisecond},
        {"", std::nullopt},
        {"yesterday", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(base::ParseIsoTime(row.text), row.ticks);
    }
}

}  // namespace
