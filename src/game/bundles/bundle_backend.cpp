/*
 * Turns catalog names into files under the scene's data folder, fetches them over HTTP and opens
 * them as bundles. Both download routines repeat RunAttempt, which makes one request and writes
 * its body to the cache file; the bundle download also opens that file through LoadAssetBundle, so
 * a file that does not open uses up an attempt. A name that fails the path check yields an empty
 * address, and the file and network methods test IsValid before they use one. Routines hand their
 * results over through callbacks or a shared record, and a routine stopped midway calls nothing
 * back.
 */
#include "game/bundles/bundle_backend.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/log.h"
#include "engine/http/http_client.h"
#include "engine/resources/asset_bundle.h"
#include "engine/scene/scene.h"
#include "game/bundles/bundle_catalog.h"

namespace fs = std::filesystem;

namespace {

// A name from a catalog must name a file inside the cache folder.
bool StaysInsideCache(std::string_view fileName) {
    // Joining a rooted path onto the cache folder would replace the folder instead of extending
    // it, so such names are refused along with empty ones.
    if (fileName.empty() || fileName.front() == '/' || fileName.front() == '\\' ||
        fs::path(std::string(fileName)).is_absolute()) {
        return false;
    }
    std::size_t start = 0;
    // Both slash kinds split the name, whatever the platform's own separator is. "ui/../x" is
    // refused at its second segment, although it would end inside the folder, while "ui/a..b"
    // passes because only a whole ".." segment counts. The bound includes the size so that a name
    // ending in a slash yields one last empty segment.
    while (start <= fileName.size()) {
        const std::size_t end = fileName.find_first_of("/\\", start);
        const std::string_view segment = fileName.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (segment == "..") {
            return false;
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return true;
}

// A failure here is dropped on purpose of the error code overload; it shows up when the file
// itself cannot be opened for writing. A bare file name has no parent and needs no folder.
void CreateParentFolder(const std::string& platformPath) {
    const fs::path parent = fs::path(platformPath).parent_path();
    if (!parent.empty()) {
        std::error_code error;
        fs::create_directories(parent, error);
    }
}

// A file that is already gone is no error, so callers may delete without looking first.
void DeleteFile(const std::string& platformPath) {
    std::error_code error;
    fs::remove(platformPath, error);
}

// The error text of a failed write, or "" when the whole content reached the file.
std::string WriteWholeFile(const std::string& platformPath, std::string_view content) {
    std::ofstream out(platformPath, std::ios::binary | std::ios::trunc);
    if (!out) {
        return std::strerror(errno);
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Buffered bytes may fail only when they are pushed out, for instance on a full disk, so the
    // flush has to come before the stream is tested. A failed write can leave part of the content
    // behind; RunAttempt deletes such a file.
    out.flush();
    if (!out) {
        return std::strerror(errno);
    }
    return "";
}

// Drops a request still in flight when the routine waiting on it is stopped.
class InFlight {
public:
    InFlight(engine::HttpClient& client, engine::HttpRequestId id) : mClient(client), mId(id) {}
    // Runs when the routine ends or is dropped at its wait. Only the second case still has a
    // request to cancel, which is why RunAttempt calls Answered straight after the wait.
    ~InFlight() {
        if (!mAnswered) {
            mClient.Cancel(mId);
        }
    }
    // A copy would cancel the same request a second time, or cancel it while the first owner still
    // waits.
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    void Answered() { mAnswered = true; }

private:
    engine::HttpClient& mClient;
    engine::HttpRequestId mId;
    bool mAnswered = false;
};

}  // namespace

// What one attempt of a download ended with.
struct DefaultBundleBackend::Attempt {
    BundleDownloadResult result;
};

DefaultBundleBackend::DefaultBundleBackend(engine::Scene& scene) : mScene(scene) {}

std::string DefaultBundleBackend::GetPersistentDataPath() {
    return mScene.Options().dataDir.string();
}

ArtifactAddress DefaultBundleBackend::BuildArtifactAddress(
    const BundleRuntimeProfile& profile, const BundleCatalogBundleEntry* catalogEntry) {
    const std::string& name = catalogEntry ? catalogEntry->fileName : profile.cacheCatalog;
    // The name comes from outside the code, so it is checked before it becomes part of a path.
    if (!StaysInsideCache(name)) {
        return {};
    }
    const std::string relative = (fs::path(profile.cachePathHeader) / name).string();
    std::string logical = relative;
    std::replace(logical.begin(), logical.end(), '\\', '/');
    const std::string platformPath = (fs::path(GetPersistentDataPath()) / relative).string();
    const std::string source =
        catalogEntry ? profile.ResolveBundleUrl(*catalogEntry) : profile.ResolveCatalogUrl();
    return ArtifactAddress::Create(logical, platformPath, source);
}

bool DefaultBundleBackend::Exists(const ArtifactAddress& artifact) {
    std::error_code error;
    // The error code overload answers false instead of throwing when the path cannot be examined.
    // A folder of that name also counts as missing.
    return artifact.IsValid() && fs::is_regular_file(artifact.platformPath, error);
}

void DefaultBundleBackend::Delete(const ArtifactAddress& artifact) {
    if (Exists(artifact)) {
        DeleteFile(artifact.platformPath);
    }
}

IBundleBackend::TextRead DefaultBundleBackend::ReadText(const ArtifactAddress& artifact) {
    if (!Exists(artifact)) {
        return std::optional<std::string>();
    }
    std::ifstream in(artifact.platformPath, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A file that exists but cannot be opened sets the fail state without end-of-file, and is
    // reported as an error. An empty file is neither: it gives an empty string, which callers can
    // tell from none.
    if (!in && !in.eof()) {
        const std::string error = std::strerror(errno);
        base::LogError("[DefaultBundleBackend] ReadText failed: {}", error);
        return base::Unexpected(error);
    }
    return std::optional<std::string>(std::move(text));
}

BundleOperationResult DefaultBundleBackend::WriteText(const ArtifactAddress& artifact,
                                                      const std::string& content) {
    if (!artifact.IsValid()) {
        return BundleOperationResult::Fail("invalid address");
    }
    CreateParentFolder(artifact.platformPath);
    const std::string error = WriteWholeFile(artifact.platformPath, content);
    if (!error.empty()) {
        base::LogError("[DefaultBundleBackend] WriteText failed: {}", error);
        return BundleOperationResult::Fail(error);
    }
    return BundleOperationResult::Success();
}

base::Routine DefaultBundleBackend::RunAttempt(BundleDownloadRequest request,
                                               std::shared_ptr<Attempt> out) {
    // Shared with the HTTP callback, so an answer has a valid place to land even if this routine's
    // frame is gone by then.
    auto reply = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpRequest http;
    http.url = request.artifact.sourceUrl;
    // A zero or negative timeout becomes one second.
    http.timeout = std::chrono::seconds(std::max(1, request.timeoutSeconds));
    for (const auto& [name, value] : request.headers) {
        http.headers.emplace_back(name, value);
    }
    engine::HttpClient& client = mScene.Http();
    InFlight inFlight(client, client.Send(std::move(http), [reply](engine::HttpResponse answer) {
        *reply = std::move(answer);
    }));
    base::WaitUntil answered{[reply] { return reply->has_value(); }};
    co_await answered;
    inFlight.Answered();
    const engine::HttpResponse& answer = **reply;
    const std::string& path = request.artifact.platformPath;
    // The file is deleted on failure so that no later load takes an old or partial one for this
    // download.
    if (!answer.Ok()) {
        out->result = BundleDownloadResult::FromError(answer.errorText);
        DeleteFile(path);
        co_return;
    }
    // An answer with good status but no body counts as a failed attempt, and nothing is written
    // for it.
    if (answer.body.empty()) {
        out->result = BundleDownloadResult::FromError("download data is null");
        co_return;
    }
    if (const std::string error = WriteWholeFile(path, answer.body); !error.empty()) {
        out->result = BundleDownloadResult::FromError("save downloaded file failed: " + error);
        DeleteFile(path);
        co_return;
    }
    out->result = BundleDownloadResult::FromSuccess(
        path, static_cast<std::int64_t>(answer.body.size()), answer.status);
}

base::Routine DefaultBundleBackend::Download(BundleDownloadRequest request,
                                             DownloadCallback callback) {
    if (request.artifact.sourceUrl.empty() || !request.artifact.IsValid()) {
        if (callback) {
            callback(BundleDownloadResult::FromError("download request is invalid"));
        }
        co_return;
    }
    base::LogInfo("[BundleDownloader] Starting download: {} -> {}", request.artifact.sourceUrl,
                  request.artifact.platformPath);
    CreateParentFolder(request.artifact.platformPath);
    // The existing file goes before the first attempt, so a download that fails leaves no earlier
    // copy. A caller that wants to keep one must download to another name, as the catalog update
    // does.
    DeleteFile(request.artifact.platformPath);
    // A retry count of 3 gives four attempts, and a negative one still gives one. Attempts follow
    // each other without a pause.
    const int attempts = std::max(1, request.retryCount + 1);
    std::optional<BundleDownloadResult> last;
    for (int count = 0; count < attempts; ++count) {
        auto attempt = std::make_shared<Attempt>();
        base::Routine run = RunAttempt(request, attempt);
        co_await std::move(run);
        last = attempt->result;
        if (last->success) {
            break;
        }
    }
    if (callback) {
        callback(last ? *last
                      : BundleDownloadResult::FromError("download failed with unknown error"));
    }
}

base::Routine DefaultBundleBackend::DownloadAssetBundle(BundleDownloadRequest request,
                                                        LoadCallback callback) {
    if (request.artifact.sourceUrl.empty() || !request.artifact.IsValid()) {
        if (callback) {
            callback(BundleLoadResult::FromError("", "download request is invalid"));
        }
        co_return;
    }
    base::LogInfo("[DefaultBundleBackend] Starting AB download: {}", request.artifact.sourceUrl);
    CreateParentFolder(request.artifact.platformPath);
    DeleteFile(request.artifact.platformPath);
    const int attempts = std::max(1, request.retryCount + 1);
    std::optional<BundleLoadResult> last;
    for (int count = 0; count < attempts; ++count) {
        auto attempt = std::make_shared<Attempt>();
        base::Routine run = RunAttempt(request, attempt);
        co_await std::move(run);
        if (!attempt->result.success) {
            last = BundleLoadResult::FromError("", attempt->result.errorMessage);
            // Nothing was saved, so there is nothing to open; the error is kept in case this was
            // the last attempt.
            continue;
        }
        // A downloaded bundle must match the catalog's checksum, as a cached one does.
        auto opened = std::make_shared<std::optional<BundleLoadResult>>();
        BundleLoadRequest load{"", request.artifact, request.crc};
        LoadCallback keep = [opened](const BundleLoadResult& result) { *opened = result; };
        base::Routine open = LoadAssetBundle(std::move(load), std::move(keep));
        co_await std::move(open);
        if (*opened && (*opened)->success) {
            if (callback) {
                callback(**opened);
            }
            // Returning here keeps the callback to a single call, since the one below the loop
            // reports failures.
            co_return;
        }
        // A file that fails to open must not stay in the cache, where the next local load would
        // try it again.
        DeleteFile(request.artifact.platformPath);
        last = *opened ? **opened
                       : BundleLoadResult::FromError("", "download failed with unknown error");
    }
    if (callback) {
        callback(last ? *last
                      : BundleLoadResult::FromError("", "download failed with unknown error"));
    }
}

base::Routine DefaultBundleBackend::LoadAssetBundle(BundleLoadRequest request,
                                                    LoadCallback callback) {
    if (!request.artifact.IsValid()) {
        if (callback) {
            callback(BundleLoadResult::FromError(request.bundleID, "load request is invalid"));
        }
        co_return;
    }
    base::LogInfo("[DefaultBundleBackend] Starting local load: {}", request.artifact.platformPath);
    // Opening is the engine's asynchronous step: its answer arrives on a later frame.
    co_await base::NextFrame{};
    // A missing file is not tested for beforehand: it comes out as a failed open, which the bundle
    // manager answers with a download.
    auto bundle = engine::AssetBundle::Open(request.artifact.platformPath, request.crc);
    if (callback) {
        callback(bundle ? BundleLoadResult::FromSuccess(request.bundleID, std::move(*bundle))
                        : BundleLoadResult::FromError(
                              request.bundleID, "failed to open the asset bundle from its file (" +
                                                    bundle.error() +
                                                    "): " + request.artifact.platformPath));
    }
}

void DefaultBundleBackend::UnloadAssetBundle(const std::shared_ptr<engine::AssetBundle>& bundle,
                                             bool unloadAllLoadedObjects) {
    if (bundle) {
        bundle->Unload(unloadAllLoadedObjects);
    }
}
