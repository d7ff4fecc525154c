// The phone build end to end: the Android adapter over the publishing SDK, the store, the
// publisher and the back end as loopback stand-ins, started as the phone program starts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/moxian/phone_services.h"
#include "base/enum_names.h"
#include "base/text_format.h"
#include "engine/device/device_info.h"
#include "engine/device/vibration.h"
#include "engine/http/http_client.h"
#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/core/events.h"
#include "game/core/game.h"
#include "game/core/game_scene.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/analytics/analytics_data_service.h"
#include "game/platform/android/platform_native_android.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/guide/guide_manager.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/main/ui_game.h"
#include "game/ui/panels.h"
#include "game/ui/popups/add_coin_panel.h"
#include "phone/phone_game.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/iaa.h"
#include "sdk/iaa/max_revenue_reporter.h"
#include "standins/app_services_standin.h"
#include "standins/attribution_standin.h"
#include "standins/experiment_client_standin.h"
#include "standins/game_backend/game_backend_standin.h"
#include "standins/mediation/mediation_screens.h"
#include "standins/mediation/mediation_standin.h"
#include "standins/product_analytics_standin.h"
#include "standins/store/android_notifications_standin.h"
#include "standins/store/store_services_standin.h"
#include "support/log_capture.h"
#include "support/qt_pump.h"
#include "support/temp_dir.h"

// Qt last: its keyword macros must not reach the save records.
#include <QQuickItem>
#include <QQuickWindow>

namespace {

using standins::StoreServicesStandin;
using Tolvo::GameState;

struct PhoneGame : testing::Test {
    standins::GameBackendStandin backend;
    std::unique_ptr<engine::testing::Driver> driver;
    std::shared_ptr<moxian::PhoneServices> services;
    Tolvo::Game* game = nullptr;

    PhoneGame() { backend.Start(); }
    ~PhoneGame() override { Close(); }

    void Close() {
        Tolvo::PlatformSDK::Shutdown();
        services.reset();
        driver.reset();
    }
    // Starts the phone build; the script runs on the stand-ins before the first frame.
    // With asProgram the services are the program's own, whose advertisement is a screen.
    void Open(const std::function<void(moxian::PhoneServices&)>& script = {},
              std::filesystem::path dataDir = {}, bool asProgram = false) {
        Close();
        engine::testing::DriverOptions options;
        options.dataDir = std::move(dataDir);
        driver = std::make_unique<engine::testing::Driver>(options);
        backend.MapInto(driver->GetScene().Http().Hosts());
        services = asProgram
                       ? std::static_pointer_cast<moxian::PhoneServices>(
                             moxian::StartPhoneServices(driver->GetScene(), driver->DataDir()))
                       : moxian::MakePhoneServices(driver->GetScene(), driver->DataDir());
        if (script) {
            script(*services);
        }
        game = &phonetest::BuildPhoneGame(*driver);
    }
    bool Until(const std::function<bool()>& done, double dt = 1.0 / 30) {
        return testsupport::PumpUntil(
            [&] {
                driver->Step(dt);
                return done();
            },
            std::chrono::seconds(30));
    }
    bool Playing() const { return phonetest::Playing(*game); }
    bool AccountBoxShown() const { return driver->Find("msgBoxBtnOK") != nullptr; }
};

TEST_F(PhoneGame, AFreshInstallSignsInLogsInSyncsTheCloudSaveAndPlays) {
    testsupport::LogCapture log;
    Open();
    ASSERT_TRUE(Until([&] { return Playing(); }));
    EXPECT_FALSE(AccountBoxShown());
    EXPECT_EQ(services->store->InteractiveSignIns(), 1);
    auto* network = Tolvo::NetworkManager::Instance();
    EXPECT_TRUE(network->IsConnected());
    EXPECT_FALSE(network->PlayerID().empty());
    // The account belongs to the SDK's user id, and the cloud sync runs.
    EXPECT_EQ(backend.Service().OpenIdOfGuest(Veltra::Vlt::UserId()), network->OpenID());
    EXPECT_TRUE(Tolvo::CloudSyncManager::Instance()->HasInitialized());
    // The store player id is never written to the log.
    const StoreServicesStandin::Player player;
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find(player.playerId), std::string::npos) << line.text;
    }
    EXPECT_TRUE(log.Contains("[PlatformNativeAndroid] Google login success."));
    // The A/B-testing client started behind the SDK and signed the player in by the open id.
    EXPECT_EQ(services->experiment->Starts().size(), 1u);
    EXPECT_EQ(services->experiment->Logins(), std::vector<std::string>{Veltra::Vlt::OpenId()});
    // The return reminder is scheduled once the game plays.
    ASSERT_TRUE(Until(
        [&] { return services->android->Notifications().contains("push_notification_key_2"); }));
    const auto& reminder = services->android->Notifications().at("push_notification_key_2");
    EXPECT_EQ(reminder.title, "道友，仙途未竟");

    // Coming back to the app cancels it.
    Tolvo::EvtArg_AppSwitchEnd away(false);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &away);
    // Going away pushes the save to the cloud.
    ASSERT_TRUE(Until([&] { return backend.Service().SaveRevision(network->OpenID()) >= 1; }));
    driver->Run(1.5);
    Tolvo::EvtArg_AppSwitchEnd back(true);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &back);
    EXPECT_FALSE(services->android->Notifications().contains("push_notification_key_2"));
}

TEST_F(PhoneGame, AFailedSignInAsksAndConfirmingPlaysAsAGuest) {
    Open(
        [](moxian::PhoneServices& s) { s.store->SetSignIn(StoreServicesStandin::SignIn::Cancel); });
    ASSERT_TRUE(Until([&] { return AccountBoxShown(); }));
    EXPECT_NE(game->CurrentGameState(), GameState::Playing);
    // The box draws over the loading view, which stays up behind it.
    EXPECT_NE(driver->Find("loadingView"), nullptr);
    ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));
    ASSERT_TRUE(Until([&] { return Playing(); }));
    EXPECT_TRUE(Tolvo::NetworkManager::Instance()->IsConnected());
}

TEST_F(PhoneGame, SilenceAskesAtThirtySecondsAndALateAnswerIsDropped) {
    testsupport::LogCapture log;
    Open([](moxian::PhoneServices& s) { s.store->SetSignIn(StoreServicesStandin::SignIn::Never); });
    ASSERT_TRUE(Until([&] { return services->store->InteractiveSignIns() == 1; }));
    const double asked = driver->GetScene().RealTime();
    ASSERT_TRUE(Until([&] { return AccountBoxShown(); }, 0.5));
    EXPECT_NEAR(driver->GetScene().RealTime() - asked, 30.0, 1.0);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Google login timed out"));
    driver->Run(1.0, 0.5);
    ASSERT_TRUE(services->store->AnswerHeldSignIn(true));
    ASSERT_TRUE(Until([&] { return log.Contains("Ignore late Google login callback."); }));
    EXPECT_TRUE(AccountBoxShown());
    EXPECT_FALSE(Tolvo::NetworkManager::Instance()->IsConnected());
}

TEST_F(PhoneGame, CancellingTheAccountBoxEndsTheApplication) {
    Open(
        [](moxian::PhoneServices& s) { s.store->SetSignIn(StoreServicesStandin::SignIn::Cancel); });
    ASSERT_TRUE(Until([&] { return AccountBoxShown(); }));
    ASSERT_TRUE(driver->Tap("msgBoxBtnNO"));
    EXPECT_TRUE(driver->GetScene().QuitRequested());
    EXPECT_FALSE(Tolvo::NetworkManager::Instance()->IsConnected());
}

TEST_F(PhoneGame, AStoreSlotSavedInOneRunLoadsInTheNext) {
    testsupport::TempDir folder;
    Open({}, folder.Path());
    ASSERT_TRUE(Until([&] { return Playing(); }));
    std::optional<Veltra::GoogleCloudSaveResult> saved;
    Veltra::Vlt::SaveGoogleCloud("moxian_cloud", "第三境",
                                 [&](const Veltra::GoogleCloudSaveResult& r) { saved = r; });
    ASSERT_TRUE(Until([&] { return saved.has_value(); }));
    EXPECT_TRUE(saved->Success);

    Open({}, folder.Path());
    ASSERT_TRUE(Until([&] { return Playing(); }));
    std::optional<Veltra::GoogleCloudLoadResult> loaded;
    Veltra::Vlt::LoadGoogleCloud("moxian_cloud",
                                 [&](const Veltra::GoogleCloudLoadResult& r) { loaded = r; });
    ASSERT_TRUE(Until([&] { return loaded.has_value(); }));
    EXPECT_TRUE(loaded->Success);
    EXPECT_EQ(loaded->Data, "第三境");
}

TEST_F(PhoneGame, AnalyticsReachTheProductAnalyticsWithTheGamesParameters) {
    Open();
    ASSERT_TRUE(Until([&] { return Playing(); }));
    // The first rewarded request goes as a first event, later ones only as the plain one.
    Tolvo::PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::DailyGetCoin, {}, {});
    Tolvo::PlatformSDK::PlayRewardAd(Tolvo::RewardSenario::DailyGetCoin, {}, {});
    const auto first = services->productAnalytics->Calls("trackFirst");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, "ad_rv_first");
    std::size_t plain = 0;
    for (const auto& call : services->productAnalytics->Calls("track")) {
        plain += call.name == "ad_rv" ? 1 : 0;
    }
    EXPECT_EQ(plain, 2u);

    // Coin and power are whole numbers; the other balances keep their fraction.
    auto* wallet = Tolvo::WalletManager::Instance();
    wallet->AddCurrency(Tolvo::CurrencyID::Coin, 12.75, "test", false);
    wallet->AddCurrency(Tolvo::CurrencyID::NgToken, 2.5, "test", false);
    double coin = -1;
    double tokens = -1;
    int ngCount = 0;
    using Tolvo::Analytics::AnalyticsDataService;
    using Tolvo::Analytics::AnalyticsParamKey;
    ASSERT_TRUE(AnalyticsDataService::TryGetDouble(AnalyticsParamKey::Coin_Amount, coin));
    ASSERT_TRUE(AnalyticsDataService::TryGetDouble(AnalyticsParamKey::NG_Token_Amount, tokens));
    ASSERT_TRUE(AnalyticsDataService::TryGetInt(AnalyticsParamKey::NG_Count, ngCount));
    EXPECT_DOUBLE_EQ(coin, std::floor(wallet->GetBalance(Tolvo::CurrencyID::Coin).ToDouble()));
    EXPECT_NE(coin, wallet->GetBalance(Tolvo::CurrencyID::Coin).ToDouble());
    EXPECT_DOUBLE_EQ(tokens, wallet->GetBalance(Tolvo::CurrencyID::NgToken).ToDouble());
    EXPECT_EQ(ngCount, 1);
}

struct AdJourney : PhoneGame {
    void Enter(const std::function<void(moxian::PhoneServices&)>& script = {},
               bool asProgram = false, std::filesystem::path dataDir = {}) {
        Open(script, std::move(dataDir), asProgram);
        ASSERT_TRUE(Until([&] { return Playing(); }));
        Tolvo::GuideManager::Instance()->CompleteAllGuides();
        driver->Run(0.5);
    }
    std::string Coins() const {
        return base::FormatFixed(Tolvo::WalletManager::Instance()->GetBalance(1), 0);
    }
    static double Balance() { return Tolvo::WalletManager::Instance()->GetBalance(1).ToDouble(); }
    int Watched() const {
        return Tolvo::SaveManager::Instance()->Data()->platform->total_watch_rv_ad;
    }
    // Opens the coin pop-up and asks for its advertisement; true when the game paused for it.
    bool Watch() {
        if (!driver->Tap("btnAddCoin")) {
            return false;
        }
        driver->Run(0.5);
        if (!driver->Tap("btnWatch")) {
            return false;
        }
        return game->IsGamePaused();
    }
};

TEST_F(AdJourney, TheAddCoinAdvertisementPaysOnceAndTheRewardIsSavedAndPushed) {
    using Veltra::IAA::Impl::Ios::MaxRevenueReporter;
    testsupport::LogCapture log;
    testsupport::TempDir folder;
    Enter({}, false, folder.Path());
    const int watched = Watched();
    ASSERT_TRUE(Watch());
    ASSERT_TRUE(Until([&] { return driver->Find("btnGet") != nullptr; }));
    EXPECT_FALSE(game->IsGamePaused());
    EXPECT_EQ(Watched(), watched + 1);
    Tolvo::AddCoinPanel& panel = *Tolvo::UIManager::Instance()->GameUI()->addCoinPop;
    const double reward = panel.PendingAmount().ToDouble();
    EXPECT_EQ(reward, game->Tables()->table_params.defaultAdCoinAmount);
    const double before = Balance();
    ASSERT_TRUE(driver->Tap("btnGet"));
    const double paid = Balance();
    EXPECT_EQ(paid - before, reward);
    EXPECT_EQ(driver->Find("btnGet"), nullptr);
    // Nothing more is paid: not by a second close, nor in the frames after. The battle's own
    // coins in that time are far below one reward.
    panel.Close();
    driver->Run(2.0);
    EXPECT_GE(Balance(), paid);
    EXPECT_LT(Balance() - paid, reward);
    EXPECT_EQ(Watched(), watched + 1);

    // The back end heard the begin and the completion, and the paid impression reached every
    // revenue destination before the cache emptied.
    ASSERT_TRUE(Until([&] {
        return log.Contains("[Network] Ad report (begin) response: {\"code\":0") &&
               log.Contains("[Network] Ad report (complete) response: {\"code\":0") &&
               MaxRevenueReporter::PendingEvents().empty();
    }));
    EXPECT_EQ(services->attribution->AdRevenues().size(), 1u);
    std::vector<std::string> appEvents;
    for (const auto& event : services->appServices->Events()) {
        appEvents.push_back(event.name);
    }
    EXPECT_EQ(std::count(appEvents.begin(), appEvents.end(), "ad_impression"), 1);
    EXPECT_EQ(std::count(appEvents.begin(), appEvents.end(), "Ad_Impression_Revenue"), 1);
    int biEvents = 0;
    for (const auto& event : services->attribution->Events()) {
        biEvents += event.name == "bi_ad_revenue" ? 1 : 0;
    }
    EXPECT_EQ(biEvents, 1);
    int paired = 0;
    for (const auto& call : services->productAnalytics->Calls("track")) {
        paired += call.name == "ad_revenue" ? 1 : 0;
    }
    EXPECT_EQ(paired, 1) << "the driver's own continuation ran once";

    // Going away writes the save and pushes it: the cloud holds the paid coin.
    auto* network = Tolvo::NetworkManager::Instance();
    const int revision = backend.Service().SaveRevision(network->OpenID());
    Tolvo::EvtArg_AppSwitchEnd away(false);
    Tolvo::EventManager::TriggerEvent(Tolvo::GameEvent::OnAppSwitchEnd, &away);
    ASSERT_TRUE(
        Until([&] { return backend.Service().SaveRevision(network->OpenID()) > revision; }));
    EXPECT_NE(backend.Service().SavedText(network->OpenID()).find("total_watch_rv_ad"),
              std::string::npos);

    // Nor by the next start: the reward is kept once.
    Open({}, folder.Path());
    ASSERT_TRUE(Until([&] { return Playing(); }));
    EXPECT_GE(Balance(), paid);
    EXPECT_LT(Balance() - paid, reward);
    EXPECT_EQ(Watched(), watched + 1);
}

// The program's own services: the stand-in's advertisement is a screen over the game, pressed by
// pointer. Its reward button shows after five real seconds; its close button ends it early.
TEST_F(AdJourney, TheProgramsOwnAdvertisementScreenIsWatchedOrClosedByPointer) {
    Enter({}, true);
    const auto adButton = [&](std::string_view name) -> engine::Node* {
        std::vector<standins::MediationAdView*> views;
        driver->GetScene().Root().GetComponentsInChildren(views, false);
        return views.empty() ? nullptr : views.front()->GetNode().FindRecursive(name);
    };
    // A press counts only when the button itself (or something inside it) takes the touch.
    const auto press = [&](engine::Node& node) {
        engine::Scene& scene = driver->GetScene();
        scene.Layout();
        const base::Vec2 centre = node.LocalToScene({0, 0});
        driver->Press(centre);
        engine::Node* grabber = nullptr;
        for (QQuickItem* item = scene.Window().mouseGrabberItem(); item && !grabber;
             item = item->parentItem()) {
            grabber = scene.NodeOf(item);
        }
        driver->Release(centre);
        return grabber != nullptr && (grabber == &node || grabber->IsChildOf(node));
    };
    const std::string before = Coins();
    // Closed early: nothing is paid, the game plays on and the pop-up still offers the
    // advertisement.
    ASSERT_TRUE(Watch());
    ASSERT_TRUE(Until([&] { return adButton("btnClose") != nullptr; }));
    ASSERT_TRUE(press(*adButton("btnClose")));
    ASSERT_TRUE(Until([&] { return !game->IsGamePaused(); }));
    driver->Run(0.5);
    EXPECT_EQ(adButton("btnClose"), nullptr);
    EXPECT_EQ(driver->Find("btnGet"), nullptr);
    EXPECT_EQ(Coins(), before);

    // Watched to the end this time.
    ASSERT_TRUE(driver->Tap("btnWatch"));
    ASSERT_TRUE(Until([&] { return adButton("btnReward") != nullptr; }));
    EXPECT_TRUE(game->IsGamePaused());
    EXPECT_FALSE(adButton("btnReward")->ActiveInHierarchy());
    const double shown = driver->GetScene().RealTime();
    ASSERT_TRUE(Until([&] { return adButton("btnReward")->ActiveInHierarchy(); }, 0.25));
    EXPECT_GE(driver->GetScene().RealTime() - shown, 4.5);
    ASSERT_TRUE(press(*adButton("btnReward")));
    ASSERT_TRUE(Until([&] { return driver->Find("btnGet") != nullptr; }));
    EXPECT_FALSE(game->IsGamePaused());
    ASSERT_TRUE(driver->Tap("btnGet"));
    driver->Run(0.5);
    EXPECT_NE(Coins(), before);
}

TEST_F(AdJourney, ClosingEarlyOrNoFillGivesNothingAndTheGameResumes) {
    Enter();
    standins::MediationStandin::AdScript early;
    early.watchToEnd = false;
    services->mediation->SetDefaultScript(early);
    const std::string before = Coins();
    ASSERT_TRUE(Watch());
    ASSERT_TRUE(Until([&] { return !game->IsGamePaused(); }));
    driver->Run(0.5);
    EXPECT_EQ(driver->Find("btnGet"), nullptr);
    EXPECT_NE(driver->Find("btnWatch"), nullptr);
    EXPECT_EQ(Coins(), before);
}

TEST_F(AdJourney, WithoutAFillTheRequestGivesNothingAndTheGameResumes) {
    Enter([](moxian::PhoneServices& s) {
        standins::MediationStandin::AdScript empty;
        empty.fill = false;
        s.mediation->SetDefaultScript(empty);
    });
    const std::string before = Coins();
    ASSERT_TRUE(Watch());
    ASSERT_TRUE(Until([&] { return !game->IsGamePaused(); }, 0.5));
    EXPECT_EQ(driver->Find("btnGet"), nullptr);
    EXPECT_EQ(Coins(), before);
}

// A paid impression whose attribution event got no answer yet stays in the revenue cache. The
// process is killed: the next run starts from the data folder as it was at that moment (no
// orderly shutdown wrote it), finishes the event and empties the cache.
TEST_F(AdJourney, ARevenueEventLeftByOneRunIsFinishedByTheNext) {
    using Veltra::IAA::Impl::Ios::MaxRevenueReporter;
    testsupport::TempDir folder;
    Open(
        [](moxian::PhoneServices& s) {
            s.attribution->SetAnswer(standins::AttributionStandin::Answer::Never);
        },
        folder.Path());
    ASSERT_TRUE(Until([&] { return Playing(); }));
    Tolvo::GuideManager::Instance()->CompleteAllGuides();
    driver->Run(0.5);
    ASSERT_TRUE(Watch());
    ASSERT_TRUE(Until([&] { return driver->Find("btnGet") != nullptr; }));
    driver->Run(1.0);
    ASSERT_FALSE(MaxRevenueReporter::PendingEvents().empty());
    ASSERT_TRUE(
        std::filesystem::exists(folder.Path() / std::string(MaxRevenueReporter::CacheFileName)));
    testsupport::TempDir killed;
    std::filesystem::copy(folder.Path(), killed.Path(),
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    const auto cache = killed.Path() / std::string(MaxRevenueReporter::CacheFileName);
    ASSERT_TRUE(std::filesystem::exists(cache));

    // The next start on the copy works the unfinished event off.
    Open({}, killed.Path());
    ASSERT_TRUE(Until([&] { return Playing() && MaxRevenueReporter::PendingEvents().empty(); }));
    std::ifstream in(cache);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("\"id\""), std::string::npos) << text;
}

// Without the SDK's runtime its start-up fails: the adapter answers a launch code instead of
// leaving the boot waiting for ever.
TEST(AndroidAdapter, AFailedSdkStartUpAnswersANonZeroLaunchCode) {
    engine::testing::Driver driver;
    driver.GetScene().CreateNode("NetworkManager").AddComponent<Tolvo::NetworkManager>();
    driver.Step();
    Tolvo::PlatformSDK::SetBuild(Tolvo::AndroidPlatformBuild());
    std::optional<Tolvo::PlatformLaunchContext> launch;
    Tolvo::PlatformSDK::Init([&](const Tolvo::PlatformLaunchContext& c) { launch = c; });
    driver.Run(0.5);
    Tolvo::PlatformSDK::Shutdown();
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->code, Tolvo::PlatformNativeAndroid::kSdkInitFailedCode);
}

TEST(AndroidAdapter, TheDeviceTierSetsTheFrameRate) {
    using A = Tolvo::PlatformNativeAndroid;
    using T = Tolvo::DeviceBenchmarkTier;
    const struct {
        std::int64_t memory;
        int cores;
        T tier;
        int fps;
    } cases[] = {
        {6000, 8, T::High, 60}, {5999, 8, T::Medium, 60}, {3000, 4, T::Medium, 60},
        {2999, 8, T::Low, 45},  {8000, 3, T::Low, 45},
    };
    for (const auto& c : cases) {
        const auto record = A::DeviceRecord("Pixel", "Android 14", c.memory, c.cores, 480);
        EXPECT_EQ(record.tier, c.tier) << c.memory << "/" << c.cores;
        EXPECT_EQ(A::TargetFrameRate(record), c.fps);
    }
    EXPECT_EQ(A::TargetFrameRate(std::nullopt), 45);
    const auto record = A::DeviceRecord("Pixel", "Android 14", 4096, 8, 480);
    EXPECT_DOUBLE_EQ(record.pixel_ratio, 3.0);
    EXPECT_EQ(record.memory_size, "4096MB");
    EXPECT_EQ(record.platform, "android_native");
    EXPECT_EQ(record.os_type, Tolvo::DeviceSystemType::Android);
    EXPECT_DOUBLE_EQ(A::DeviceRecord("Pixel", "", 4096, 8, 0).pixel_ratio, 2.0);
}

// The phone build reads its runtime profile by the runtime profile's name and finds the Android
// profile there, with the tracker configuration and the phone's channel.
TEST(AndroidAdapter, ThePhoneBuildsRuntimeProfileIsTheAndroidProfile) {
    engine::testing::Driver driver;
    const Tolvo::PlatformBuild build = Tolvo::AndroidPlatformBuild();
    EXPECT_EQ(build.profileResource, Tolvo::kRuntimeProfileResource);
    Tolvo::PlatformSDK::SetBuild(build);
    const auto profile = Tolvo::PlatformSDK::GetCurrentBuildProfile();
    Tolvo::PlatformSDK::Shutdown();
    const auto* android = dynamic_cast<const Tolvo::AndroidBuildProfile*>(profile.get());
    ASSERT_NE(android, nullptr);
    EXPECT_EQ(android->channel_id, "android");
    EXPECT_TRUE(android->trackerConfig);
}

// One default vibration reaches the device's motor, whatever strength and length were asked.
TEST(AndroidAdapter, AVibrationReachesTheDevicesMotorOnce) {
    int buzzes = 0;
    engine::SetVibrationDriver([&] { ++buzzes; });
    Tolvo::PlatformNativeAndroid adapter;
    adapter.Vibrate("heavy", false);
    adapter.Vibrate("light", true);
    engine::SetVibrationDriver({});
    EXPECT_EQ(buzzes, 2);
    testsupport::LogCapture log;
    adapter.Vibrate("heavy", true);
    EXPECT_TRUE(log.Contains("has no vibration motor"));
}

// Only the player makes themselves a guest: a failed sign-in before the screens exist waits for
// them and then asks.
TEST(AndroidAdapter, WithoutScreensYetTheAccountBoxWaitsForThemAndNobodyIsAGuestUnasked) {
    testsupport::LogCapture log;
    standins::GameBackendStandin backend;
    backend.Start();
    engine::testing::Driver driver;
    backend.MapInto(driver.GetScene().Http().Hosts());
    auto services = moxian::MakePhoneServices(driver.GetScene(), driver.DataDir());
    services->store->SetSignIn(StoreServicesStandin::SignIn::Cancel);
    driver.GetScene().CreateNode("NetworkManager").AddComponent<Tolvo::NetworkManager>();
    driver.Step();
    Tolvo::PlatformNativeAndroid adapter;
    std::optional<bool> loggedIn;
    adapter.StartGoogleLogin([&](bool ok) { loggedIn = ok; }, 30);
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
            driver.Step(1.0 / 30);
            return log.Contains("No overlay for the account box yet");
        },
        std::chrono::seconds(10)));
    driver.Run(2.0, 1.0 / 30);
    EXPECT_FALSE(loggedIn.has_value()) << "no guest login without the player's word";

    Tolvo::RegisterGamePanels();
    driver.GetScene()
        .CreateNode("localization")
        .AddComponent<Tolvo::LocalizationSystem::LocalizationManager>();
    driver.GetScene().CreateNode("ui").AddComponent<Tolvo::UIManager>();
    driver.Run(0.5, 1.0 / 30);
    ASSERT_TRUE(driver.Tap("msgBoxBtnOK"));
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
            driver.Step(1.0 / 30);
            return loggedIn.has_value();
        },
        std::chrono::seconds(10)));
    EXPECT_TRUE(*loggedIn);
    EXPECT_TRUE(Tolvo::NetworkManager::Instance()->IsConnected());
}

// Without the back-end client nothing could run the sign-in wait: the login fails at once, and
// the store's answer that follows is dropped.
TEST(AndroidAdapter, WithoutTheBackEndClientTheLoginFailsAtOnce) {
    testsupport::LogCapture log;
    engine::testing::Driver driver;
    auto services = moxian::MakePhoneServices(driver.GetScene(), driver.DataDir());
    driver.Step();
    Tolvo::PlatformNativeAndroid adapter;
    std::vector<bool> answers;
    adapter.StartGoogleLogin([&](bool ok) { answers.push_back(ok); }, 30);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(base::LogLevel::Error, "No NetworkManager to run the sign-in wait"));
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
            driver.Step(1.0 / 30);
            return log.Contains("Ignore late Google login callback.");
        },
        std::chrono::seconds(10)));
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST(AndroidAdapter, TheLoginBodySendsTheStoreIdOnlyWhenThereIsOne) {
    using A = Tolvo::PlatformNativeAndroid;
    EXPECT_EQ(A::LoginBody("guest-1", "g-7"),
              R"({"legacy_guest_id":"guest-1","google_play_id":"g-7"})");
    EXPECT_EQ(A::LoginBody("guest-1", ""), R"({"legacy_guest_id":"guest-1"})");
    // Without an SDK user id the device's own identifier stands in.
    engine::testing::Driver driver;
    EXPECT_FALSE(A::GetLocalGuestId().empty());
    EXPECT_EQ(A::GetLocalGuestId(), engine::DeviceUniqueId(driver.GetScene().Preferences()));
}

}  // namespace

namespace {

// Each request acts on its first answer, and the game hears OnAdReturn before the callback.
TEST(AndroidAdapter, ARewardedRequestActsOnItsFirstAnswerOnly) {
    struct Listener {
        std::vector<std::string>* seen;
        void OnReturn(Tolvo::EventArg arg) {
            const auto* ret = arg.As<Tolvo::EvtArg_AdReturn>();
            seen->push_back(std::string("event:") + std::string(base::EnumName(ret->result)));
        }
    };
    const struct {
        const char* name;
        std::function<void(Tolvo::RewardAdRequest&)> answers;
        std::vector<std::string> expected;
    } cases[] = {
        {"reward then error",
         [](auto& r) {
             r.OnClose(true);
             r.OnError(3);
         },
         {"event:Complete", "reward"}},
        {"closed early",
         [](auto& r) {
             r.OnClose(false);
             r.OnClose(true);
         },
         {"event:Cancel", "cancel"}},
        {"error then close",
         [](auto& r) {
             r.OnError(1002);
             r.OnClose(true);
         },
         {"event:Error", "cancel"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> seen;
        Listener listener{&seen};
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnAdReturn, &listener,
                                            &Listener::OnReturn);
        Tolvo::RewardAdRequest request([&] { seen.push_back("reward"); },
                                       [&] { seen.push_back("cancel"); });
        c.answers(request);
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnAdReturn, &listener,
                                           &Listener::OnReturn);
        EXPECT_TRUE(request.Fired());
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

}  // namespace
