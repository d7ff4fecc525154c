#pragma once
// The editor implementation, for the engine's editor: host Debugging, the desktop's operating
// system, no network wait, and a GUID as open id.

#include "sdk/core/hostless_implementation.h"

namespace Veltra::Impl::Debugging {

class Implementation final : public HostlessImplementation {
public:
    base::Task<> Init() override;
    // Completes one frame later.
    base::Task<> Login(bool forceLogin) override;
};

}  // namespace Veltra::Impl::Debugging
