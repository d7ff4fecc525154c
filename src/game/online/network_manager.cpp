/*
 * Talks to the game's back end: each operation builds a JSON body, posts it through Send, and
 * turns the reply into a value for the caller's callback. A login must succeed first, because it
 * fills the open id, player id, locked features and clock offset that the later calls and
 * ServerTime read; most operations that lack the id they need answer their callback at once,
 * without a request. Replies to cloud saves carry an error code, while the others report failure
 * as false, -1 or an empty optional. Image downloads take a separate path that uses neither the
 * base address nor the shared headers. A callback may run before the call returns, and is dropped
 * if the manager is destroyed while a request is under way.
 */
#include "game/online/network_manager.h"

#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "base/base64.h"
#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/log.h"
#include "engine/http/http_client.h"
#include "engine/resources/image_data.h"
#include "engine/scene/scene.h"
#include "game/core/game.h"
#include "game/online/backend_replies.h"
#include "game/online/network_define.h"
#include "game/save/save_manager.h"

namespace Tolvo {

namespace {

using base::Json;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // The casts are needed because std::tolower is undefined for negative values, which a
        // signed char gives for bytes of 128 and above, as in UTF-8 text.
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i]))) {
            return false;
        }
    }
    return true;
}

// Falls back to the status when the client supplied no error text, so a bare 503 reads "HTTP 503".
std::string TransportError(const engine::HttpResponse& response) {
    return response.errorText.empty() ? std::string("HTTP ") + std::to_string(response.status)
                                      : response.errorText;
}

// A cloud-save reply ("pull" or "push") as its record: a transport failure and an unreadable body
// each become the record's error code, with the reason logged.
template <class Rsp, class Parse>
Rsp ReadCloudSaveReply(const engine::HttpResponse& response, std::string_view verb, Parse parse) {
    Rsp record;
    if (!response.Ok()) {
        record.code = static_cast<int>(CloudSaveErrCode::WebRequestFail);
        record.message = TransportError(response);
        // The parser runs only on a successful response. The variable declared in this condition
        // stays in scope in the final branch, which is how the parser's error text can be read
        // there.
        base::LogError("[Network] {} cloud save networking error: {}", verb, record.message);
    } else if (auto parsed = parse(response.body)) {
        record = std::move(*parsed);
    } else {
        record.code = static_cast<int>(CloudSaveErrCode::RspDataPaseErr);
        record.message = "Parse " + std::string(verb) + " rsp failed: " + parsed.error();
        base::LogError("[Network] {} cloud: parse rsp failed: {}", verb, parsed.error());
    }
    return record;
}

// Gives null when the bytes are not a readable image. Callers treat that as the failure result, so
// no error is raised here.
NetworkManager::Texture DecodeTexture(std::span<const std::byte> bytes) {
    auto image = engine::DecodeImage(bytes);
    return image ? std::make_shared<const engine::ImageData>(std::move(*image)) : nullptr;
}

NetworkManager::Texture DecodeDataUri(const std::string& url) {
    const auto comma = url.find(',');
    if (comma == std::string::npos || comma == 0) {
        return nullptr;
    }
    // Only the text after the first comma is decoded, and the header before it is not examined.
    // Data in another encoding, such as percent-escaped text, is therefore caught by the decoder's
    // failure and gives null.
    const auto bytes = base::Base64Decode(std::string_view(url).substr(comma + 1));
    if (!bytes) {
        base::LogWarning("[Network] DecodeDataUriTexture failed: {}", "the data is not Base64");
        return nullptr;
    }
    return DecodeTexture(std::as_bytes(std::span(*bytes)));
}

}  // namespace

// The device's clock shifted to its own time zone. Without a scene there is no clock and the
// result is 0, which ServerTime passes on and IsSameDay treats as no time at all.
base::Ticks NetworkManager::LocalTime() {
    const auto* scene = engine::Scene::Current();
    if (!scene) {
        return 0;
    }
    const base::Ticks utc = scene->Clock().UtcNow();
    return utc + scene->Clock().LocalOffset(utc);
}

// The device's local time corrected by the offset learned at login. Until a login has succeeded,
// the device's time is returned as it is. With an offset of +10 minutes and a device showing
// 12:20, the result is 12:30.
base::Ticks NetworkManager::ServerTime() {
    const base::Ticks local = LocalTime();
    const auto* self = Instance();
    if (local == 0 || !self || !self->mIsConnected) {
        return local;
    }
    return local + self->mServerTimeOffset;
}

// Zero and negative times match nothing, not even each other, so an unset time is never taken for
// the same day.
bool NetworkManager::IsSameDay(base::Ticks a, base::Ticks b) {
    return a > 0 && b > 0 && DayNumber(a) == DayNumber(b);
}

// The argument must be in local ticks, as ServerTime is; a UTC value could fall on the
// neighbouring day. With no scene the answer is false, because ServerTime is then 0.
bool NetworkManager::IsToday(base::Ticks time) {
    return IsSameDay(time, ServerTime());
}

// Both sides are brought to local time before subtracting. In a zone 8 hours ahead, a server time
// of 04:00 UTC becomes 12:00; if the device reads 11:50 local, the stored offset is +10 minutes.
// Without a scene the previous offset stays.
void NetworkManager::LearnServerTime(base::Ticks serverUtc) {
    const auto* scene = engine::Scene::Current();
    if (!scene) {
        return;
    }
    const base::Ticks serverLocal = serverUtc + scene->Clock().LocalOffset(serverUtc);
    mServerTimeOffset = serverLocal - LocalTime();
}

void NetworkManager::SetOpenID(std::string id) {
    mOpenID = std::move(id);
    base::LogInfo("[Network] open id cached");
}

// None stands for no restriction and is always enabled. Other features are enabled unless the last
// applied login reply locked them, so before the first login nothing counts as locked.
bool NetworkManager::IsFeatureEnabled(OnlineFeatureID feature) const {
    return feature == OnlineFeatureID::None || !mLockedFeatures.contains(feature);
}

// Run at the start of each login, so that values from an earlier login do not survive an attempt
// that fails.
void NetworkManager::ResetLoginAnalyticsFlags() {
    mIsRegisterUser = false;
    mIsReactiveUser = false;
    mBackflowDay = 0;
    mDelayInitCloudSync = false;
    mIsExtraDeviceLogin = false;
}

// The one route for posts to the back end. The reply handler gets failures as well as successes
// and has to test the response itself. A timeout of 0 or less selects the default. The player id
// header is added only when asked for and when an id is known.
void NetworkManager::Send(const std::string& endpoint, std::string body, bool withPlayerId,
                          float timeoutSeconds, Reply reply) {
    auto* scene = engine::Scene::Current();
    if (!scene) {
        // With no scene there is no HTTP client, so a made-up failure is passed to the handler
        // before Send returns. Callers then need only one error path.
        engine::HttpResponse none;
        none.transportError = engine::HttpTransportError::Other;
        none.errorText = "no scene";
        reply(none);
        return;
    }
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = NetworkDefine::SERVER_URL + endpoint;
    request.body = std::move(body);
    request.headers = {{"Content-Type", "application/json"},
                       {"X-Channel-ID", NetworkDefine::CHANNEL_ID}};
    if (withPlayerId && !mPlayerID.empty()) {
        request.headers.emplace_back("X-Player-ID", mPlayerID);
    }
    const float seconds = timeoutSeconds > 0 ? timeoutSeconds : NetworkDefine::DEFAULT_TIME_OUT;
    // If the default is also 0 or less, the request keeps its own initial timeout. Otherwise
    // seconds become whole milliseconds: 8 seconds gives 8000.
    if (seconds > 0) {
        request.timeout = std::chrono::milliseconds(static_cast<long long>(seconds * 1000));
    }
    scene->Http().Send(
        std::move(request),
        [weak = WeakAs<NetworkManager>(), reply = std::move(reply)](engine::HttpResponse response) {
            // The weak reference lets a reply arrive after the manager has been destroyed.
            // Handlers such as the login's capture a plain this and rely on the check here;
            // without it they would write to freed memory.
            if (weak.lock()) {
                reply(response);
            }
        });
}

// Sends with the player id header and the default timeout. The callback gets an empty optional
// when the request failed, but a string, possibly an empty one, when it succeeded, so the two
// cases stay distinct.
void NetworkManager::SendGeneric(const std::string& endpoint, std::string body,
                                 TextCallback callback) {
    Send(endpoint, std::move(body), true, 0,
         [endpoint, callback = std::move(callback)](const engine::HttpResponse& response) {
             if (!response.Ok()) {
                 base::LogError("[Network] API ({}) failed: {}", endpoint,
                                TransportError(response));
                 if (callback) {
                     callback(std::nullopt);
                 }
                 return;
             }
             if (callback) {
                 callback(response.body);
             }
         });
}

void NetworkManager::LoginToServer(std::string endpoint, std::string payloadJson,
                                   BoolCallback callback) {
    Co_Login(std::move(endpoint), std::move(payloadJson), std::move(callback));
}

// Clears the results of the previous attempt before sending, then leaves a successful reply to
// ApplyLoginReply. The request goes without the player id header, since an id held at this point
// can only come from before this login.
void NetworkManager::Co_Login(std::string endpoint, std::string payloadJson,
                              BoolCallback callback) {
    ResetLoginAnalyticsFlags();
    mLastLoginFailReason = LoginFailReason::None;
    Send(endpoint, std::move(payloadJson), false, 0,
         [this, callback = std::move(callback)](const engine::HttpResponse& response) {
             if (!response.Ok()) {
                 base::LogError("[Network] Request failed: {}, Body: {}", TransportError(response),
                                response.body);
                 // The reason is set only when the request itself failed. A reply that arrived but
                 // could not be parsed, or had no open id, reports false with the reason still
                 // None.
                 mLastLoginFailReason = FailReasonOf(response.body);
                 if (callback) {
                     callback(false);
                 }
                 return;
             }
             base::LogInfo("[Network] login reply arrived");
             ApplyLoginReply(response.body, callback);
         });
}

// Copies a login reply into the manager's state and calls the callback before returning. An
// unreadable reply changes nothing. One without an open id counts as a failed login, though the GM
// switch has been applied by then; the ids, locks and clock offset keep their earlier values.
void NetworkManager::ApplyLoginReply(const std::string& body, const BoolCallback& callback) {
    auto done = [&](bool success) {
        if (callback) {
            callback(success);
        }
    };
    auto login = ParseLoginRsp(body);
    if (!login) {
        base::LogError("[Network] Parse error: {}", login.error());
        done(false);
        return;
    }
    if (auto* game = Game::Instance()) {
        game->ToggleGM(login->is_gm);
    }
    if (login->openid.empty()) {
        done(false);
        return;
    }
    ApplyLockedFeatures(login->locked_features);
    if (login->server_time) {
        LearnServerTime(*login->server_time);
    }
    // An empty player id in the reply does not erase the known one, on which the ranking, profile
    // and invite calls depend.
    if (!login->player_id.empty()) {
        mPlayerID = login->player_id;
    }
    if (auto* save = SaveManager::Instance(); save && save->Data()) {
        save->Data()->platform->inviter_reward_stage = login->invite_count;
    }
    SetOpenID(login->openid);
    mIsRegisterUser = login->is_register_user;
    mIsReactiveUser = login->is_reactive_user;
    mBackflowDay = login->backflow_day;
    mDelayInitCloudSync = login->delay_init_cloud_sync;
    mIsExtraDeviceLogin = login->new_device_login;
    // Set after the clock offset has been learned and before the callback runs, so a callback that
    // asks for ServerTime already gets the corrected time.
    mIsConnected = true;
    done(true);
}

// The list replaces the earlier locks entirely, so an empty list unlocks everything. Zero is
// skipped silently, and other unknown ids are skipped with a warning.
void NetworkManager::ApplyLockedFeatures(const std::vector<std::int64_t>& ids) {
    mLockedFeatures.clear();
    for (const std::int64_t id : ids) {
        if (id == 0) {
            continue;
        }
        // The comparison is made on the full 64-bit value, before the cast to the enum, so an
        // out-of-range id cannot wrap round to a known feature. A new lockable feature has to be
        // admitted here, or its lock is ignored.
        if (id != static_cast<std::int64_t>(OnlineFeatureID::MerchantSystem)) {
            base::LogWarning("[Network] unknown locked feature id: {}", id);
            continue;
        }
        mLockedFeatures.insert(static_cast<OnlineFeatureID>(id));
    }
}

// An empty body is not searched for a ban and counts as a network failure, as does any refusal not
// recognised as a ban.
NetworkManager::LoginFailReason NetworkManager::FailReasonOf(const std::string& body) {
    return !body.empty() && IsBannedLoginRefusal(body) ? LoginFailReason::Banned
                                                       : LoginFailReason::Network;
}

// The callback gets a record on failure too, and its code tells the cases apart: ClientDeny when
// no open id is held and nothing was sent, WebRequestFail for a failed request, RspDataPaseErr for
// an unreadable body. The player id is sent even when empty.
void NetworkManager::PullCloudSave(PullCallback callback) {
    if (mOpenID.empty()) {
        CloudSavePullRsp denied;
        denied.code = static_cast<int>(CloudSaveErrCode::ClientDeny);
        denied.message = "[Network] PullCloudSave client deny: missing open id";
        if (callback) {
            callback(std::move(denied));
        }
        return;
    }
    Json body = Json::object();
    body["openid"] = mOpenID;
    body["player_id"] = mPlayerID;
    Send("/save/pull", body.dump(), false, NetworkDefine::TIME_OUT,
         [callback = std::move(callback)](const engine::HttpResponse& response) {
             auto record =
                 ReadCloudSaveReply<CloudSavePullRsp>(response, "pull", ParseCloudSavePullRsp);
             if (callback) {
                 callback(std::move(record));
             }
         });
}

void NetworkManager::PushCloudSave(const std::optional<CloudSavePushReq>& req,
                                   PushCallback callback) {
    // A missing request is tested first, so it decides the message when the open id is missing as
    // well. The test also guards the reads through req below.
    if (!req || mOpenID.empty()) {
        CloudSavePushRsp denied;
        denied.code = static_cast<int>(CloudSaveErrCode::ClientDeny);
        denied.message = !req ? "[Network] PushCloudSave client deny: push request is null"
                              : "[Network] PushCloudSave client deny: missing open id";
        if (callback) {
            callback(std::move(denied));
        }
        return;
    }
    Json body = Json::object();
    body["openid"] = mOpenID;
    body["player_id"] = mPlayerID;
    body["base_revision"] = req->base_revision;
    body["game_save"] = req->game_save;
    body["hash"] = req->hash;
    body["save_time"] = req->save_time;
    body["device_info"] = req->device_info;
    Send("/save/push", body.dump(), false, NetworkDefine::TIME_OUT,
         [callback = std::move(callback)](const engine::HttpResponse& response) {
             auto record =
                 ReadCloudSaveReply<CloudSavePushRsp>(response, "push", ParseCloudSavePushRsp);
             if (callback) {
                 callback(std::move(record));
             }
         });
}

// The empty optional covers several outcomes: no open id, a failed request, an unreadable reply,
// or a reply with no gifts. Callers cannot tell these apart from the result; only the log
// separates them. Single entries in a returned list may be empty too.
void NetworkManager::CheckRewards(GiftCallback callback) {
    if (mOpenID.empty()) {
        if (callback) {
            callback(std::nullopt);
        }
        return;
    }
    Json body = Json::object();
    body["openid"] = mOpenID;
    Send("/gift/check", body.dump(), false, 0,
         [callback = std::move(callback)](const engine::HttpResponse& response) {
             std::optional<std::vector<std::optional<ServerGiftItem>>> gifts;
             if (!response.Ok()) {
                 base::LogError("[Network] CheckRewards failed: {}", TransportError(response));
             } else {
                 base::LogInfo("[Network] CheckRewards response: {}", response.body);
                 if (auto parsed = ParseServerGiftCheckRsp(response.body)) {
                     if (parsed->has_gift && parsed->gifts) {
                         gifts = std::move(parsed->gifts);
                     }
                 } else {
                     base::LogError("[Network] Parse CheckRewards failed: {}", parsed.error());
                 }
             }
             if (callback) {
                 callback(std::move(gifts));
             }
         });
}

// Reports -1 when no count could be obtained, and then leaves the save as it was. A count of 0 is
// a valid answer, because the test on the parsed result asks whether a value is present, not
// whether it is above zero.
void NetworkManager::RefreshInviteCount(IntCallback callback) {
    if (mPlayerID.empty()) {
        if (callback) {
            callback(-1);
        }
        return;
    }
    Json body = Json::object();
    body["player_id"] = mPlayerID;
    Send("/user/info", body.dump(), false, 0,
         [callback = std::move(callback)](const engine::HttpResponse& response) {
             int count = -1;
             if (!response.Ok()) {
                 base::LogError("[Network] RefreshInviteCount failed: {}",
                                TransportError(response));
             } else if (const auto invites = ParseInviteCount(response.body)) {
                 count = *invites;
                 if (auto* save = SaveManager::Instance(); save && save->Data()) {
                     save->Data()->platform->inviter_reward_stage = count;
                     // Marks the save as changed, since the count was written straight into its
                     // data.
                     save->MarkDirty();
                 }
                 base::LogWarning("[Network] inviter: count refreshed: {}", count);
             } else {
                 base::LogWarning("[Network] inviter: no invite count in the reply");
             }
             if (callback) {
                 callback(count);
             }
         });
}

// Needs no login: the player id is sent even when empty. Success is judged by the response status
// alone, and the body is only logged.
void NetworkManager::SendFeedback(std::string content, std::string contact, BoolCallback callback) {
    Json body = Json::object();
    body["player_id"] = mPlayerID;
    body["content"] = std::move(content);
    body["contact"] = std::move(contact);
    Send("/send_feedback", body.dump(), false, 0,
         [callback = std::move(callback)](const engine::HttpResponse& response) {
             if (response.Ok()) {
                 base::LogInfo("[Network] SendFeedback response: {}", response.body);
             } else {
                 base::LogError("[Network] SendFeedback failed: {}", TransportError(response));
             }
             if (callback) {
                 callback(response.Ok());
             }
         });
}

namespace {

// The generic operations that only ask whether a reply came.
NetworkManager::TextCallback NonEmpty(NetworkManager::BoolCallback callback) {
    // The body is not interpreted: whatever text came back counts as success, and only a failed
    // request or an empty body gives false. An operation that must recognise an error reply needs
    // its own check, as DeleteAccount has.
    return [callback = std::move(callback)](std::optional<std::string> text) {
        if (callback) {
            callback(text && !text->empty());
        }
    };
}

// Neither id is checked here. PostAsPlayer and PullRankingBoards test only the player id, so the
// open id may go out empty.
Json IdsBody(const NetworkManager& network) {
    Json body = Json::object();
    body["openid"] = network.OpenID();
    body["player_id"] = network.PlayerID();
    return body;
}

// A write of the player's own: the body carries the ids, then the fields. Without a player id
// it fails at once.
void PostAsPlayer(NetworkManager& network, const std::string& endpoint, const Json& fields,
                  NetworkManager::BoolCallback callback) {
    if (network.PlayerID().empty()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    Json body = IdsBody(network);
    // The fields are merged over the ids, so a field named "openid" or "player_id" would replace
    // the real one.
    body.update(fields);
    network.Post(endpoint, body.dump(), NonEmpty(std::move(callback)));
}

}  // namespace

void NetworkManager::ReportRankingTotalLevels(int totalLevels, BoolCallback callback) {
    PostAsPlayer(*this, "/ranking/report_total_levels", {{"total_levels", totalLevels}},
                 std::move(callback));
}

// The time goes out as a raw tick count, without conversion to seconds.
void NetworkManager::ReportRankingBestClearTime(base::Ticks bestClearTime, BoolCallback callback) {
    PostAsPlayer(*this, "/ranking/report_best_clear_time", {{"best_clear_time", bestClearTime}},
                 std::move(callback));
}

void NetworkManager::UpdateProfile(std::string nickname, std::string avatarUrl,
                                   BoolCallback callback) {
    PostAsPlayer(*this, "/user/update_profile",
                 {{"nickname", std::move(nickname)}, {"avatar_url", std::move(avatarUrl)}},
                 std::move(callback));
}

// Both ids are required, unlike the other player writes. They stay cached after an accepted
// deletion; this call only reports the outcome.
void NetworkManager::DeleteAccount(BoolCallback callback) {
    if (mPlayerID.empty() || mOpenID.empty()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // The settings screen wipes the local save on success, so an error reply must not count.
    SendGeneric("/user/delete_account", IdsBody(*this).dump(),
                [callback = std::move(callback)](std::optional<std::string> text) {
                    const bool accepted = text && IsAccountDeletionAccepted(*text);
                    if (callback) {
                        callback(accepted);
                    }
                });
}

// An empty optional means no player id, a failed request or an unreadable reply. A caller that
// keeps earlier boards can therefore treat it as nothing new.
void NetworkManager::PullRankingBoards(BoardCallback callback) {
    if (mPlayerID.empty()) {
        if (callback) {
            callback(std::nullopt);
        }
        return;
    }
    SendGeneric("/ranking/pull_board", IdsBody(*this).dump(),
                [callback = std::move(callback)](std::optional<std::string> text) {
                    std::optional<PullRankingBoardRsp> boards;
                    if (text) {
                        if (auto parsed = ParsePullRankingBoardRsp(*text)) {
                            boards = std::move(*parsed);
                        } else {
                            base::LogError("[Network] Parse PullRankingBoardRsp failed: {}",
                                           parsed.error());
                        }
                    }
                    if (callback) {
                        callback(std::move(boards));
                    }
                });
}

// Has no callback: the outcome is only logged. The body holds just the action, and the player is
// identified by the header alone, which Send leaves out for an empty id; hence the check first.
void NetworkManager::ReportAdWatch(std::string action) {
    if (mPlayerID.empty()) {
        base::LogWarning("[Network] ReportAdWatch ignored: PlayerID is empty.");
        return;
    }
    Json body = Json::object();
    body["action"] = action;
    SendGeneric("/user/ad_report", body.dump(), [action](std::optional<std::string> text) {
        base::LogInfo("[Network] Ad report ({}) response: {}", action,
                      text.value_or(std::string()));
    });
}

void NetworkManager::Post(std::string endpoint, std::string payload, TextCallback callback) {
    SendGeneric(endpoint, std::move(payload), std::move(callback));
}

// The callback gets null on failure. Empty, refused and embedded images are answered before the
// call returns, while web images are answered later, so callers must be ready for both orders.
void NetworkManager::DownloadTexture(const std::string& url, TextureCallback callback) {
    // Holds the callback by reference, so it may be used only until the callback is moved into the
    // download handler below.
    auto done = [&](Texture texture) {
        if (callback) {
            callback(std::move(texture));
        }
    };
    if (url.empty()) {
        base::LogWarning("[Network] DownloadTexture: URL is null or empty");
        done(nullptr);
        return;
    }
    // An embedded image is decoded on the spot and needs no scene or network. This test must
    // precede the web check, which would refuse such an address.
    if (StartsWithNoCase(url, "data:image")) {
        done(DecodeDataUri(url));
        return;
    }
    // The address comes from another player's row: only the web is fetched, never a local file.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        base::LogWarning("[Network] DownloadTexture refused: {}", url);
        done(nullptr);
        return;
    }
    auto* scene = engine::Scene::Current();
    if (!scene) {
        done(nullptr);
        return;
    }
    base::LogInfo("[Network] Start DownloadTexture: {}", url);
    scene->Http().Download(url, [weak = WeakAs<NetworkManager>(), url,
                                 callback = std::move(callback)](engine::HttpResponse response) {
        if (!weak.lock()) {
            return;
        }
        // Stays null both when the request failed and when the bytes are not an image; the warning
        // below tells the two apart.
        Texture texture;
        if (response.Ok()) {
            texture = DecodeTexture(std::as_bytes(std::span(response.body)));
        }
        if (!texture) {
            base::LogWarning("[Network] DownloadTexture fail: {} / URL: {}",
                             response.Ok() ? std::string("not an image") : TransportError(response),
                             url);
        }
        if (callback) {
            callback(std::move(texture));
        }
    });
}

// Brings a time token to local ticks, the form IsToday expects. A UTC token is shifted by the
// zone's offset at that moment: 20:00 UTC in a zone 8 hours ahead becomes 04:00 the next day. A
// token not marked UTC is returned unchanged.
base::Ticks NetworkManager::ParseTimeTokenToTicks(const std::string& tokenJson) {
    const TimeToken token = ReadTimeToken(tokenJson);
    const auto* scene = engine::Scene::Current();
    return token.utc && scene ? token.ticks + scene->Clock().LocalOffset(token.ticks) : token.ticks;
}

}  // namespace Tolvo
