#pragma once
// The one rule on what may be fetched: an absolute http or https address with a host.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Answers why the address may not be fetched, or none when it may.
std::optional<std::string> RejectUrl(std::string_view url);

}  // namespace engine
