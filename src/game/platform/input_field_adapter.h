#pragma once
// A marker placed on text fields that a host may want to serve with its own keyboard; the hosts
// this game ships on need nothing from it.

#include "engine/scene/component.h"

namespace Tolvo {

class InputFieldAdapter : public engine::Component {};

}  // namespace Tolvo
