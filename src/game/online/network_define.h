#pragma once
// Settings every request to the game's back end shares.

#include <string>

namespace Tolvo {

struct NetworkDefine {
    // The distribution channel, sent as "X-Channel-ID". The platform facade replaces it with the
    // build profile's channel at start-up, before any request is made.
    static inline std::string CHANNEL_ID = "default";
};

}  // namespace Tolvo
