#pragma once
// The identity check and the public holiday calendar on loopback. The check decides by the birth
// date inside a well-formed identity number (15 digits, or 17 digits and a check character that
// agrees with them) and keeps nothing: no name, number or answer is stored or logged. The
// calendar answers for the service's current local day: public holidays of a fixed list, then
// weekends, then workdays.
//
// Thread rules: the routes run on the server's threads; SetClock before Start.

#include <string>
#include <string_view>

#include "base/clock.h"

namespace standins {

class StandinServer;

class IdentityCheckService {
public:
    static constexpr const char* kIdCheckHost = "idcheck.moxian.game";
    static constexpr const char* kHolidayHost = "holiday.moxian.game";
    static constexpr const char* kIdCheckPath = "/game/id-check";

    void AddRoutes(StandinServer& server);
    // The service's clock; the system clock unless set. It outlives the server's threads.
    void SetClock(const base::Clock* clock) { mClock = clock; }

    // The answers, for tests and tools: the reply body of each route.
    std::string Check(std::string_view name, std::string_view idCard) const;
    std::string Holiday() const;

    // The birth date yyyyMMdd of a well-formed number; 0 when it is not one.
    static int BirthDateOf(std::string_view idCard);

private:
    const base::Clock& Clock() const;

    const base::Clock* mClock = nullptr;
    base::SystemClock mSystemClock;
};

}  // namespace standins
