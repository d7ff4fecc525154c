// Cloud data and paid orders against the loopback stand-in, through the real HTTP client.

#include <gtest/gtest.h>

#include <string>

#include "engine/http/http_client.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "sdk/cloud/game_data_manager.h"
#include "sdk/core/abstract_implementation.h"
#include "sdk/core/coroutine_runner.h"
#include "sdk/core/vlt.h"
#include "sdk/iap/brenmo_payment.h"
#include "sdk/iap/iap.h"
#include "sdk/support/sdk_world.h"
#include "standins/publisher_standin.h"

namespace {

using Veltra::GameDataManager;

// Adds the component to the world's scene, then reaches it through Instance(), so the manager must
// have made itself the current instance by the time AddComponent returns. Call it after Start(),
// as both tests' worlds do.
GameDataManager& AddManager(sdktest::SdkWorld& world) {
    world.Scene().CreateNode("GameDataManager").AddComponent<GameDataManager>();
    return *GameDataManager::Instance();
}

TEST(CloudServiceTest, GameDataComesBackOnASecondInstallWithTheSameOpenId) {
    standins::PublisherStandin publisher{Veltra::ProjectGroup::Veltra};
    publisher.Start();
    // Long enough that the upload travels compressed.
    const std::string story(3000, 'x');
    std::string openId;
    {
        sdktest::SdkWorld first;
        publisher.MapInto(first.Scene().Http().Hosts());
        ASSERT_TRUE(first.Start());
        GameDataManager& manager = AddManager(first);
        const base::Task<> init = manager.Init();
        ASSERT_TRUE(first.PumpUntil([&] { return init.IsCompleted(); }));
        // Without a cooldown the upload need not wait for a save interval that could outlast the
        // pump's limit.
        manager.saveCloudCooldown = 0;
        manager.SetInt("realm", 7);
        manager.SetString("story", story);
        openId = Veltra::Vlt::OpenId();
        // Waiting for the value and not just for a blob rules out an upload made before realm was
        // set. The search text has no space after the colon, so it expects compact JSON.
        ASSERT_TRUE(first.PumpUntil([&] {
            const auto blob =
                publisher.Storage().Blob(Veltra::Vlt::AppId(), openId, "CloudGameData");
            return blob && blob->find("\"realm\":7") != std::string::npos;
        })) <<
            [&] {
                // Runs on failure alone, since a passing assertion does not evaluate what is
                // streamed into it. It lists the requests that did arrive.
                std::string seen;
                for (const auto& request : publisher.Server().Requests()) {
                    seen += request.method + " " + request.host + request.path + "\n";
                }
                return seen;
            }();
    }
    sdktest::SdkWorld second;
    // The open id must be in the preferences before Start(), which reads it there. The assertion
    // after start-up makes sure it was taken over, as the storage is keyed by it.
    second.Prefs().SetString(Veltra::Impl::AbstractImplementation::KeyOpenId, openId);
    publisher.MapInto(second.Scene().Http().Hosts());
    ASSERT_TRUE(second.Start());
    ASSERT_EQ(Veltra::Vlt::OpenId(), openId);
    GameDataManager& manager = AddManager(second);
    const base::Task<> init = manager.Init();
    ASSERT_TRUE(second.PumpUntil([&] { return init.IsCompleted(); }));
    EXPECT_EQ(manager.GetInt("realm"), 7);
    EXPECT_EQ(manager.GetString("story"), story);
}

TEST(PaymentServiceTest, AnOrderPaidOnTheDevelopmentServerIsAmongThePaidOrders) {
    standins::PublisherStandin publisher{Veltra::ProjectGroup::Veltra};
    publisher.Start();
    sdktest::SdkWorld world({.editor = true});
    publisher.MapInto(world.Scene().Http().Hosts());
    ASSERT_TRUE(world.Start());
    using Veltra::IAP::BrenmoPayment::BrenmoPayment;
    BrenmoPayment::Init();
    int hidden = 0;
    BrenmoPayment::SetHideWaitView([&] { ++hidden; });
    Veltra::CoroutineRunner::StartCoroutine(
        BrenmoPayment::PurchaseProductPayment("gem.small", 100, Veltra::Vlt::OpenId(), "s1", "u1",
                                              "android", Veltra::Vlt::AppId(), "dev"));
    ASSERT_TRUE(world.PumpUntil([&] {
        return publisher.Payment().PaidCount(Veltra::Vlt::AppId(), Veltra::Vlt::OpenId()) == 1;
    }));
    EXPECT_EQ(hidden, 0) << "the view waits for the game's server";

    bool loaded = false;
    Veltra::IAP::IAP::LoadPaidOrders([&] { loaded = true; });
    ASSERT_TRUE(world.PumpUntil([&] { return loaded; }));
    ASSERT_EQ(Veltra::IAP::IAP::PaidOrders().size(), 1u);
    const auto& order = Veltra::IAP::IAP::PaidOrders()[0];
    EXPECT_EQ(order.productId, "gem.small");
    EXPECT_EQ(order.status, "Paid");
    // Completing the order is what releases the wait view. The counter was still 0 after payment
    // and must now be exactly 1, so a second call would also show.
    BrenmoPayment::CompelteOrder(order);
    ASSERT_TRUE(world.PumpUntil([&] { return hidden == 1; }));
}

}  // namespace
