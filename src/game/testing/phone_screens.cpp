#include "game/testing/phone_screens.h"

#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "game/testing/boot_game.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

void RegisterPhoneScreens() {
    // What a player sees when the store sign-in failed: the box over the login stage.
    engine::testing::RegisterScreen("phone_guest_box", [](engine::testing::Driver& driver) {
        UIOverlay* overlay = BootOverlay(driver);
        if (overlay == nullptr) {
            return false;
        }
        overlay->ShowBootstrapLoading(Localization::Get("bootstrap_stage_1"), 0.23f);
        overlay->ShowMessageBox(Localization::Get("login_account_title"),
                                Localization::Get("login_account_msg"), [](bool) {});
        driver.Run(0.6);
        return true;
    });
}

}  // namespace Tolvo
