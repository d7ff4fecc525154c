/*
 * Forwards the host's requests to show or hide a document to whoever has connected to
 * OnVisibilityChanged.
 */
#include "game/platform/minor/anti_sdk.h"

#include "game/platform/minor/anti_controller.h"

namespace Tolvo::Anti {

AntiSDK& AntiSDK::Instance() {
    return Singleton<AntiSDK>::Instance();
}

void AntiSDK::SetVisibility(bool isVisible, const std::string& itemName) {
    OnVisibilityChanged.Emit(isVisible, itemName);
}

}  // namespace Tolvo::Anti
