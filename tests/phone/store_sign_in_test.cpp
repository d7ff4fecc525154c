// The store sign-in, its saved-game slots and the review flow, against the store stand-in.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/routine.h"
#include "game/platform/android/platform_native_android.h"
#include "sdk/core/vlt.h"
#include "sdk/store_services/game_center_manager.h"
#include "sdk/store_services/google_login_manager.h"
#include "sdk/store_services/google_manager.h"
#include "sdk/support/sdk_world.h"
#include "standins/store/store_services_standin.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace {

using standins::StoreServicesStandin;
using Veltra::GoogleLoginManager;
using Veltra::GoogleLoginResult;
using Veltra::Vlt;

struct StoreWorld {
    explicit StoreWorld(
        std::shared_ptr<StoreServicesStandin> s = std::make_shared<StoreServicesStandin>())
        : store(s), world(Options(s)) {}

    // Static because the constructor calls it to build world, when the object is not complete yet.
    static sdktest::SdkOptions Options(std::shared_ptr<StoreServicesStandin> s) {
        sdktest::SdkOptions options;
        options.http = std::make_shared<sdktest::ScriptedHttp>();
        options.storeServices = std::move(s);
        return options;
    }

    // An empty optional means no answer came before the wait hit its limit of 10. That differs
    // from a refused sign-in, which comes back as a result with Success false.
    std::optional<GoogleLoginResult> SignIn() {
        std::optional<GoogleLoginResult> result;
        Vlt::GoogleLogin([&](const GoogleLoginResult& r) { result = r; });
        world.StepUntil([&] { return result.has_value(); }, 10);
        return result;
    }
    // The caller has to name Result, which cannot be deduced; Call is deduced. The call gets a
    // callback that stores the answer, and the world steps until one is there.
    template <class Result, class Call>
    std::optional<Result> Await(Call call) {
        std::optional<Result> result;
        int answers = 0;
        call([&](const Result& r) {
            result = r;
            ++answers;
        });
        world.StepUntil([&] { return result.has_value(); }, 10);
        // Keeps the world going a little after the first answer so that a second callback would be
        // counted. The check allows zero answers, in which case the empty optional goes back to
        // the caller to judge.
        world.Run(0.1);
        EXPECT_LE(answers, 1);
        return result;
    }
    std::optional<Veltra::GoogleCloudSaveResult> Save(const std::string& slot,
                                                      const std::string& data) {
        return Await<Veltra::GoogleCloudSaveResult>(
            [&](auto cb) { Vlt::SaveGoogleCloud(slot, data, cb, "a description"); });
    }
    std::optional<Veltra::GoogleCloudLoadResult> Load(const std::string& slot) {
        return Await<Veltra::GoogleCloudLoadResult>(
            [&](auto cb) { Vlt::LoadGoogleCloud(slot, cb); });
    }

    std::shared_ptr<StoreServicesStandin> store;
    sdktest::SdkWorld world;
};

TEST(StoreSignIn, AnInteractiveSignInLoadsThePlayerAndPicksTheHighResolutionAvatar) {
    StoreWorld w;
    StoreServicesStandin::Player player;
    player.hiResImageUrl = "https://images.example.invalid/hires.png";
    w.store->SetPlayer(player);
    const auto result = w.SignIn();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Success);
    EXPECT_EQ(result->UserId, player.playerId);
    EXPECT_EQ(result->UserName, player.displayName);
    EXPECT_EQ(result->AvatarUrl, player.hiResImageUrl);
    EXPECT_EQ(result->Title, player.title);
    EXPECT_EQ(w.store->InteractiveSignIns(), 1);
    EXPECT_EQ(Vlt::GetGooglePlayerId(), player.playerId);
    EXPECT_EQ(Vlt::GetGooglePlayerAvatarUrl(), player.hiResImageUrl);
    EXPECT_EQ(GoogleLoginManager::DisplayName(), player.displayName);

    // Signed in already: straight to the profile, whose avatar is now the icon.
    player.hiResImageUrl.clear();
    w.store->SetPlayer(player);
    const auto again = w.SignIn();
    ASSERT_TRUE(again && again->Success);
    EXPECT_EQ(w.store->InteractiveSignIns(), 1);
    EXPECT_EQ(again->AvatarUrl, player.iconImageUrl);
}

TEST(StoreSignIn, FailuresAnswerTheirMessageAndLeaveNoProfile) {
    StoreWorld w;
    // A profile must exist first, or the null profile after the cancelled attempt would prove
    // nothing.
    w.SignIn();
    ASSERT_NE(Vlt::GetGooglePlayerProfile(), nullptr);
    // Still signed in, the next attempt would go straight to the profile and never meet the Cancel
    // set below.
    w.store->SetSignedIn(false);
    w.store->SetSignIn(StoreServicesStandin::SignIn::Cancel, "CANCELED");
    testsupport::LogCapture log;
    const auto cancelled = w.SignIn();
    ASSERT_TRUE(cancelled);
    EXPECT_FALSE(cancelled->Success);
    EXPECT_EQ(cancelled->Message, "Google Play Games sign-in failed: CANCELED.");
    EXPECT_TRUE(cancelled->UserId.empty());
    EXPECT_EQ(Vlt::GetGooglePlayerProfile(), nullptr);
    EXPECT_EQ(Vlt::GetGooglePlayerName(), "");
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Warning, "[GooglePlayGames] Google Play Games sign-in"));

    // A sign-in the services never finish never answers.
    w.store->SetSignIn(StoreServicesStandin::SignIn::Never);
    EXPECT_FALSE(w.SignIn());
}

TEST(StoreSignIn, APlayerTaskThatFailsFallsBackToTheSignInData) {
    StoreWorld w;
    w.store->SetPlayerTaskFails(true);
    const auto result = w.SignIn();
    ASSERT_TRUE(result && result->Success);
    // A default Player matches what the store holds, since this test never calls SetPlayer. The
    // fallback supplies the id and the icon, used for both URLs, but no title.
    const StoreServicesStandin::Player player;
    EXPECT_EQ(result->PlayerId, player.playerId);
    EXPECT_EQ(result->AvatarUrl, player.iconImageUrl);
    EXPECT_EQ(result->IconImageUrl, player.iconImageUrl);
    EXPECT_TRUE(result->Title.empty());
}

TEST(StoreSignIn, AFailedReadLeavesThatFieldEmptyAndAMissingPlayerIdFailsTheSignIn) {
    StoreWorld w;
    // One failing getter costs one field: the sign-in still succeeds, and the warning names the
    // getter.
    w.store->FailRead("getTitle");
    testsupport::LogCapture log;
    const auto result = w.SignIn();
    ASSERT_TRUE(result && result->Success);
    EXPECT_TRUE(result->Title.empty());
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Failed to read getTitle: "));

    // The failed title read is still in force but was just shown to be harmless, so clearing the
    // id is what makes this sign-in fail.
    StoreServicesStandin::Player nobody;
    nobody.playerId.clear();
    w.store->SetPlayer(nobody);
    const auto empty = w.SignIn();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->Success);
    EXPECT_EQ(empty->Message,
              "Google Play Games sign-in succeeded but player information is unavailable.");
}

TEST(StoreSlots, ASavedSlotLoadsBackAndSurvivesANewProcess) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "slots.json";
    {
        StoreWorld w(std::make_shared<StoreServicesStandin>(file));
        w.SignIn();
        const auto saved = w.Save("moxian_slot-1", "灵石 42");
        ASSERT_TRUE(saved && saved->Success);
        EXPECT_EQ(saved->SlotName, "moxian_slot-1");
        EXPECT_EQ(w.store->SlotDescription("moxian_slot-1"), "a description");
    }
    StoreWorld w(std::make_shared<StoreServicesStandin>(file));
    w.SignIn();
    const auto loaded = w.Load("moxian_slot-1");
    ASSERT_TRUE(loaded && loaded->Success);
    EXPECT_EQ(loaded->Data, "灵石 42");
}

TEST(StoreSlots, RequestsAreCheckedInOrder) {
    StoreWorld w;
    const std::string notSignedIn =
        "Google Play Games is not authenticated. Call Vlt.GoogleLogin first.";
    const std::string length = "Cloud save slot name must contain 1 to 100 characters.";
    const std::string characters =
        "Cloud save slot name may only contain letters, numbers, '-', '.', '_' or '~'.";
    // The name is invalid too, so getting the sign-in message shows that the sign-in check runs
    // before the name checks.
    EXPECT_EQ(w.Save("has space", "x")->Message, notSignedIn);
    w.SignIn();
    // An empty message means success. The length limit is met exactly: 100 letters pass and 101
    // fail, while an empty name gets the length message and not the one about characters. 灵石 has
    // an accepted length, so it is refused for its characters, which lie outside ASCII.
    const struct {
        std::string slot;
        std::string message;
    } cases[] = {
        {"", length},
        {std::string(101, 'a'), length},
        {std::string(100, 'a'), ""},
        {"has space", characters},
        {"ok-._~9Z", ""},
        {"灵石", characters},
    };
    for (const auto& c : cases) {
        const auto saved = w.Save(c.slot, "x");
        ASSERT_TRUE(saved) << c.slot;
        EXPECT_EQ(saved->Message, c.message) << c.slot;
        EXPECT_EQ(saved->Success, c.message.empty()) << c.slot;
        EXPECT_EQ(saved->SlotName, c.slot);
    }
}

TEST(StoreSlots, AMissingSlotAndFailedOperationsAnswerTheirMessages) {
    StoreWorld w;
    w.SignIn();
    testsupport::LogCapture log;
    const auto missing = w.Load("never_saved");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->Success);
    EXPECT_EQ(missing->Message, "Google cloud save slot was not found.");
    EXPECT_TRUE(missing->Data.empty());
    EXPECT_FALSE(log.Contains(base::LogLevel::Warning, "never_saved"));
    // Must come before the forced failures below, which do log. A missing slot is an ordinary
    // answer and leaves no line at all.
    EXPECT_TRUE(log.Lines().empty());

    w.store->FailOperation("commit", "SNAPSHOT_COMMIT_FAILED");
    EXPECT_EQ(w.Save("slot", "x")->Message,
              "Failed to commit Google cloud save: SNAPSHOT_COMMIT_FAILED.");
    w.store->FailOperation("commit", "");
    // Puts the slot in place now that commits work again; without it the load below could answer
    // that the slot was not found and not reach the forced read error.
    ASSERT_TRUE(w.Save("slot", "x")->Success);
    w.store->FailOperation("read", "NETWORK_ERROR");
    const auto unread = w.Load("slot");
    EXPECT_EQ(unread->Message, "Failed to read Google cloud save: NETWORK_ERROR.");
    EXPECT_TRUE(unread->Data.empty());
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "[GooglePlayGames] Failed to read"));
}

TEST(StoreReview, TheRoutineLaunchesTheFlowAndEndsEvenWhenTheRequestFails) {
    StoreWorld w;
    Veltra::GoogleManager::Init();
    base::RoutineHost host(w.world.Scene().Scheduler());
    const base::RoutineId shown = host.Start(Veltra::GoogleManager::RequestReview());
    w.world.Run(0.2);
    EXPECT_FALSE(host.IsRunning(shown));
    EXPECT_EQ(w.store->ReviewLaunches(), 1);
    EXPECT_FALSE(Veltra::GoogleManager::HasReviewInfo());

    w.store->SetReviewRequestFails(true);
    const base::RoutineId refused = host.Start(Veltra::GoogleManager::RequestReview());
    w.world.Run(0.2);
    EXPECT_FALSE(host.IsRunning(refused));
    // Still 1 from the first request: a refused request launches nothing, yet its routine ends and
    // does not hang.
    EXPECT_EQ(w.store->ReviewLaunches(), 1);
}

TEST(GameCenter, EveryRequestFailsAndTheSlotNameIsTrimmed) {
    StoreWorld w;
    std::optional<Veltra::GameCenterCloudSaveResult> saved;
    // The name has an ordinary space and U+3000, the ideographic space, in front and a space
    // behind, so trimming has to know more than ASCII blanks. The world is not stepped before the
    // check, so the callback must have run inside the call.
    Veltra::GameCenterManager::Save(" \u3000slot ", "x",
                                    [&](const Veltra::GameCenterCloudSaveResult& r) { saved = r; });
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->Success);
    EXPECT_EQ(saved->SlotName, "slot");
    EXPECT_EQ(saved->Message, "Game Center is available on iOS only.");
    std::optional<Veltra::GameCenterLoginResult> login;
    Veltra::GameCenterManager::Login([&](const Veltra::GameCenterLoginResult& r) { login = r; });
    ASSERT_TRUE(login);
    EXPECT_EQ(login->Message, "Game Center is only available in an iOS player.");
    EXPECT_EQ(Veltra::GameCenterManager::PlayerProfile(), nullptr);
}

// The adapter's profile: the store's name and avatar once signed in; a store that throws while
// giving the avatar leaves it empty and says so in the log.
TEST(StoreSignIn, TheAdaptersProfileHasTheNameAndAvatarOnlyOfASignedInPlayer) {
    const StoreServicesStandin::Player player;
    // A throwing store costs the avatar alone: success and nickname are as in the first row.
    const struct {
        const char* name;
        bool signIn;
        bool throws;
        bool success;
        std::string nickname;
        std::string avatar;
    } cases[] = {
        {"signed in", true, false, true, player.displayName, player.iconImageUrl},
        {"signed out", false, false, false, "", ""},
        {"the store throws", true, true, true, player.displayName, ""},
    };
    for (const auto& c : cases) {
        // A fresh capture and world for each row, so no sign-in or warning from an earlier one can
        // leak in. The capture is made first and so outlives the world.
        testsupport::LogCapture log;
        StoreWorld w;
        if (c.signIn) {
            const auto result = w.SignIn();
            ASSERT_TRUE(result && result->Success) << c.name;
        }
        if (c.throws) {
            // Set after the sign-in, which therefore runs undisturbed; the failure hits just the
            // profile request.
            w.store->FailRead("getSignInAccount");
        }
        Tolvo::PlatformNativeAndroid adapter;
        int answers = 0;
        adapter.GetUserProfile(
            [&](bool success, const std::string& nickname, const std::string& avatar) {
                ++answers;
                EXPECT_EQ(success, c.success) << c.name;
                EXPECT_EQ(nickname, c.nickname) << c.name;
                EXPECT_EQ(avatar, c.avatar) << c.name;
            });
        // Checked without stepping the world: the answer comes exactly once and before
        // GetUserProfile returns.
        EXPECT_EQ(answers, 1) << c.name;
        // Comparing with throws checks both ways: the warning is there for the throwing row and
        // absent from the other two.
        EXPECT_EQ(log.Contains(base::LogLevel::Warning, "Failed to get Google avatar url: "),
                  c.throws)
            << c.name;
    }
}

}  // namespace
