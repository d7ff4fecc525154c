#pragma once
// Settings every request to the game's back end shares.

#include <string>

namespace Tolvo {

struct NetworkDefine {
    // The back end's base address, without a trailing slash; every path is appended to it. A
    // deployment sets its own (the programs take it as an option) before any request is made.
    static inline std::string SERVER_URL = "https://api.moxian.game";
    // Seconds; only the cloud save pull and push wait no longer than this.
    static constexpr float TIME_OUT = 8.0f;
    // Seconds; every other request to the back end is abandoned after this, so that a back end
    // that stops answering never leaves the login, a board or a gift check waiting for ever.
    // Tests shorten it.
    static inline float DEFAULT_TIME_OUT = 30.0f;
    // The distribution channel, sent as "X-Channel-ID". The platform facade replaces it with the
    // build profile's channel at start-up, before any request is made.
    static inline std::string CHANNEL_ID = "default";
    // Would answer the cloud save and leaderboard pulls from a `FakeProtocolCollection` in place
    // of the back end; off, and read nowhere.
    static constexpr bool MOCK_TESTING = false;
};

// The host of the default base address, where the in-process stand-in is mapped.
inline constexpr const char* kBackendHost = "api.moxian.game";

}  // namespace Tolvo
