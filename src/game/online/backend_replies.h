#pragma once
// The back end's smaller replies, read apart from the manager that acts on them: the login's
// account record, the reason of a refused login, the invite count, the account deletion's answer,
// and the time values replies carry. Each reads any text without harm; a number beyond its field
// fails the reply rather than being wrapped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/expected.h"

namespace Tolvo {

// What a login reply carries, from "data" when present, else from the root. Absent or null members
// keep their defaults; one of the wrong type fails the reply.
struct LoginRsp {
    std::string openid;
    std::string player_id;
    bool is_register_user = false;
    bool is_reactive_user = false;
    int backflow_day = 0;
    int invite_count = 0;
    bool is_gm = false;
    bool delay_init_cloud_sync = false;
    bool new_device_login = false;
    // The ids of the features the back end locks, as whole numbers; entries that are none are
    // left out, and so is the whole list when it is not one.
    std::vector<std::int64_t> locked_features;
    // The back end's clock (UTC) when it gave one that a tick count can hold.
    std::optional<base::Ticks> server_time;
};
base::Expected<LoginRsp, std::string> ParseLoginRsp(std::string_view text);

// Whether a refused login's body names a banned account.
bool IsBannedLoginRefusal(std::string_view text);

// The invite count of a "/user/info" reply; none when it is missing or not a count.
std::optional<int> ParseInviteCount(std::string_view text);

// Whether the back end accepted the account's deletion: only an object without a non-zero "code"
// and without an "error" is a yes, since the caller then wipes the local save.
bool IsAccountDeletionAccepted(std::string_view text);

// A time value as replies send it: ticks, Unix milliseconds or seconds (whole or with a fraction),
// or an ISO time text. `utc` tells whether the caller must still move it to local time; ticks 0
// when the value is none of these or beyond what ticks hold.
struct TimeToken {
    base::Ticks ticks = 0;
    bool utc = false;
};
TimeToken ReadTimeToken(std::string_view text);

}  // namespace Tolvo
