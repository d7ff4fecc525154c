#include "game/core/requester_key.h"

#include <fmt/format.h>

namespace Tolvo {

std::string RequesterKey::ToString() const {
    if (const auto* name = std::get_if<std::string>(&mKey)) {
        return *name;
    }
    return fmt::format("{}", std::get<const void*>(mKey));
}

}  // namespace Tolvo
