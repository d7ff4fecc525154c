/*
 * Turns a key into text for logs: a name as it stands, an object as its demangled class name
 * without namespaces.
 */
#include "game/core/requester_key.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Tolvo {

std::string RequesterKey::ToString() const {
    if (const auto* name = std::get_if<std::string>(&mKey)) {
        return *name;
    }
    if (std::get<const void*>(mKey) == nullptr || !mType) {
        return "none";
    }
    int status = 0;
    // The demangler allocates with malloc, hence std::free.
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mType->name(), nullptr, nullptr, &status), std::free);
    std::string_view name = status == 0 && demangled ? demangled.get() : mType->name();
    // "Tolvo::NodePool" becomes "NodePool".
    if (const auto colons = name.rfind("::"); colons != std::string_view::npos) {
        name.remove_prefix(colons + 2);
    }
    return std::string(name);
}

}  // namespace Tolvo
