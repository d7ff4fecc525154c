#pragma once
// Request signing with a secret key shared with the server. A signed request carries its time,
// a fresh nonce and the SHA-256 of a canonical text made of its payload, time, nonce and key; a
// signed reply is checked the same way against its body, within five minutes of the device's
// clock. The signature is the lower-case hexadecimal digest, as the server expects.

#include <cstdint>
#include <string>
#include <string_view>

#include "base/json_fwd.h"
#include "engine/http/http_types.h"

namespace Veltra {

class HttpSign {
public:
    static constexpr std::string_view HeaderTimestamp = "X-Api-Ts";
    static constexpr std::string_view HeaderNonce = "X-Api-Nonce";
    static constexpr std::string_view HeaderSignature = "X-Api-Signature";
    // How far a reply's time may lie from the device's, either way.
    static constexpr std::int64_t kMaxSkewMs = 300000;

    // Milliseconds since 1970-01-01 UTC on the SDK's clock.
    static std::int64_t Now();

    // The signature of a payload (a JSON object of any values): its values in key order, then
    // the time, the nonce and the key, joined by "_" and lower-cased.
    static std::string GetSignature(const base::Json& payload, std::int64_t timestamp,
                                    std::string_view nonce, std::string_view secretKey);

    // Adds the three headers after the request's own, so they replace any of the same names.
    static void Sign(engine::HttpRequest& request, const base::Json& payload,
                     std::string_view secretKey);

    // Checks the reply's headers against its body text. Every failed check logs why.
    static bool Verify(const engine::HttpResponse& reply, std::string_view bodyText,
                       std::string_view secretKey);
    // The same against a given time of the device, in Unix milliseconds.
    static bool VerifyAt(const engine::HttpResponse& reply, std::string_view bodyText,
                         std::string_view secretKey, std::int64_t nowMs);
    // Whether the reply to a signed request may be read: one that reports a failure by its own
    // non-zero whole "errCode" goes unverified; any other (a missing, zero or unreadable code
    // claims success) must verify at `nowMs`.
    static bool ReplyPasses(const engine::HttpResponse& reply, std::string_view bodyText,
                            std::string_view secretKey, std::int64_t nowMs);

    // The order of payload keys, as the server's default culture sorts them: symbols before
    // digits before letters, letters without regard to case ("a" < "B"), lower case first on a
    // tie; other characters by code point after those.
    static bool KeyLess(std::string_view a, std::string_view b);
};

}  // namespace Veltra
