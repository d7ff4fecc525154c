#pragma once
// What the SDK asks of the platform store's game services: sign-in, the current player, saved
// games and the in-app review flow. The SDK never links the services themselves; a build hands
// an implementation to the runtime (Environment::storeServices), and without one every sign-in
// and saved-game request fails and the review ends at once.
//
// Thread rules: every call is made on the main thread. The answers of the sign-in, saved-game and
// review calls come on the main thread; the current-player listener runs on the platform's thread
// and reaches the main thread only through RunOnMainThread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

// A status the services report: whether it is a success, and its name ("SUCCESS", "CANCELED").
struct StoreStatus {
    bool success = false;
    std::string name;
};

// What the services keep of their own sign-in: the user id, the display name and one image.
struct StoreSignInData {
    std::string userId;
    std::string displayName;
    std::string imageUrl;
};

// A player object on the platform's side. Each read names its Java method ("getPlayerId",
// "getIconImageUri", ...); it answers none when the method yields nothing and throws when the
// call fails. Address methods answer their address object's text.
class StorePlayerObject {
public:
    virtual ~StorePlayerObject() = default;
    virtual std::optional<std::string> Read(std::string_view method) = 0;
};

// The completed current-player task: whether it succeeded and the player it yields, if any.
// Asking for the result of a failed task may throw.
class StorePlayerTask {
public:
    virtual ~StorePlayerTask() = default;
    virtual bool IsSuccessful() = 0;
    virtual std::shared_ptr<StorePlayerObject> GetResult() = 0;
};

// An opened saved-game slot; the services own what it holds.
using StoreSnapshot = std::shared_ptr<void>;
// The review flow between its request and its launch.
using StoreReviewInfo = std::shared_ptr<void>;

class StoreGameServices {
public:
    virtual ~StoreGameServices() = default;

    // Makes the services the platform's sign-in provider.
    virtual void Activate() = 0;
    virtual bool IsAuthenticated() = 0;
    // An interactive sign-in; the status tells how it ended. May never answer.
    virtual void Authenticate(std::function<void(const StoreStatus&)> onStatus) = 0;
    virtual StoreSignInData SignInData() = 0;

    // Asks the players client of the activity for the current player. Throws when the request
    // cannot be made; otherwise the listener later receives the completed task (or none) on the
    // platform's thread.
    virtual void RequestCurrentPlayer(
        std::function<void(std::shared_ptr<StorePlayerTask>)> onComplete) = 0;
    // The services' own main-thread queue; any thread may call it.
    virtual void RunOnMainThread(std::function<void()> action) = 0;

    // Saved games: open (creating the slot when missing, the most recent version winning a
    // conflict), commit, list and read.
    virtual void OpenSnapshot(const std::string& name,
                              std::function<void(const StoreStatus&, StoreSnapshot)> onOpened) = 0;
    virtual void CommitSnapshot(const StoreSnapshot& snapshot, const std::string& description,
                                const std::string& bytes,
                                std::function<void(const StoreStatus&)> onCommitted) = 0;
    virtual void FetchAllSnapshots(
        std::function<void(const StoreStatus&, const std::vector<std::string>& names)>
            onFetched) = 0;
    virtual void ReadSnapshot(
        const StoreSnapshot& snapshot,
        std::function<void(const StoreStatus&, const std::string& bytes)> onRead) = 0;

    // The review service: a request that may end in an error, then the launch of its flow.
    virtual void RequestReviewFlow(
        std::function<void(bool error, StoreReviewInfo info)> onDone) = 0;
    virtual void LaunchReviewFlow(const StoreReviewInfo& info, std::function<void()> onDone) = 0;
};

}  // namespace Veltra
