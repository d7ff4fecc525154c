/*
 * Keeps one text per key for the current app and user on a remote storage service. A load asks the
 * storage address first and turns to the migration address only when storage has nothing. A save
 * writes to storage and can then post a copy to a second service. Both are coroutines handed to
 * CoroutineRunner, so LoadString and Save report only through their callbacks, and remote switches
 * decide whether the second service is used.
 */
#include "sdk/cloud/cloud_storage.h"

#include <memory>
#include <utility>

#include "base/json_codec.h"
#include "engine/http/http_types.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"

namespace Veltra::CloudStorage {

namespace {

// Without a remote configuration the caller's default holds: the migration read is on and the
// mirrored save is off.
bool Switch(const char* key, bool byDefault) {
    const RemoteConfig* config = RemoteConfig::Instance();
    return config != nullptr ? config->GetCustomBool(key, byDefault) : byDefault;
}

// Any status from 1 to 399 counts, so 204 or 304 passes and 404 does not. Status 0 fails even
// without a transport error.
bool Succeeded(const engine::HttpResponse& reply) {
    return reply.transportError == engine::HttpTransportError::None && reply.status > 0 &&
           reply.status < 400;
}

// A plain GET through the engine's client, without the utility's extras.
base::Routine Fetch(std::string address, std::shared_ptr<engine::HttpResponse> out) {
    // The reply comes back through the shared object, which the caller inspects after awaiting;
    // nothing is returned or thrown to signal a failed request.
    engine::HttpRequest request;
    request.method = engine::HttpMethod::Get;
    request.url = std::move(address);
    base::Routine transfer = http_detail::Transfer(std::move(request), std::move(out));
    co_await std::move(transfer);
}

// The errCode of a reply; none when the text is not such a reply.
std::optional<std::int32_t> ErrCodeOf(const std::string& text) {
    auto reply = base::DeserializeJson<ApiResponse>(text);
    if (!reply) {
        return std::nullopt;
    }
    return reply->errCode;
}

}  // namespace

std::string CloudStorage::CDNBaseUrl() {
    return "https://" + std::string(ServiceHosts::kStorage) + "/storage";
}

std::string CloudStorage::BaseUrl() {
    return "https://" + std::string(ServiceHosts::kService) + "/newstorage";
}

std::string CloudStorage::BaseUrlMigrate() {
    return "https://" + std::string(ServiceHosts::kService) + "/newstorage/migrate";
}

// Both ids are part of the path, which is why the routines refuse to start without them. App "a1",
// user "u1" and key "level" give base + "/a1/u1/level".
std::string CloudStorage::Address(const std::string& base, const std::string& key) {
    return base + "/" + Vlt::AppId() + "/" + Vlt::OpenId() + "/" + key;
}

void CloudStorage::Start(base::Routine routine) {
    CoroutineRunner::StartCoroutine(std::move(routine));
}

void CloudStorage::LoadString(std::string key, Action<std::string> onSuccess, Action<bool> onFail) {
    Start(LoadRoutine(std::move(key), std::move(onSuccess), std::move(onFail)));
}

void CloudStorage::Save(std::string key, std::string data, Action<> onSuccess, Action<> onFail) {
    Start(SaveRoutine(std::move(key), std::move(data), std::move(onSuccess), std::move(onFail)));
}

// Parameters are taken by value because the coroutine outlives the call that started it. The flag
// given to onFail tells two endings apart: true means storage answered that it has nothing and
// migration brought nothing either, false means the ids were missing or the storage read itself
// failed.
base::Routine CloudStorage::LoadRoutine(std::string key, Action<std::string> onSuccess,
                                        Action<bool> onFail) {
    if (Vlt::AppId().empty() || Vlt::OpenId().empty()) {
        onFail(false);
        co_return;
    }
    auto stored = std::make_shared<engine::HttpResponse>();
    base::Routine read = Fetch(Address(CDNBaseUrl(), key), stored);
    co_await std::move(read);
    // A success with an empty body is treated like a 404: both go on to the migration read.
    if (Succeeded(*stored) && !stored->body.empty()) {
        onSuccess(stored->body);
        co_return;
    }
    // Stops here on a 500 or a lost connection, because the text may well exist in storage; going
    // on could pass off older data or an empty result as the truth.
    if (!Succeeded(*stored) && stored->status != 404) {
        onFail(false);
        co_return;
    }
    // The storage service has nothing for the key. Without the migration read the load still
    // ends, so a caller that waits for it goes on.
    if (!Switch("EnableDBLoad", true)) {
        onFail(true);
        co_return;
    }
    auto migrated = std::make_shared<engine::HttpResponse>();
    base::Routine migrate = Fetch(Address(BaseUrlMigrate(), key), migrated);
    co_await std::move(migrate);
    if (!Succeeded(*migrated)) {
        onFail(true);
        co_return;
    }
    auto reply = base::DeserializeJson<LoadResponse<std::string>>(migrated->body);
    if (!reply || reply->errCode != 0) {
        onFail(true);
        co_return;
    }
    // A reply with errCode 0 but no data is a success with an empty string, so onSuccess must cope
    // with one.
    onSuccess(reply->data.value_or(std::string()));
}

base::Routine CloudStorage::SaveRoutine(std::string key, std::string data, Action<> onSuccess,
                                        Action<> onFail) {
    if (Vlt::AppId().empty() || Vlt::OpenId().empty()) {
        onFail();
        co_return;
    }
    HttpResponse<std::string> stored;
    // The callback writes to a local by reference. That holds because the local lives in this
    // coroutine's frame, which stays alive while the request is awaited.
    base::Routine put = Http::Put<std::string>(
        Uri(Address(CDNBaseUrl(), key)), Http::HeadersJson(), data,
        [&stored](HttpResponse<std::string> reply) { stored = std::move(reply); });
    co_await std::move(put);
    // A refusal inside a 200 is a failure too; an empty 200 is a success.
    const std::string body = stored.data.value_or(std::string());
    // A body {"errCode":5} gives 5 and fails the save; a body that is no such JSON, such as OK,
    // gives 0 and leaves the decision to the status.
    const std::int32_t errCode = body.empty() ? 0 : ErrCodeOf(body).value_or(0);
    if (stored.error || stored.statusCode != 200 || errCode != 0) {
        onFail();
        co_return;
    }
    // Runs as soon as storage has the data, so the caller does not wait for the copy. A refused
    // copy calls onFail afterwards.
    onSuccess();
    if (!Switch("EnableDBSave", false)) {
        co_return;
    }
    HttpResponse<std::string> mirrored;
    base::Routine post = Http::Post<std::string>(
        Uri(Address(BaseUrl(), key)), Http::HeadersJson(), data,
        [&mirrored](HttpResponse<std::string> reply) { mirrored = std::move(reply); });
    co_await std::move(post);
    // As with the storage write, only a refusal fails: a 200 with an empty or unreadable body,
    // or one without an errCode, took the copy.
    const std::int32_t mirrorCode = ErrCodeOf(mirrored.data.value_or(std::string())).value_or(0);
    // More lenient than the storage write, which accepts 200 only: here any status below 400 will
    // do.
    if (mirrored.error || mirrored.statusCode >= 400 || mirrorCode != 0) {
        onFail();
    }
}

}  // namespace Veltra::CloudStorage
