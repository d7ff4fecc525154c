#pragma once
// The SDK's link to the store's game services: sign-in with the signed-in player's profile, and
// text kept in the store's saved-game slots. Reached through Vlt (GoogleLogin, the player getters,
// SaveGoogleCloud, LoadGoogleCloud); start-up calls Init. Class-wide state, main thread only.
//
// Every callback is optional and, when given, is called once on the main thread. A sign-in that
// the services never finish never calls back: callers keep their own time-out.

#include <functional>
#include <string>
#include <string_view>

#include "sdk/store_services/google_play_results.h"

namespace Veltra {

class StoreGameServices;

class GoogleLoginManager {
public:
    static constexpr std::string_view Tag = "[GooglePlayGames]";
    static constexpr std::size_t kMaxSlotNameLength = 100;

    using LoginCallback = std::function<void(const GoogleLoginResult&)>;
    using SaveCallback = std::function<void(const GoogleCloudSaveResult&)>;
    using LoadCallback = std::function<void(const GoogleCloudLoadResult&)>;

    static void Init();
    static void Login(LoginCallback callback);
    static void GooglePlayLogin(std::function<void()> onSuccess, std::function<void()> onFail);
    static void ClearPlayerProfile();
    static void Save(const std::string& slotName, const std::string& data, SaveCallback callback,
                     const std::string& description = {});
    static void Load(const std::string& slotName, LoadCallback callback);

    static const std::string& UserId();
    static const std::string& DisplayName();
    // The signed-in player's profile, or null.
    static const GooglePlayerProfile* PlayerProfile();
    // Asked of the services each time.
    static bool IsAuthenticated();

    // The first failed check of a saved-game request, or empty.
    static std::string CheckSlotRequest(std::string_view slotName);
};

// The store services of the current runtime, or null.
StoreGameServices* CurrentStoreServices();

}  // namespace Veltra
