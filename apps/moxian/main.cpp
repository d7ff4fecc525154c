// The phone build of the game, in a desktop window: the Android adapter over the publishing SDK,
// with the store, the publisher's services and the back end as stand-ins on loopback. It signs in,
// logs in, synchronises the cloud save and plays with no set-up.

#include "apps/game_main.h"
#include "apps/moxian/phone_services.h"
#include "game/platform/android/platform_native_android.h"

int main(int argc, char** argv) {
    Tolvo::GameSceneOptions options;
    options.skipCloud = false;
    return RunGameProgram(argc, argv, Tolvo::AndroidPlatformBuild(), options,
                          moxian::StartPhoneServices);
}
