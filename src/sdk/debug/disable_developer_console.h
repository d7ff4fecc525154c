#pragma once
// A component a scene may carry to keep the engine's developer console away. This build has no
// such console to switch off, so the component does nothing and leaves the engine as it is.

#include "engine/scene/component.h"

namespace Veltra {

class DisableDeveloperConsole final : public engine::Component {};

}  // namespace Veltra
