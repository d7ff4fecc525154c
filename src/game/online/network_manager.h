#pragma once
// The client of the game's back end: the login and the identity it hands out, the features it
// locks, one operation per back-end path, and avatar downloads. Every request is a POST of one
// JSON object below NetworkDefine::SERVER_URL; answers arrive through the scene's HTTP client,
// so every callback runs later on the main thread, exactly once, unless a precondition fails,
// in which case it runs before the call returns. Callbacks may be empty.
//
// The game clock lives here too: the local date and time as ticks of 100 ns since 0001-01-01,
// plus the offset learned from the login reply's server time once connected. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "game/core/scene_singleton.h"
#include "game/online/online_records.h"

namespace engine {
struct HttpResponse;
struct ImageData;
}  // namespace engine

namespace Tolvo {

enum class OnlineFeatureID { None = 0, MerchantSystem = 1 };

class NetworkManager : public SceneSingleton<NetworkManager> {
public:
    enum class LoginFailReason { None = 0, Network = 1, Banned = 2 };

    static constexpr std::string_view SERVER_ERR_ACCOUNT_BANNED = "Account banned";

    using BoolCallback = std::function<void(bool)>;
    using IntCallback = std::function<void(int)>;
    using TextCallback = std::function<void(std::optional<std::string>)>;
    using PullCallback = std::function<void(CloudSavePullRsp)>;
    using PushCallback = std::function<void(CloudSavePushRsp)>;
    using GiftCallback =
        std::function<void(std::optional<std::vector<std::optional<ServerGiftItem>>>)>;
    using BoardCallback = std::function<void(std::optional<PullRankingBoardRsp>)>;
    // An absent texture is null.
    using Texture = std::shared_ptr<const engine::ImageData>;
    using TextureCallback = std::function<void(Texture)>;

    // The game clock: the scene clock's local time, plus the server offset while connected; 0
    // without a scene. Recomputed at each read, so it follows changes of the device clock and
    // of the time zone.
    static base::Ticks ServerTime();
    // The scene clock's local time alone: the game clock before the back end is known.
    static base::Ticks LocalTime();

    // Calendar days of the game clock. A time of 0 or below has no day and is never today.
    static std::int64_t DayNumber(base::Ticks time) { return time / base::kTicksPerDay; }
    static bool IsSameDay(base::Ticks a, base::Ticks b);
    static bool IsToday(base::Ticks time);

    // Identity. Nothing logs the player out: once connected, the ids stay for the run.
    bool IsConnected() const { return mIsConnected; }
    void MarkConnected() { mIsConnected = true; }
    const std::string& OpenID() const { return mOpenID; }
    const std::string& PlayerID() const { return mPlayerID; }
    // The player id, or "Guest" while there is none.
    std::string DisplayUID() const { return mPlayerID.empty() ? "Guest" : mPlayerID; }
    // The id a login would have given, for a game shown as signed in without its back end.
    void DebugSetPlayerID(std::string id) { mPlayerID = std::move(id); }
    void SetOpenID(std::string id);

    // What the last login reported.
    bool IsRegisterUser() const { return mIsRegisterUser; }
    bool IsReactiveUser() const { return mIsReactiveUser; }
    int BackflowDay() const { return mBackflowDay; }
    bool DelayInitCloudSync() const { return mDelayInitCloudSync; }
    bool IsExtraDeviceLogin() const { return mIsExtraDeviceLogin; }
    LoginFailReason LastLoginFailReason() const { return mLastLoginFailReason; }
    bool IsFeatureEnabled(OnlineFeatureID feature) const;

    // Called by the login with the server's instant (UTC ticks): the offset becomes that instant
    // in local time minus the local clock now.
    void LearnServerTime(base::Ticks serverUtc);
    base::Ticks ServerTimeOffset() const { return mServerTimeOffset; }

    // The login: the caller gives the path and the body.
    void Co_Login(std::string endpoint, std::string payloadJson, BoolCallback callback);
    void LoginToServer(std::string endpoint, std::string payloadJson, BoolCallback callback);
    void PullCloudSave(PullCallback callback);
    void PushCloudSave(const std::optional<CloudSavePushReq>& req, PushCallback callback);
    void CheckRewards(GiftCallback callback);
    void RefreshInviteCount(IntCallback callback);
    void SendFeedback(std::string content, std::string contact, BoolCallback callback);
    void ReportRankingTotalLevels(int totalLevels, BoolCallback callback);
    void ReportRankingBestClearTime(base::Ticks bestClearTime, BoolCallback callback);
    void UpdateProfile(std::string nickname, std::string avatarUrl, BoolCallback callback);
    // True only when the back end accepted: a reply with a non-zero "code" or an "error" is a
    // refusal, whatever its status.
    void DeleteAccount(BoolCallback callback);
    void PullRankingBoards(BoardCallback callback);
    void ReportAdWatch(std::string action);
    // "data:image" addresses are decoded at once; http and https are fetched; anything else
    // gives nothing, since the address comes from other players' rows.
    void DownloadTexture(const std::string& url, TextureCallback callback);
    // The generic sender with a raw body.
    void Post(std::string endpoint, std::string payload, TextCallback callback);
    bool ProtocolPrecheck() const { return !mOpenID.empty(); }
    void ResetLoginAnalyticsFlags();

    // Ticks of a reply's time value in its several forms; 0 when it has none.
    static base::Ticks ParseTimeTokenToTicks(const std::string& tokenJson);

private:
    using Reply = std::function<void(const engine::HttpResponse&)>;
    // Sends one POST; the answer reaches `reply` only while this manager lives.
    void Send(const std::string& endpoint, std::string body, bool withPlayerId,
              float timeoutSeconds, Reply reply);
    void SendGeneric(const std::string& endpoint, std::string body, TextCallback callback);
    void ApplyLoginReply(const std::string& body, const BoolCallback& callback);
    void ApplyLockedFeatures(const std::vector<std::int64_t>& ids);
    static LoginFailReason FailReasonOf(const std::string& body);

    bool mIsConnected = false;
    std::string mOpenID;
    std::string mPlayerID;
    bool mIsRegisterUser = false;
    bool mIsReactiveUser = false;
    int mBackflowDay = 0;
    bool mDelayInitCloudSync = false;
    bool mIsExtraDeviceLogin = false;
    LoginFailReason mLastLoginFailReason = LoginFailReason::None;
    base::Ticks mServerTimeOffset = 0;
    std::set<OnlineFeatureID> mLockedFeatures;
};

}  // namespace Tolvo
