#pragma once

#include <string>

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

// The document viewer: the privacy policy (Item1) and the user agreement (Item2).
class UserProtocol : public engine::Component {
public:
    UIButton* backBtn = nullptr;
    engine::NodeRef bg;
    engine::NodeRef item1;
    engine::NodeRef item2;
    engine::Label* privacyPolicy = nullptr;

    void ShowUserAgreement();
    void ShowPrivacyPolicy();
    void BackOnClick();
    void HandleVisibilityChanged(bool isVisible, const std::string& itemName);

    // The name the privacy policy's placeholder becomes.
    static std::string ProductName();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void FindParts();
    // The policy in the current language, the product named in it.
    void WritePrivacyPolicy();

    base::ScopedConnection mBack;
    base::ScopedConnection mVisibility;
    base::ScopedConnection mLanguage;
};

// The document viewer's sheet: in landscape (the window lower than wide) it is held at the
// middle across and kept 100 units from the top and the bottom each time it shows; its place and
// width across stay. In portrait it keeps the template's place.
class UserProtocolScreen : public engine::Component {
public:
    static constexpr float kLandscapeInset = 100;

protected:
    void OnEnable() override;
};

}  // namespace Tolvo::Anti
