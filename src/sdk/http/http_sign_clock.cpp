// The parts of HttpSign that read the SDK's clock, apart from the signing and checking
// themselves, so that those build and run without the SDK's runtime.

#include "sdk/http/http_sign.h"

#include <string>

#include "base/clock.h"
#include "base/guid.h"
#include "sdk/core/runtime.h"

namespace Veltra {

std::int64_t HttpSign::Now() {
    const base::Ticks utc = Runtime::Get().Clock().UtcNow();
    return (utc - base::kUnixEpochTicks) / base::kTicksPerMillisecond;
}

void HttpSign::Sign(engine::HttpRequest& request, const base::Json& payload,
                    std::string_view secretKey) {
    const std::int64_t timestamp = Now();
    const std::string nonce = base::NewGuidDashed();
    const std::string signature = GetSignature(payload, timestamp, nonce, secretKey);
    request.headers.emplace_back(HeaderTimestamp, std::to_string(timestamp));
    request.headers.emplace_back(HeaderNonce, nonce);
    request.headers.emplace_back(HeaderSignature, signature);
}

bool HttpSign::Verify(const engine::HttpResponse& reply, std::string_view bodyText,
                      std::string_view secretKey) {
    return VerifyAt(reply, bodyText, secretKey, Now());
}

}  // namespace Veltra
