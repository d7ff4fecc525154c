// The bundle system against a real content server on loopback: the catalog is fetched and cached,
// bundles are downloaded, cached, opened by key and closed with their handles, and a damaged
// catalog, a bundle that fails its checksum or a name that would leave the cache are refused.

#include "game/bundles/bundle_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "base/hash.h"
#include "engine/resources/asset_bundle.h"
#include "engine/testing/driver.h"
#include "game/audio/sfx_manager.h"
#include "game/bundles/bundle_asset_json.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/platform/platform_editor_adapter.h"
#include "game/platform/platform_sdk.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The sound table as it travels inside a bundle. The sound manager's test looks for sfx_bundle to
// see that this very table is in use.
constexpr std::string_view kAudioTable =
    R"({"defaultLooperMusic":"bgm_boss_battle","clips":[{"name":"sfx_bundle","clips":["sfx_warn"]}],)"
    R"("bgms":[{"name":"bgm_boss_battle","clips":["bgm_boss_battle"]}]})";

// Serves tolvo/bundles/<name> from a map the test changes, and counts what was asked for.
class ContentServer {
public:
    ContentServer() {
        mServer.Routes().Get(R"(/tolvo/bundles/(.+))",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 // Requests are handled on the server's own threads while the test
                                 // changes and reads the maps, so each access takes the lock.
                                 std::lock_guard guard(mMutex);
                                 const std::string name = request.matches[1];
                                 // Counted before the lookup, so requests that end in a 404 count
                                 // too. The retry tests depend on this, as they ask for files that
                                 // are not there.
                                 ++mHits[name];
                                 const auto it = mFiles.find(name);
                                 if (it == mFiles.end()) {
                                     response.status = 404;
                                     return;
                                 }
                                 response.set_content(it->second, "application/octet-stream");
                             });
        mServer.Start();
    }
    void Put(const std::string& name, std::string bytes) {
        std::lock_guard guard(mMutex);
        // Replaces what was served under the name. An empty string is still a file: it is answered
        // with an empty body and not with a 404.
        mFiles[name] = std::move(bytes);
    }
    int Hits(const std::string& name) {
        std::lock_guard guard(mMutex);
        // A name never asked for gives 0, since the lookup creates the missing entry.
        return mHits[name];
    }
    std::string Root() const { return mServer.Url(); }

private:
    testsupport::LoopbackServer mServer;
    std::mutex mMutex;
    std::map<std::string, std::string> mFiles;
    std::map<std::string, int> mHits;
};

// Packs one typed table and one plain text together, so a test can load a second asset from an
// open bundle and ask it for the wrong type.
std::string AudioBundle() {
    return engine::AssetBundle::Encode(
        {{"audio_profile", "SFXAssetTable", std::string(kAudioTable)},
         {"readme", "Text", "plain"}});
}

// Builds a catalog with one good bundle and several dead ends. The bundle is Audio but one asset
// says audio, which makes the lookup of ids ignore case. The asset lost points to a bundle not
// listed, nameless has an empty bundle id, and ghostly belongs to a bundle that is listed but
// never put on the server. Only the first bundle's checksum and file name vary.
std::string Catalog(std::uint32_t crc, std::string_view fileName = "audio.bundle") {
    return R"({"bundles":[{"bundleID":"Audio","fileName":")" + std::string(fileName) +
           R"(","remotePath":"","hash":"","crc":)" + std::to_string(crc) +
           R"(,"sizeBytes":0},{"bundleID":"ghost","fileName":"ghost.bundle","remotePath":"",)"
           R"("hash":"","crc":0,"sizeBytes":0}],)"
           R"("assets":[{"assetKey":"audio_profile","bundleID":"audio"},)"
           R"({"assetKey":"readme","bundleID":"Audio"},{"assetKey":"lost","bundleID":"nowhere"},)"
           R"({"assetKey":"nameless","bundleID":""},{"assetKey":"ghostly","bundleID":"ghost"}]})";
}

// One start of the game's bundle system on a data folder.
class Device {
public:
    // Places the manager in a fresh scene and gives it a profile, but does not start it. Two
    // devices made one after the other on the same folder act as two starts of the game, with the
    // cache carried over. Without a backend the factory stays unset, so a test can supply its own
    // or leave the system without one.
    Device(const fs::path& dataDir, const std::string& cdnRoot, bool withBackend = true)
        : mDriver(engine::testing::DriverOptions{.dataDir = dataDir}) {
        auto& scene = mDriver.GetScene();
        manager = &scene.CreateNode("BundleManager").AddComponent<BundleManager>();
        BundleRuntimeProfile profile;
        profile.cdnRoot = cdnRoot;
        profile.timeoutSeconds = 5;
        // One retry makes two attempts in all; the hit counts in the tests below follow from this.
        profile.maxRetryCount = 1;
        manager->runtimeProfile = profile;
        if (withBackend) {
            manager->buildBackend = [](engine::Scene& s) {
                return std::make_unique<DefaultBundleBackend>(s);
            };
        }
        mDriver.Step();
    }

    // Steps the scene before each look at the condition, since the manager's routines move on only
    // with the scene's frames.
    bool Until(const std::function<bool()>& done) {
        return testsupport::PumpUntil([&] {
            mDriver.Step(1.0 / 30);
            return done();
        });
    }
    // Starts the system and waits for its preparation to end, either way.
    bool Start() {
        // A true result means only that the preparation has ended. A failed one is recognised by
        // its log line, so callers check IsInitialized separately to learn which end it was.
        manager->Initialize();
        return Until([&] {
            return manager->IsInitialized() ||
                   logs.Contains(base::LogLevel::Error, "No local catalog available.");
        });
    }
    // Runs a load to its end and gives what it called back with.
    std::shared_ptr<BundleAssetHandle> Load(const std::string& key) {
        // Both results are shared with the callback, so they stay valid even if the wait gives up
        // and this call returns before the routine answers. The flag is separate because an answer
        // without a handle is a normal outcome for a bad key.
        auto answered = std::make_shared<bool>(false);
        auto handle = std::make_shared<std::shared_ptr<BundleAssetHandle>>();
        manager->StartRoutine(
            manager->LoadAsync(key, [answered, handle](std::shared_ptr<BundleAssetHandle> h) {
                *handle = std::move(h);
                *answered = true;
            }));
        EXPECT_TRUE(Until([&] { return *answered; })) << key;
        return *handle;
    }
    fs::path Cached(std::string_view name) const {
        // Mirrors the folder layout the server uses in its addresses.
        return mDriver.DataDir() / "tolvo/bundles" / name;
    }
    engine::testing::Driver& Driver() { return mDriver; }

    // Declared before the driver, so it already records while the scene is built and goes on until
    // the scene is gone.
    testsupport::LogCapture logs;
    BundleManager* manager = nullptr;

private:
    engine::testing::Driver mDriver;
};

// Reads raw bytes for exact comparison. A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The folder and the server belong to the fixture and outlive the devices made within a test,
// which is what lets a later device find what an earlier one cached.
struct BundleSystem : testing::Test {
    testsupport::TempDir data;
    ContentServer server;
    const std::string bundle = AudioBundle();

    void SetUp() override {
        server.Put("audio.bundle", bundle);
        // The checksum is taken from the same bytes that are served, so the download passes until
        // a test changes one side only.
        server.Put("catalog.json", Catalog(base::Crc32(bundle)));
    }
};

TEST_F(BundleSystem, DownloadsCachesAndLoadsByKeyThenServesTheCacheOnTheNextStart) {
    {
        Device device(data.Path(), server.Root());
        ASSERT_TRUE(device.Start());
        ASSERT_TRUE(device.manager->IsInitialized());
        EXPECT_TRUE(device.logs.Contains("[BundleManager] catalog refreshed from remote"));
        EXPECT_TRUE(fs::exists(device.Cached("catalog/catalog.json")));
        // The catalog is downloaded to a side file first; once it has been taken over, that file
        // must be gone.
        EXPECT_FALSE(fs::exists(device.Cached("catalog/catalog.json.download")));

        // The catalog spells this key in lower case, so the load also shows that keys are matched
        // without regard to case.
        auto first = device.Load("AUDIO_PROFILE");
        ASSERT_TRUE(first);
        EXPECT_EQ(server.Hits("audio.bundle"), 1);
        EXPECT_EQ(ReadFile(device.Cached("audio.bundle")), bundle);
        const auto table = first->GetAsset<Tolvo::SFXAssetTable>();
        ASSERT_TRUE(table);
        EXPECT_EQ(table->defaultLooperMusic, "bgm_boss_battle");

        // A second load from the open bundle opens nothing and makes a second handle; releasing
        // either closes the bundle for both, and once.
        auto second = device.Load("readme");
        ASSERT_TRUE(second);
        EXPECT_EQ(server.Hits("audio.bundle"), 1);
        // The asset is there but is text, so asking for a table gives nothing instead of a wrong
        // cast.
        EXPECT_FALSE(second->GetAsset<Tolvo::SFXAssetTable>());
        second->Dispose();
        EXPECT_TRUE(second->IsReleased());
        EXPECT_FALSE(device.manager->IsBundleOpen("audio"));
        EXPECT_TRUE(first->Asset()->IsDestroyed());
        EXPECT_FALSE(first->GetAsset<Tolvo::SFXAssetTable>());
        // Disposing a handle twice is allowed, and so is disposing one whose bundle was already
        // closed through another handle.
        second->Dispose();
        first->Dispose();
        EXPECT_TRUE(first->IsReleased());
    }
    // Next start, the content server gone: the cached catalog and bundle serve.
    server.Put("catalog.json", "");
    Device offline(data.Path(),
                   "http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort()));
    ASSERT_TRUE(offline.Start());
    ASSERT_TRUE(offline.manager->IsInitialized());
    EXPECT_TRUE(offline.logs.Contains(base::LogLevel::Error, "Continue with local catalog"));
    EXPECT_TRUE(offline.Load("audio_profile"));
}

TEST_F(BundleSystem, ABundleThatFailsItsChecksumIsDownloadedAgainAndRefusedWhenStillWrong) {
    Device device(data.Path(), server.Root());
    ASSERT_TRUE(device.Start());
    ASSERT_TRUE(device.Load("audio_profile"));
    // Needed before the damage: an open bundle is served from memory, so without closing it the
    // next load would not look at the file at all.
    device.manager->Unload("Audio");
    // The cached copy is damaged: the next load fetches a good one.
    std::ofstream(device.Cached("audio.bundle"), std::ios::binary | std::ios::trunc) << "junk";
    ASSERT_TRUE(device.Load("audio_profile"));
    // One download for the first load and one to replace the damaged copy.
    EXPECT_EQ(server.Hits("audio.bundle"), 2);
    device.manager->Unload("audio");
    // Now the server's copy is damaged too: no handle, and nothing bad stays in the cache.
    std::ofstream(device.Cached("audio.bundle"), std::ios::binary | std::ios::trunc) << "junk";
    // The extra bytes change the checksum while the catalog keeps the old one, so each fresh
    // download fails as well. The hits go from 2 to 4.
    server.Put("audio.bundle", bundle + "tampered");
    EXPECT_FALSE(device.Load("audio_profile"));
    EXPECT_EQ(server.Hits("audio.bundle"), 4);  // one attempt and one retry
    // A download that fails its check is removed, or the next start would find it in the cache.
    EXPECT_FALSE(fs::exists(device.Cached("audio.bundle")));
    EXPECT_TRUE(device.logs.Contains(base::LogLevel::Error,
                                     "[BundleManager] download and load bundle failed: Audio"));
}

TEST_F(BundleSystem, KeysThatLeadNowhereAnswerWithNoHandle) {
    Device device(data.Path(), server.Root());
    ASSERT_TRUE(device.Start());
    // Each key stops at a later or different step: no such asset, no such bundle, no bundle id,
    // and a bundle whose download fails. The logged text tells these ends apart, since the caller
    // gets the same empty handle each time.
    const struct {
        std::string key;
        std::string log;
    } cases[] = {
        {"missing", "[BundleManager] asset not found in catalog: missing"},
        {"lost", "[BundleManager] bundle not found in catalog: nowhere"},
        {"nameless", "[BundleManager] asset bundle id is empty: nameless"},
        {"ghostly", "[BundleManager] download and load bundle failed: ghost"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(device.Load(c.key)) << c.key;
        EXPECT_TRUE(device.logs.Contains(base::LogLevel::Error, c.log)) << c.log;
    }
    // Only the last key gets as far as a request: one attempt and one retry, both answered with a
    // 404.
    EXPECT_EQ(server.Hits("ghost.bundle"), 2);
    EXPECT_FALSE(device.Load(""));
}

TEST_F(BundleSystem, ACatalogNameThatLeavesTheCacheCanBeNeitherOpenedNorDownloaded) {
    server.Put("catalog.json", Catalog(0, "../escape.bundle"));
    // The file is offered under the escaping name, so the refusal has to come from the check of
    // the name and not from a missing file.
    server.Put("../escape.bundle", bundle);
    Device device(data.Path(), server.Root());
    ASSERT_TRUE(device.Start());
    EXPECT_FALSE(device.Load("audio_profile"));
    EXPECT_TRUE(device.logs.Contains("download request is invalid"));
    // From tolvo/bundles, the name would lead one folder up, to tolvo/escape.bundle.
    EXPECT_FALSE(fs::exists(data.Path() / "tolvo/escape.bundle"));
}

TEST_F(BundleSystem, ARemoteCatalogThatDoesNotParseLeavesTheCachedOneAsItWas) {
    std::string cached;
    {
        Device device(data.Path(), server.Root());
        ASSERT_TRUE(device.Start());
        // Kept byte for byte, to compare after the second start has met the broken catalog.
        cached = ReadFile(device.Cached("catalog/catalog.json"));
    }
    server.Put("catalog.json", "{broken");
    Device device(data.Path(), server.Root());
    ASSERT_TRUE(device.Start());
    // The system still comes up, on the catalog of the first start.
    EXPECT_TRUE(device.manager->IsInitialized());
    EXPECT_TRUE(device.logs.Contains("catalog deserialize result is null"));
    EXPECT_EQ(ReadFile(device.Cached("catalog/catalog.json")), cached);
    // The rejected download must not stay beside the good catalog.
    EXPECT_FALSE(fs::exists(device.Cached("catalog/catalog.json.download")));
}

// A cache that cannot read what it holds, for the read error's message.
class UnreadableCache : public DefaultBundleBackend {
public:
    using DefaultBundleBackend::DefaultBundleBackend;
    // There are three outcomes: a text, an empty optional for a file that does not exist, and an
    // error for one that exists but cannot be read. This keeps the missing case apart and turns
    // each existing file into an error.
    TextRead ReadText(const ArtifactAddress& artifact) override {
        if (!Exists(artifact)) {
            return std::optional<std::string>();
        }
        return base::Unexpected(std::string("Input/output error"));
    }
};

TEST_F(BundleSystem, ACatalogThatCannotBeReadKeepsTheReadErrorInTheReport) {
    {
        Device device(data.Path(), server.Root());
        // This start uses the normal backend and only fills the cache, so that the next one has a
        // catalog it fails to read.
        ASSERT_TRUE(device.Start());
    }
    // No default backend, as the unreadable one is installed on the next line; it must be in place
    // before Start.
    Device device(data.Path(), server.Root(), false);
    device.manager->buildBackend = [](engine::Scene& s) {
        return std::make_unique<UnreadableCache>(s);
    };
    ASSERT_TRUE(device.Start());
    EXPECT_FALSE(device.manager->IsInitialized());
    // The read error shows up twice: as a warning for the cached catalog, then inside the final
    // error, because the freshly downloaded one cannot be read either. With both unusable the
    // system stays off.
    EXPECT_TRUE(device.logs.Contains(
        base::LogLevel::Warning,
        "[BundleManager] local catalog is invalid. errMsg:Input/output error"));
    EXPECT_TRUE(device.logs.Contains(base::LogLevel::Error,
                                     "[BundleManager] remote catalog update failed: catalog "
                                     "downloaded but read failed: Input/output error. No local "
                                     "catalog available."));
    // The side file is removed on this path too, even though it could not be read.
    EXPECT_FALSE(fs::exists(device.Cached("catalog/catalog.json.download")));
}

TEST_F(BundleSystem, WithoutACatalogAnywhereTheSystemStaysOff) {
    // The server answers, but with an empty body, so this covers a catalog without content and not
    // an unreachable server.
    server.Put("catalog.json", "");
    Device device(data.Path(), server.Root());
    // True although the system stays off: the failure has been logged, which is the other end
    // Start waits for.
    ASSERT_TRUE(device.Start());
    EXPECT_FALSE(device.manager->IsInitialized());
    EXPECT_TRUE(device.logs.Contains("No local catalog available."));
    EXPECT_FALSE(device.Load("audio_profile"));
    EXPECT_TRUE(device.logs.Contains("[BundleManager] BundleManager is not fully initialized"));
}

// A backend without a content server: the refresh fails (there is no address to fetch), and
// what an earlier start cached keeps serving; with nothing cached the system stays off.
TEST_F(BundleSystem, WithoutAContentServerTheRefreshFailsAndTheCacheStillServes) {
    {
        Device fresh(data.Path(), "");
        ASSERT_TRUE(fresh.Start());
        EXPECT_FALSE(fresh.manager->IsInitialized());
        EXPECT_TRUE(fresh.logs.Contains(base::LogLevel::Error, "No local catalog available."));
        // A load on a system that is off still calls back, with no handle; otherwise the wait
        // inside Load would fail.
        EXPECT_FALSE(fresh.Load("audio_profile"));
    }
    {
        Device online(data.Path(), server.Root());
        ASSERT_TRUE(online.Start());
        ASSERT_TRUE(online.Load("audio_profile"));
    }
    // Remembered so that the later comparison shows that the start without an address sent no
    // request.
    const int catalogHits = server.Hits("catalog.json");
    Device offline(data.Path(), "");
    ASSERT_TRUE(offline.Start());
    ASSERT_TRUE(offline.manager->IsInitialized());
    EXPECT_TRUE(offline.logs.Contains(base::LogLevel::Error, "Continue with local catalog"));
    auto handle = offline.Load("audio_profile");
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->GetAsset<Tolvo::SFXAssetTable>());
    EXPECT_EQ(server.Hits("catalog.json"), catalogHits);
    // Still the one download of the online start: the offline load was served from the cached
    // file.
    EXPECT_EQ(server.Hits("audio.bundle"), 1);
}

TEST_F(BundleSystem, ABuildWithoutABackendLeavesTheSystemOffAndAnswersAtOnce) {
    Device device(data.Path(), server.Root(), false);
    // Called directly and not through Start, because nothing is prepared here that could be waited
    // for: the system declares itself disabled within the call.
    device.manager->Initialize();
    EXPECT_TRUE(device.logs.Contains(base::LogLevel::Warning,
                                     "[BundleManager] system is disabled on current platform."));
    EXPECT_FALSE(device.Load("audio_profile"));
    EXPECT_TRUE(device.logs.Contains("[BundleManager] BundleManager is not fully initialized"));
    // Without a backend not even the catalog is asked for.
    EXPECT_EQ(server.Hits("catalog.json"), 0);
    // A missing profile is a separate case with its own message, reported when the manager is
    // initialized again.
    device.manager->runtimeProfile.reset();
    device.manager->Initialize();
    EXPECT_TRUE(device.logs.Contains("[BundleManager] BundleRuntimeConfig is null"));
}

TEST_F(BundleSystem, DownloadAttemptsFollowTheRetryCount) {
    Device device(data.Path(), server.Root());
    auto backend = std::make_unique<DefaultBundleBackend>(device.Driver().GetScene());
    // Attempts are the retries plus the first try: 2 gives 3. A negative count is taken as no
    // retries, so -5 still gives 1 attempt.
    for (const auto& [retries, attempts] : {std::pair{2, 3}, std::pair{-5, 1}}) {
        const std::string name = "absent" + std::to_string(retries);
        BundleDownloadRequest request;
        request.artifact = ArtifactAddress::Create(name, (device.Cached(name)).string(),
                                                   server.Root() + "/tolvo/bundles/" + name);
        request.retryCount = retries;
        request.timeoutSeconds = 0;
        std::ofstream(device.Cached(name)) << "stale";
        // The optional tells a result apart from no answer yet; it is shared because the callback
        // runs in a later frame.
        auto result = std::make_shared<std::optional<BundleDownloadResult>>();
        // The backend is used directly here; the manager only hosts the routine, and its own retry
        // setting plays no part.
        device.manager->StartRoutine(
            backend->Download(request, [result](const BundleDownloadResult& r) { *result = r; }));
        ASSERT_TRUE(device.Until([&] { return result->has_value(); }));
        EXPECT_FALSE((*result)->success);
        // The message of the failed request reaches the caller, here the text of the 404 answer.
        EXPECT_NE((*result)->errorMessage.find("Not Found"), std::string::npos)
            << (*result)->errorMessage;
        EXPECT_EQ(server.Hits(name), attempts);
        EXPECT_FALSE(fs::exists(device.Cached(name)));
    }
}

TEST_F(BundleSystem, AMissingCachedTextIsNoneAndLogsNothing) {
    Device device(data.Path(), server.Root());
    DefaultBundleBackend backend(device.Driver().GetScene());
    const auto missing =
        ArtifactAddress::Create("nothing.json", device.Cached("nothing.json").string(),
                                server.Root() + "/tolvo/bundles/nothing.json");
    // Lines from building the scene are dropped, so the check at the end covers the read alone.
    device.logs.Clear();
    const IBundleBackend::TextRead read = backend.ReadText(missing);
    // The outer value says that there was no error, the inner one that there was no file. Both
    // have to be checked to tell a missing text from a failed read.
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->has_value());
    EXPECT_TRUE(device.logs.Lines().empty());
}

TEST_F(BundleSystem, ADownloadWaitsAtLeastOneSecondWhateverItsTimeOut) {
    testsupport::LoopbackServer stalling;
    // Holds the answer back for 10 s, far longer than the shortest wait, so the download ends by
    // its time-out and not by a reply.
    stalling.Routes().Get("/stall", [&stalling](const httplib::Request&, httplib::Response&) {
        stalling.Stall(std::chrono::seconds(10));
    });
    stalling.Start();
    Device device(data.Path(), server.Root());
    DefaultBundleBackend backend(device.Driver().GetScene());
    BundleDownloadRequest request;
    request.artifact =
        ArtifactAddress::Create("stall", device.Cached("stall").string(), stalling.Url("/stall"));
    // No retry, so the test sits through a single wait.
    request.retryCount = 0;
    // A time-out of 0 is raised to one second, which is why the message speaks of 1000 ms.
    request.timeoutSeconds = 0;
    auto result = std::make_shared<std::optional<BundleDownloadResult>>();
    device.manager->StartRoutine(
        backend.Download(request, [result](const BundleDownloadResult& r) { *result = r; }));
    ASSERT_TRUE(device.Until([&] { return result->has_value(); }));
    EXPECT_FALSE((*result)->success);
    EXPECT_NE((*result)->errorMessage.find("no answer within 1000 ms"), std::string::npos)
        << (*result)->errorMessage;
}

TEST_F(BundleSystem, TheSoundManagerTakesItsTableFromABundleWhenNoneIsPlaced) {
    Device device(data.Path(), server.Root());
    auto& sfx =
        device.Driver().GetScene().CreateNode("SFXManager").AddComponent<Tolvo::SFXManager>();
    device.Driver().Step();
    // The sound manager starts before the bundle system and without a table of its own, so it has
    // to pick the table up once bundles become available.
    sfx.Init();
    sfx.PostInit();
    ASSERT_TRUE(device.Start());
    // The table arrives some frames after the bundle system is ready, because it is itself loaded
    // through a routine.
    ASSERT_TRUE(device.Until([&] { return sfx.AssetTable().has_value(); }));
    EXPECT_EQ(sfx.DefaultLooperMusic(), "bgm_boss_battle");
    EXPECT_TRUE(sfx.GetSFXClip("sfx_bundle"));
    EXPECT_TRUE(device.logs.Contains("[SFXManager] Audio profile loaded from bundle. Clips:"));
}

// The editor program with bundles switched on: entering the game starts the system, which then
// serves the sound table by key.
TEST_F(BundleSystem, TheGameStartsTheSystemWhenItsProgramCarriesABackend) {
    // A plain driver and no Device, since building the game scene creates the bundle manager
    // itself; a second one would get in the way.
    engine::testing::Driver driver(engine::testing::DriverOptions{.dataDir = data.Path()});
    // Chosen before the scene is built. The platform is held statically, outside the scene, which
    // is why the test shuts it down at the end.
    Tolvo::PlatformSDK::SetBuild(Tolvo::EditorPlatformBuild());
    Tolvo::GameSceneOptions options;
    options.skipCloud = true;
    options.bundleProfile.cdnRoot = server.Root();
    options.bundleBackend = [](engine::Scene& s) {
        return std::make_unique<DefaultBundleBackend>(s);
    };
    Tolvo::BuildGameScene(driver.GetScene(), options);
    auto* bundles = BundleManager::Instance();
    ASSERT_NE(bundles, nullptr);
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        driver.Step(1.0 / 30);
        return bundles->IsInitialized();
    }));
    // Entering the game starts the system once; a second start would have fetched the catalog
    // again.
    EXPECT_EQ(server.Hits("catalog.json"), 1);
    // A handle is expected here, so an empty pointer can simply mean no answer yet. An answer
    // without a handle would leave the wait below unfinished and fail it.
    auto answered = std::make_shared<std::shared_ptr<BundleAssetHandle>>();
    bundles->StartRoutine(bundles->LoadAsync(
        "audio_profile", [answered](std::shared_ptr<BundleAssetHandle> h) { *answered = h; }));
    ASSERT_TRUE(testsupport::PumpUntil([&] {
        driver.Step(1.0 / 30);
        return *answered != nullptr;
    }));
    EXPECT_TRUE((*answered)->GetAsset<Tolvo::SFXAssetTable>());
    Tolvo::PlatformSDK::Shutdown();
}

TEST_F(BundleSystem, AStartOverKeepsTheBackendAndALoadInFlightStillAnswers) {
    Device device(data.Path(), server.Root());
    ASSERT_TRUE(device.Start());
    IBundleBackend* backend = device.manager->Backend();
    // The load runs on another component, so it does not depend on what the manager does with its
    // own routines when it starts over.
    auto& host = device.Driver().GetScene().CreateNode("host").AddComponent<engine::Component>();
    // The optional around the pointer keeps an answer without a handle apart from no answer at
    // all.
    auto answered = std::make_shared<std::optional<std::shared_ptr<BundleAssetHandle>>>();
    host.StartRoutine(device.manager->LoadAsync(
        "audio_profile", [answered](std::shared_ptr<BundleAssetHandle> h) { *answered = h; }));
    // One frame puts the load in flight before the manager is initialized again.
    device.Driver().Step();
    device.manager->Initialize();
    // The running load still works with this backend, so starting over must keep the same object
    // and not build a new one.
    EXPECT_EQ(device.manager->Backend(), backend);
    ASSERT_TRUE(device.Until([&] { return answered->has_value(); }));
    // The first star opens the shared result and the second the optional, which leaves the handle
    // itself to be tested.
    EXPECT_TRUE(**answered);
    // The second start has to finish as well, after the load that overlapped it.
    EXPECT_TRUE(device.Until([&] { return device.manager->IsInitialized(); }));
}

}  // namespace
