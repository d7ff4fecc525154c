/*
 * Drives the cloud storage calls and the game data manager against a server held in memory, and
 * checks which callbacks run, which requests leave and which record survives. Requests pass from
 * the SDK through ScriptedHttp to CloudServer::Answer, which looks at its forced statuses and
 * bodies on each request, so a test can change them between steps. Tests step the world to let
 * replies, tasks and timers progress. GameDataTest seeds a local and a cloud record before Init,
 * because Init is where the two versions are compared.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json_codec.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/cloud/cloud_storage.h"
#include "sdk/cloud/cloud_storage_json.h"
#include "sdk/cloud/game_data_manager.h"
#include "sdk/cloud/game_data_manager_json.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/vlt.h"
#include "sdk/debug/debugging_features.h"
#include "sdk/support/sdk_world.h"

namespace {

using Veltra::GameData;
using Veltra::GameDataManager;
using Storage = Veltra::CloudStorage::CloudStorage;

// A storage service and database in memory, with a status or a body forced per kind.
struct CloudServer {
    std::map<std::string, std::string> blobs;  // key -> text
    std::optional<int> storageStatus;          // forced status of the storage service
    std::string putReply;                      // the body of a successful PUT
    std::string migrateReply = R"({"errCode":0,"errMsg":"","data":"{}"})";
    std::optional<int> mirrorStatus;
    std::string mirrorReply = R"({"errCode":0,"errMsg":""})";

    std::optional<engine::HttpResponse> Answer(const engine::HttpRequest& request) {
        const std::string& url = request.url;
        // The key is the last path segment. For a URL without a slash, npos + 1 wraps to 0 and the
        // whole URL is taken.
        const std::string key = url.substr(url.rfind('/') + 1);
        // Has to come before the next check: a migrate URL also contains "/newstorage/" and would
        // otherwise get the mirror's reply.
        if (url.find("/newstorage/migrate/") != std::string::npos) {
            return sdktest::Reply(200, migrateReply);
        }
        if (url.find("/newstorage/") != std::string::npos) {
            return sdktest::Reply(mirrorStatus.value_or(200), mirrorReply);
        }
        // Anything that is not storage gets a 404, so start-up has to cope with its other requests
        // failing.
        if (url.find("/storage/") == std::string::npos) {
            return sdktest::Reply(404);
        }
        // A forced status hits reads and writes alike, and returns before the PUT branch, so a
        // refused save leaves blobs unchanged.
        if (storageStatus) {
            return sdktest::Reply(*storageStatus, "{}");
        }
        if (request.method == engine::HttpMethod::Put) {
            blobs[key] = request.body;
            return sdktest::Reply(200, putReply);
        }
        const auto found = blobs.find(key);
        return found == blobs.end() ? sdktest::Reply(404) : sdktest::Reply(200, found->second);
    }
};

class CloudTest : public testing::Test {
protected:
    void SetUp() override {
        // The answer reads server through this, so changes a test makes later apply to the next
        // request without setting a new answer.
        http->SetAnswer(
            [this](const engine::HttpRequest& request) { return server.Answer(request); });
    }
    void Start() { ASSERT_TRUE(world.Start()); }
    // Writes straight into the live map that the getters read, so a switch changes without a
    // remote load. The value stays until it is set again, which is why the case loops below set it
    // on every pass.
    void SetSwitch(const std::string& key, const std::string& value) {
        Veltra::RemoteConfig::Instance()->customDataMap[key] = value;
    }
    // Counts over the whole request log, which is not cleared between cases; tests that loop take
    // the count before and compare the difference.
    std::size_t Count(const std::string& fragment, engine::HttpMethod method) const {
        std::size_t count = 0;
        for (const auto& request : http->Requests()) {
            count += request.url.find(fragment) != std::string::npos && request.method == method;
        }
        return count;
    }

    // Declaration order matters here: world is built from http, so http must precede it, and
    // members are destroyed in reverse, so server outlives the world whose requests it answers.
    CloudServer server;
    std::shared_ptr<sdktest::ScriptedHttp> http = std::make_shared<sdktest::ScriptedHttp>();
    sdktest::SdkWorld world{{.http = http}};
};

// What a load reported.
struct LoadOutcome {
    std::vector<std::string> loaded;
    std::vector<bool> failed;
    // Both callbacks hold a pointer to this object, so it must stay alive and in place until the
    // load has reported.
    Veltra::Action<std::string> OnSuccess() {
        return [this](std::string text) { loaded.push_back(std::move(text)); };
    }
    Veltra::Action<bool> OnFail() {
        return [this](bool flag) { failed.push_back(flag); };
    }
    bool Done() const { return !loaded.empty() || !failed.empty(); }
};

// The flag given to the failure callback carries the reason: true means the storage service had
// nothing and the migration read gave nothing either, false means the read itself failed. A 500
// therefore reports false and asks for no migration, even though the key is held.
TEST_F(CloudTest, LoadsFallBackToTheMigrationReadOnlyWhenTheStorageServiceHasNothing) {
    Start();
    server.blobs["held"] = "blob";
    struct Case {
        const char* what;
        std::string key;
        std::optional<int> storageStatus;
        std::string migrateReply;
        std::string enableDbLoad;  // empty: unset
        std::vector<std::string> loaded;
        std::vector<bool> failed;
        std::size_t migrations;
    };
    const std::vector<Case> cases = {
        {"a held key", "held", {}, "", "", {"blob"}, {}, 0},
        {"a missing key", "gone", {}, R"({"errCode":0,"data":"{}"})", "", {"{}"}, {}, 1},
        {"a 500", "held", 500, "", "", {}, {false}, 0},
        {"a refused migration", "gone", {}, R"({"errCode":3})", "", {}, {true}, 1},
        {"an unreadable migration", "gone", {}, "<html>", "", {}, {true}, 1},
        {"a missing key without the migration read", "gone", {}, "", "false", {}, {true}, 0},
    };
    for (const Case& c : cases) {
        server.storageStatus = c.storageStatus;
        server.migrateReply = c.migrateReply;
        // An empty field turns the switch on explicitly, so the migration read is off in the last
        // case alone.
        SetSwitch("EnableDBLoad", c.enableDbLoad.empty() ? "true" : c.enableDbLoad);
        const std::size_t before = Count("/newstorage/migrate/", engine::HttpMethod::Get);
        LoadOutcome outcome;
        Storage::LoadString(c.key, outcome.OnSuccess(), outcome.OnFail());
        ASSERT_TRUE(world.StepUntil([&] { return outcome.Done(); })) << c.what;
        // Runs on after the first report so that a second callback or a late request would show up
        // in the checks.
        world.Run(0.1);
        EXPECT_EQ(outcome.loaded, c.loaded) << c.what;
        EXPECT_EQ(outcome.failed, c.failed) << c.what;
        EXPECT_EQ(Count("/newstorage/migrate/", engine::HttpMethod::Get) - before, c.migrations)
            << c.what;
    }
    // The last case has the migration read off, so the final request is the storage read, whose
    // path holds the app id, then the open id, then the key.
    const auto last = http->Requests().back().url;
    EXPECT_NE(last.find("/storage/" + Veltra::Vlt::AppId() + "/" + Veltra::Vlt::OpenId() + "/"),
              std::string::npos)
        << last;
}

// The world is not started, so there is no open id yet. The failure is reported inside the call,
// without stepping the world, and its flag is false because nothing was looked up.
TEST_F(CloudTest, ALoadWithoutAnOpenIdFailsWithoutARequest) {
    LoadOutcome outcome;
    Storage::LoadString("held", outcome.OnSuccess(), outcome.OnFail());
    EXPECT_EQ(outcome.failed, std::vector<bool>{false});
    EXPECT_EQ(http->Requests().size(), 0u);
}

TEST_F(CloudTest, ATypedLoadFailsOnAnUnreadableBlobAndFindsNothingInAnEmptyOne) {
    Start();
    server.blobs["record"] = "not json";
    server.migrateReply = R"({"errCode":0,"errMsg":"","data":""})";
    // "record" is held but does not parse, which counts as a failed read. "empty" has no blob, so
    // the storage service answers 404 and the load reports that there is nothing.
    for (const auto& [key, flag] : {std::pair{"record", false}, std::pair{"empty", true}}) {
        std::vector<bool> failed;
        Storage::Load<GameData>(
            key, [&](GameData) { ADD_FAILURE() << "nothing to read"; },
            [&](bool nothing) { failed.push_back(nothing); });
        ASSERT_TRUE(world.StepUntil([&] { return !failed.empty(); }));
        EXPECT_EQ(failed, std::vector<bool>{flag}) << key;
    }
}

// Success is reported when the storage service accepts, before the mirror has answered. A mirror
// that then refuses adds a failure, so a caller can get both callbacks for one save: "ok", then
// "fail". A mirror 200 counts as accepted unless its body carries a refusal, and a save the
// storage service refuses is not mirrored.
TEST_F(CloudTest, SavesSucceedOnA200WithoutARefusalAndMirrorOnlyWhenAsked) {
    Start();
    struct Case {
        const char* what;
        std::optional<int> storageStatus;
        std::string putReply;
        std::string enableDbSave;
        std::optional<int> mirrorStatus;
        std::string mirrorReply;
        std::vector<std::string> calls;
        std::size_t mirrors;
    };
    const std::string refused = R"({"errCode":1})";
    const std::vector<Case> cases = {
        {"an empty 200", {}, "", "", {}, "", {"ok"}, 0},
        {"a 201", 201, "", "", {}, "", {"fail"}, 0},
        {"a refusal inside a 200",
         {},
         R"({"errCode":9,"errMsg":"full"})",
         "true",
         {},
         "",
         {"fail"},
         0},
        {"a mirrored save", {}, R"({"errCode":0})", "true", {}, R"({"errCode":0})", {"ok"}, 1},
        {"an empty mirror 200", {}, "", "true", {}, "", {"ok"}, 1},
        {"a mirror 200 without errCode", {}, "", "true", {}, R"({"ok":true})", {"ok"}, 1},
        {"a mirror refusal inside a 200", {}, "", "true", {}, refused, {"ok", "fail"}, 1},
        {"a failing mirror", {}, "", "true", 503, refused, {"ok", "fail"}, 1},
    };
    for (const Case& c : cases) {
        server.storageStatus = c.storageStatus;
        server.putReply = c.putReply;
        server.mirrorStatus = c.mirrorStatus;
        server.mirrorReply = c.mirrorReply;
        // An empty field means off here, the opposite of the load cases above.
        SetSwitch("EnableDBSave", c.enableDbSave.empty() ? "false" : c.enableDbSave);
        const std::size_t before = Count("/newstorage/", engine::HttpMethod::Post);
        std::vector<std::string> calls;
        Storage::Save(
            "slot", "data", [&] { calls.push_back("ok"); }, [&] { calls.push_back("fail"); });
        // Runs a fixed time instead of stopping at the first callback, because a mirror failure
        // arrives after the success.
        world.Run(0.5);
        EXPECT_EQ(calls, c.calls) << c.what;
        EXPECT_EQ(Count("/newstorage/", engine::HttpMethod::Post) - before, c.mirrors) << c.what;
    }
}

class GameDataTest : public CloudTest {
protected:
    // Creates the component on first use and relies on Instance() being set as soon as
    // AddComponent returns. Init is left to the caller, so tests can also use a manager that has
    // not been initialised.
    GameDataManager& Manager() {
        if (GameDataManager::Instance() == nullptr) {
            world.Scene().CreateNode("GameDataManager").AddComponent<GameDataManager>();
        }
        return *GameDataManager::Instance();
    }
    bool InitManager() {
        // The task is kept in a local so that it lives for as long as the world is stepped.
        const base::Task<> init = Manager().Init();
        return world.StepUntil([&] { return init.IsCompleted(); });
    }
    // The local record holds 1 coin and the cloud record 2, so reading "coins" after Init tells
    // which one was taken.
    void StoreLocal(std::int64_t version) {
        GameData record;
        record.Version = version;
        record.IntStorage["coins"] = 1;
        world.Prefs().SetString("LocalGameData", base::SerializeJson(record));
    }
    void StoreCloud(std::int64_t version) {
        GameData record;
        record.Version = version;
        record.IntStorage["coins"] = 2;
        server.blobs["CloudGameData"] = base::SerializeJson(record);
    }
    // Needs a readable record in the blob, as the parsed result is dereferenced directly.
    std::int64_t CloudVersion() {
        return base::DeserializeJson<GameData>(server.blobs["CloudGameData"])->Version;
    }
    std::int64_t LocalVersion() {
        return base::DeserializeJson<GameData>(world.Prefs().GetString("LocalGameData"))->Version;
    }
    // "/storage/" with its leading slash does not match "/newstorage/", so mirror and migration
    // requests are not counted.
    std::size_t Uploads() const { return Count("/storage/", engine::HttpMethod::Put); }
};

// Cloud 7 beats local 5. Taking the cloud record stores it locally as version 8 at once, while the
// upload waits about a second. That upload raises the version by 11, and 8 + 11 = 19 is written to
// both sides.
TEST_F(GameDataTest, TheHigherVersionWinsAndBothCopiesEndEqual) {
    Start();
    StoreLocal(5);
    StoreCloud(7);
    ASSERT_TRUE(InitManager());
    EXPECT_EQ(Manager().GetInt("coins"), 2);
    EXPECT_EQ(LocalVersion(), 8);
    EXPECT_EQ(Uploads(), 0u);
    world.Run(1.2);
    EXPECT_EQ(Uploads(), 1u);
    EXPECT_EQ(CloudVersion(), 19);
    EXPECT_EQ(LocalVersion(), 19);
}

// A tie goes to the local record, and its upload leaves without the one-second wait: 4 + 11 = 15.
TEST_F(GameDataTest, EqualVersionsKeepTheLocalRecordAndUploadIt) {
    Start();
    StoreLocal(4);
    StoreCloud(4);
    ASSERT_TRUE(InitManager());
    EXPECT_EQ(Manager().GetInt("coins"), 1);
    world.Run(0.2);
    EXPECT_EQ(Uploads(), 1u);
    EXPECT_EQ(CloudVersion(), 15);
}

TEST_F(GameDataTest, AFailedCloudReadNeverOverwritesTheCloud) {
    Start();
    StoreLocal(1);
    StoreCloud(30);
    server.storageStatus = 500;
    ASSERT_TRUE(InitManager());
    // The service works again from here, so an upload would be stored and would change the cloud
    // version checked below.
    server.storageStatus.reset();
    EXPECT_EQ(Manager().GetInt("coins"), 1) << "the local record serves";
    Manager().SetInt("coins", 5);
    world.Scene().NotifyPause(true);
    // 200 seconds outlast the default cooldown of 180, so the lack of uploads is not just a
    // pending wait. The setter still moves the local version from 1 to 2.
    world.Run(200.0, 0.5);
    EXPECT_EQ(Uploads(), 0u);
    EXPECT_EQ(CloudVersion(), 30);
    EXPECT_EQ(LocalVersion(), 2) << "changes are still kept locally";
}

TEST_F(GameDataTest, AnEmptyCloudOrAnUnreadableLocalCopyStartsANewRecordAndUploads) {
    Start();
    world.Prefs().SetString("LocalGameData", "{broken");
    // With the migration read off, the 404 for the key is reported as nothing found. Unlike a
    // failed read, that lets the manager upload, and the new record reaches version 11 with its
    // first upload.
    SetSwitch("EnableDBLoad", "false");
    ASSERT_TRUE(InitManager()) << "a missing key still ends the start";
    world.Run(0.2);
    EXPECT_EQ(Uploads(), 1u);
    EXPECT_EQ(CloudVersion(), 11);
}

TEST_F(GameDataTest, ChangesUploadOnceASecondAfterTheLastWithinTheCooldown) {
    Start();
    ASSERT_TRUE(InitManager());
    world.Run(0.5);
    ASSERT_EQ(Uploads(), 1u);
    GameDataManager& manager = Manager();
    EXPECT_EQ(manager.saveCloudCooldown, 180);
    // Removes the cooldown so that the one-second delay after a change can be seen alone.
    manager.saveCloudCooldown = 0;
    manager.SetInt("coins", 1);
    world.Run(0.5);
    manager.SetInt("coins", 2);
    // 1.4 seconds after the first change but 0.9 after the second: no upload yet, so each change
    // restarts the delay. The next 0.2 seconds pass the one-second mark, and both changes leave in
    // one upload.
    world.Run(0.9);
    EXPECT_EQ(Uploads(), 1u);
    world.Run(0.2);
    EXPECT_EQ(Uploads(), 2u);
    manager.SetInt("coins", 2);
    world.Run(2.0);
    EXPECT_EQ(Uploads(), 2u) << "an unchanged value writes nothing";

    manager.saveCloudCooldown = 180;
    // The second upload was about 2.1 seconds ago, so the change comes at about 61 seconds. At 161
    // the cooldown still holds it back; at 186 it has gone out.
    world.Run(59.0, 0.5);
    manager.SetInt("coins", 3);
    world.Run(100.0, 0.5);
    EXPECT_EQ(Uploads(), 2u);
    world.Run(25.0, 0.5);
    EXPECT_EQ(Uploads(), 3u) << "180 s after the previous upload";

    const std::int64_t before = LocalVersion();
    // Pausing and resuming upload twice, although no value has changed and the cooldown has just
    // begun. Each upload adds 11 to the version, hence 22.
    world.Scene().NotifyPause(true);
    world.Scene().NotifyPause(false);
    world.Run(0.2);
    EXPECT_EQ(Uploads(), 5u);
    EXPECT_EQ(LocalVersion() - before, 22);
}

TEST_F(GameDataTest, SettersBeforeInitChangeTheRecordAndThePlainPreferencesOnly) {
    Start();
    GameDataManager& manager = Manager();
    manager.SetInt("coins", 3);
    manager.SetFloat("speed", 1.5f);
    manager.SetString("name", "云游");
    EXPECT_EQ(manager.GetInt("coins"), 3);
    EXPECT_EQ(world.Prefs().GetInt("coins"), 3);
    EXPECT_FALSE(world.Prefs().HasKey("LocalGameData"));

    world.Prefs().SetInt("legacy", 9);
    EXPECT_EQ(manager.GetInt("legacy"), 9) << "from the plain preference, cached";
    EXPECT_TRUE(manager.HasKey("legacy"));
    manager.DeleteKey("legacy");
    EXPECT_FALSE(manager.KeyExist("legacy"));

    EXPECT_EQ(manager.Load<std::vector<int>>("list", {7}), std::vector<int>{7});
    manager.Save<std::vector<int>>("list", {1, 2});
    // The default is empty this time, so {1, 2} can only come from the save.
    EXPECT_EQ(manager.Load<std::vector<int>>("list", {}), (std::vector<int>{1, 2}));
}

TEST_F(GameDataTest, ClearingWipesEverythingAndEndsTheApplicationOnceTheCloudAnswers) {
    Start();
    ASSERT_TRUE(InitManager());
    world.Run(0.5);
    // Leaves a change that has not been uploaded, so there is something that quitting could
    // wrongly write back.
    Manager().SetInt("coins", 4);
    Veltra::DebuggingFeatures::ClearData();
    EXPECT_FALSE(world.Prefs().HasKey("LocalGameData"));
    // The local copy goes at once, but the quit waits for the cloud's answer, so the wipe is not
    // cut short.
    EXPECT_FALSE(world.Scene().QuitRequested());
    world.Run(0.5);
    EXPECT_EQ(server.blobs["CloudGameData"], "{}");
    EXPECT_TRUE(world.Scene().QuitRequested());
    EXPECT_FALSE(world.Prefs().HasKey("LocalGameData")) << "the quit uploads nothing";
}

}  // namespace
