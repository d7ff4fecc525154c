/*
 * Signs the player in to the store's game services, keeps the resulting profile in the runtime's
 * LoginState, and saves or loads text in named slots. Login clears the old profile, authenticates
 * if needed, then RequestProfile reads the player on the platform's thread and queues FinishLogin
 * on the main thread, which stores the profile and answers the caller. Save and Load pass
 * CheckSlotRequest first, so they need an authenticated player, and then run as chains of
 * callbacks. Later steps look the runtime up again, because it may have ended while a request was
 * pending; the chain then stops without answering.
 */
#include "sdk/store_services/google_login_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/log.h"
#include "sdk/core/runtime.h"
#include "sdk/notifications/unicode_text.h"
#include "sdk/store_services/store_game_services.h"

namespace Veltra {

namespace {

constexpr std::string_view kNoPlayerInfo =
    "Google Play Games sign-in succeeded but player information is unavailable.";
constexpr std::string_view kNotAuthenticated =
    "Google Play Games is not authenticated. Call Vlt.GoogleLogin first.";
constexpr std::string_view kSlotLength = "Cloud save slot name must contain 1 to 100 characters.";
constexpr std::string_view kSlotCharacters =
    "Cloud save slot name may only contain letters, numbers, '-', '.', '_' or '~'.";
constexpr std::string_view kSlotMissing = "Google cloud save slot was not found.";
// The status name of a sign-in when the build carries no store services.
constexpr std::string_view kNoServices = "SERVICE_MISSING";

// The three fields are set together in FinishLogin and cleared together in ClearPlayerProfile. The
// two texts repeat the profile's values so that UserId and DisplayName can return a reference even
// when there is no profile.
struct LoginState {
    std::string userId;
    std::string displayName;
    std::optional<GooglePlayerProfile> profile;
};

LoginState& State() {
    return Runtime::Get().State<LoginState>();
}

void Warn(std::string_view message) {
    base::LogWarning("{} {}", GoogleLoginManager::Tag, message);
}

// Works on single bytes and accepts ASCII only: a letter such as "é" is two bytes in UTF-8, and
// neither falls in these ranges.
bool IsSlotCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

std::string OperationFailure(std::string_view operation, const StoreStatus& status) {
    return fmt::format("Failed to {} Google cloud save: {}.", operation, status.name);
}

// One text read of the player object: empty for nothing, and a warning for a failed call.
std::string ReadText(StorePlayerObject& player, std::string_view method) {
    try {
        // The exception is caught per field, so one failed read leaves that text empty and the
        // others are still read.
        return player.Read(method).value_or(std::string());
    } catch (const std::exception& e) {
        Warn(fmt::format("Failed to read {}: {}", method, e.what()));
        return {};
    }
}

// The reader of a completed current-player task; runs on the platform's thread.
std::optional<GooglePlayerProfile> ReadPlayer(const std::shared_ptr<StorePlayerTask>& task) {
    try {
        if (!task || !task->IsSuccessful()) {
            return std::nullopt;
        }
        std::shared_ptr<StorePlayerObject> player = task->GetResult();
        if (!player) {
            return std::nullopt;
        }
        // The reads are function arguments, whose order C++ leaves open, so no read may depend on
        // another having run first.
        auto profile = GooglePlayerProfile::Make(
            ReadText(*player, "getPlayerId"), ReadText(*player, "getDisplayName"),
            ReadText(*player, "getIconImageUri"), ReadText(*player, "getHiResImageUri"),
            ReadText(*player, "getBannerImageLandscapeUri"),
            ReadText(*player, "getBannerImagePortraitUri"), ReadText(*player, "getTitle"));
        return profile;
    } catch (const std::exception& e) {
        Warn(fmt::format("Failed to read Google player profile: {}", e.what()));
        return std::nullopt;
    }
}

void FinishLogin(std::optional<GooglePlayerProfile> profile,
                 const GoogleLoginManager::LoginCallback& callback) {
    // This can run from the main-thread queue after the runtime has ended, and State needs a live
    // runtime.
    if (Runtime::Current() == nullptr) {
        return;
    }
    // An absent profile or one without an id falls back to the services' own sign-in data. That
    // gives only an id, a name and one image; the image goes in as the icon, and Make also uses it
    // as the avatar because the high-resolution address is empty.
    if (!profile || profile->PlayerId.empty()) {
        profile.reset();
        if (StoreGameServices* services = CurrentStoreServices()) {
            StoreSignInData data = services->SignInData();
            if (!data.userId.empty()) {
                profile =
                    GooglePlayerProfile::Make(std::move(data.userId), std::move(data.displayName),
                                              std::move(data.imageUrl), {}, {}, {}, {});
            }
        }
    }
    if (!profile || profile->PlayerId.empty()) {
        Warn(kNoPlayerInfo);
        GoogleLoginManager::ClearPlayerProfile();
        if (callback) {
            callback(GoogleLoginResult::Failed(std::string(kNoPlayerInfo)));
        }
        return;
    }
    auto& state = State();
    // Stored before the callback runs, so a caller that reads UserId or PlayerProfile inside it
    // sees the new player.
    state.profile = *profile;
    state.userId = profile->PlayerId;
    state.displayName = profile->DisplayName;
    if (callback) {
        callback(GoogleLoginResult::Succeeded(*profile));
    }
}

// The profile step: the current player through the players client, handed back to the main
// thread by the services' own queue.
void RequestProfile(GoogleLoginManager::LoginCallback callback) {
    StoreGameServices* services = CurrentStoreServices();
    if (services == nullptr) {
        FinishLogin(std::nullopt, callback);
        return;
    }
    // The lambda owns a reference to the services, because the answer comes on another thread,
    // where they must still exist to queue the last step even if the runtime has let go of them.
    std::shared_ptr<StoreGameServices> keep = Runtime::Get().Env().storeServices;
    try {
        services->RequestCurrentPlayer(
            [keep, callback](std::shared_ptr<StorePlayerTask> task) mutable {
                auto profile = ReadPlayer(task);
                // Lets go of the platform task here, so that only the copied profile travels to
                // the main thread.
                task.reset();
                keep->RunOnMainThread([profile = std::move(profile), callback]() mutable {
                    FinishLogin(std::move(profile), callback);
                });
            });
    } catch (const std::exception& e) {
        Warn(fmt::format("Failed to request Google player profile: {}", e.what()));
        FinishLogin(std::nullopt, callback);
    }
}

// True means the request was refused and the callback has already been answered, so the caller
// must simply return. Result appears in no parameter, so each call has to name it.
template <class Result, class Callback>
bool RefuseRequest(std::string_view slotName, const Callback& callback) {
    std::string failure = GoogleLoginManager::CheckSlotRequest(slotName);
    if (failure.empty()) {
        return false;
    }
    Warn(failure);
    if (callback) {
        // The text is moved away here, so the warning has to be logged first.
        callback(Result::Failed(std::string(slotName), std::move(failure)));
    }
    return true;
}

template <class Result, class Callback>
void FailOperation(std::string_view operation, const StoreStatus& status,
                   const std::string& slotName, const Callback& callback) {
    std::string message = OperationFailure(operation, status);
    Warn(message);
    if (callback) {
        callback(Result::Failed(slotName, std::move(message)));
    }
}

}  // namespace

// Null both without a runtime and without services, which lets late callbacks use it as their test
// for going on.
StoreGameServices* CurrentStoreServices() {
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->Env().storeServices.get() : nullptr;
}

void GoogleLoginManager::Init() {
    if (StoreGameServices* services = CurrentStoreServices()) {
        services->Activate();
    }
}

void GoogleLoginManager::Login(LoginCallback callback) {
    // Cleared before anything can fail, so a failed sign-in never leaves the previous player's
    // data behind.
    ClearPlayerProfile();
    StoreGameServices* services = CurrentStoreServices();
    if (services == nullptr) {
        const std::string message =
            fmt::format("Google Play Games sign-in failed: {}.", kNoServices);
        Warn(message);
        if (callback) {
            callback(GoogleLoginResult::Failed(message));
        }
        return;
    }
    // Init may have activated the services already, so Activate has to tolerate repeated calls.
    services->Activate();
    // An authenticated player skips the sign-in step but still needs the profile request, since
    // the stored profile was just cleared.
    if (services->IsAuthenticated()) {
        RequestProfile(std::move(callback));
        return;
    }
    services->Authenticate([callback = std::move(callback)](const StoreStatus& status) {
        if (Runtime::Current() == nullptr) {
            return;
        }
        if (status.success) {
            // The capture is const in this lambda, so the callback is copied rather than moved.
            RequestProfile(callback);
            return;
        }
        const std::string message =
            fmt::format("Google Play Games sign-in failed: {}.", status.name);
        Warn(message);
        // Another Login may have stored a profile while this one waited; clearing again makes the
        // state agree with the failure reported here.
        ClearPlayerProfile();
        if (callback) {
            callback(GoogleLoginResult::Failed(message));
        }
    });
}

void GoogleLoginManager::GooglePlayLogin(std::function<void()> onSuccess,
                                         std::function<void()> onFail) {
    // Reduces the result to one of two calls; the failure message is dropped here and survives
    // only in the log.
    Login([onSuccess = std::move(onSuccess),
           onFail = std::move(onFail)](const GoogleLoginResult& result) {
        if (result.Success) {
            if (onSuccess) {
                onSuccess();
            }
        } else if (onFail) {
            onFail();
        }
    });
}

void GoogleLoginManager::ClearPlayerProfile() {
    auto& state = State();
    state.profile.reset();
    state.userId.clear();
    state.displayName.clear();
}

const std::string& GoogleLoginManager::UserId() {
    return State().userId;
}

const std::string& GoogleLoginManager::DisplayName() {
    return State().displayName;
}

// Points into the shared state: the next Login or ClearPlayerProfile ends the profile's life, so
// callers should copy what they want to keep.
const GooglePlayerProfile* GoogleLoginManager::PlayerProfile() {
    auto& state = State();
    return state.profile ? &*state.profile : nullptr;
}

bool GoogleLoginManager::IsAuthenticated() {
    StoreGameServices* services = CurrentStoreServices();
    return services != nullptr && services->IsAuthenticated();
}

// The order decides which message wins: a player who is not authenticated gets the sign-in message
// even for a bad name. After that, 100 letters pass and 101 fail on length, while "my slot" fails
// on its space.
std::string GoogleLoginManager::CheckSlotRequest(std::string_view slotName) {
    if (!IsAuthenticated()) {
        return std::string(kNotAuthenticated);
    }
    if (slotName.empty() || Utf16Length(slotName) > kMaxSlotNameLength) {
        return std::string(kSlotLength);
    }
    for (const char c : slotName) {
        if (!IsSlotCharacter(c)) {
            return std::string(kSlotCharacters);
        }
    }
    return {};
}

void GoogleLoginManager::Save(const std::string& slotName, const std::string& data,
                              SaveCallback callback, const std::string& description) {
    if (RefuseRequest<GoogleCloudSaveResult>(slotName, callback)) {
        return;
    }
    // Needs no null test: CheckSlotRequest has just passed, and IsAuthenticated is false when
    // there are no services.
    StoreGameServices* services = CurrentStoreServices();
    // Everything is captured by copy, because the answer may come after Save has returned and its
    // reference parameters are gone.
    services->OpenSnapshot(slotName, [slotName, data, description, callback](
                                         const StoreStatus& status, StoreSnapshot snapshot) {
        StoreGameServices* now = CurrentStoreServices();
        if (now == nullptr) {
            return;
        }
        // A null snapshot counts as a failed open even when the status reports success.
        if (!status.success || !snapshot) {
            FailOperation<GoogleCloudSaveResult>("open", status, slotName, callback);
            return;
        }
        // The description goes before the data here, the reverse of Save's own parameters; both
        // are strings, so a swap would still compile.
        now->CommitSnapshot(
            snapshot, description, data, [slotName, callback](const StoreStatus& committed) {
                if (!committed.success) {
                    FailOperation<GoogleCloudSaveResult>("commit", committed, slotName, callback);
                    return;
                }
                if (callback) {
                    callback(GoogleCloudSaveResult::Succeeded(slotName));
                }
            });
    });
}

// Runs three requests in turn: list the slot names, open the wanted one, read its bytes. Looking
// in the list first gives a missing slot its own message and keeps it from reaching OpenSnapshot.
void GoogleLoginManager::Load(const std::string& slotName, LoadCallback callback) {
    if (RefuseRequest<GoogleCloudLoadResult>(slotName, callback)) {
        return;
    }
    StoreGameServices* services = CurrentStoreServices();
    services->FetchAllSnapshots(
        [slotName, callback](const StoreStatus& status, const std::vector<std::string>& names) {
            StoreGameServices* now = CurrentStoreServices();
            if (now == nullptr) {
                return;
            }
            if (!status.success) {
                FailOperation<GoogleCloudLoadResult>("find", status, slotName, callback);
                return;
            }
            // The match is exact, so "Slot1" does not find "slot1". A missing slot is reported to
            // the callback without a warning in the log.
            if (std::find(names.begin(), names.end(), slotName) == names.end()) {
                if (callback) {
                    callback(GoogleCloudLoadResult::Failed(slotName, std::string(kSlotMissing)));
                }
                return;
            }
            now->OpenSnapshot(
                slotName, [slotName, callback](const StoreStatus& opened, StoreSnapshot snapshot) {
                    // Looked up afresh, since the pointer from the listing step may no longer be
                    // valid by now.
                    StoreGameServices* later = CurrentStoreServices();
                    if (later == nullptr) {
                        return;
                    }
                    if (!opened.success || !snapshot) {
                        FailOperation<GoogleCloudLoadResult>("open", opened, slotName, callback);
                        return;
                    }
                    later->ReadSnapshot(snapshot, [slotName, callback](const StoreStatus& read,
                                                                       const std::string& bytes) {
                        if (!read.success) {
                            FailOperation<GoogleCloudLoadResult>("read", read, slotName, callback);
                            return;
                        }
                        if (callback) {
                            // A slot holding no bytes still succeeds with empty Data, so callers
                            // must test Success, not Data.
                            callback(GoogleCloudLoadResult::Succeeded(slotName, bytes));
                        }
                    });
                });
        });
}

}  // namespace Veltra
