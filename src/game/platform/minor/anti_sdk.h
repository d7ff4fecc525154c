#pragma once

#include <string>

#include "base/signal.h"

namespace Tolvo::Anti {

// Entry points of the host platform for showing a document; nothing in the game calls them.
class AntiSDK {
public:
    static AntiSDK& Instance();

    base::Signal<bool, const std::string&> OnVisibilityChanged;

    void SetVisibility(bool isVisible, const std::string& itemName);
    void ChangePrivacyState(bool isVisible) { SetVisibility(isVisible, "Item1"); }
    void ChangeUserAgreement(bool isVisible) { SetVisibility(isVisible, "Item2"); }
    void InitSDK() {}
    void IOS_IsNetwork() {}
};

}  // namespace Tolvo::Anti
