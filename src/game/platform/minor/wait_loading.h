#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Tolvo::Anti {

// The wait indicator while a check is in flight.
class WaitLoading : public engine::Component {
public:
    static inline std::weak_ptr<WaitLoading> Instance;
    engine::NodeRef view;

    void Show();
    void Hide();

protected:
    void OnCreate() override;
};

}  // namespace Tolvo::Anti
