#pragma once
// The rules on what may be sent: an absolute http or https address with a host, and headers
// that cannot break out of their line.

#include <optional>
#include <string>

#include "engine/http/http_types.h"

namespace engine {

// Answers why the request may not be sent, or none when it may.
std::optional<std::string> RejectRequest(const HttpRequest& request);

}  // namespace engine
