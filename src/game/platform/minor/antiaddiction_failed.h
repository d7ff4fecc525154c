#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class Label;
}

namespace Tolvo {
class UIButton;
}

namespace Tolvo::Anti {

// The failure tip: its close button goes back to the form.
class AntiaddictionFailed : public engine::Component {
public:
    engine::Label* timesText = nullptr;
    UIButton* guideBtn = nullptr;
    UIButton* closeBtn = nullptr;
    engine::NodeRef antiaddiction;
    engine::NodeRef guideView;

protected:
    void OnStart() override;

private:
    base::ScopedConnection mGuide, mClose, mGuideBack;
};

}  // namespace Tolvo::Anti
