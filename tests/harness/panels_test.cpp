// The bench's service panels on the stand-ins: rewarded labels, custom-ad rows, purchases and
// paid orders, the cloud record, A/B groups and the analytics address.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "apps/moxian/phone_services.h"
#include "base/json_document.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/item_properties.h"
#include "harness/ab_tests.h"
#include "harness/bench_world.h"
#include "harness/cloud_storage_test.h"
#include "harness/iaa_test.h"
#include "harness/iap_test.h"
#include "harness/platform_tests.h"
#include "harness/test_frame.h"
#include "harness/tracking_tests.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iap/iap.h"
#include "standins/publisher_standin.h"

namespace {

using Veltra::Demo::IaaTest;

// The names of the live rows under a panel's "layout" node, in child order. An unknown title, a
// panel that is gone and a panel without that node all give an empty list, so callers compare
// against the full expected list or count.
std::vector<std::string> RowNames(const Veltra::Demo::TestManager& manager,
                                  const std::string& title) {
    std::vector<std::string> names;
    const auto found = manager.Tests().find(title);
    if (found == manager.Tests().end()) {
        return names;
    }
    // The manager holds its panels weakly. The locked pointer keeps this one alive until the rows
    // have been read.
    auto panel = found->second.lock();
    engine::Node* layout = panel ? panel->FindRecursive("layout") : nullptr;
    // Without a layout the loop runs over an empty list of the same type.
    for (const auto& child : layout ? layout->Children() : decltype(layout->Children()){}) {
        // A destroyed row can still be among the children; counting it would make a rebuilt list
        // look doubled.
        if (!child->IsDestroyed()) {
            names.push_back(child->Name());
        }
    }
    return names;
}

TEST(BenchRewarded, LabelsFollowTheFirstDivisorThatHolds) {
    // The labels fit the divisors 3, 4, 5 and 7, tried in that order, with 激励5 when none holds. 12
    // divides by both 3 and 4 and gets the label of 3.
    const char* first12[] = {"激励5", "激励5", "激励1", "激励2", "激励3", "激励1",
                             "激励4", "激励2", "激励1", "激励3", "激励5", "激励1"};
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(IaaTest::RewardedLabels(n).first, first12[n - 1]) << n;
    }
    struct Case {
        int n;
        const char* label;
        std::optional<std::string> unit;
    };
    // 60 divides by 3, 4 and 5 and takes the first, 35 divides by 5 and 7 and takes that of 5. 11
    // has no divisor here, so it gets the fallback label and no ad unit.
    const Case cases[] = {
        {60, "激励1", "video-revive"}, {14, "激励4", "video-aaaa"}, {35, "激励3", "video-role"},
        {8, "激励2", "video-energy"},  {11, "激励5", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto [label, unit] = IaaTest::RewardedLabels(c.n);
        EXPECT_EQ(label, c.label) << c.n;
        EXPECT_EQ(unit, c.unit) << c.n;
    }
}

TEST(BenchPanels,
     TheAdvertisementPanelListsConfiguredCustomAdsOnlyAndItsRewardedCloseShowsTheModal) {
    harnesstest::BenchWorld world;
    // The rows are there before the panel is opened; opening is needed only for the tap below.
    const auto rows = RowNames(*world.Manager(), "IAA Test");
    const std::vector<std::string> expected = {"Rewarded Video Ad",
                                               "Interstitial Ad",
                                               "Banner Ad",
                                               "Custom Ad - shop-single",
                                               "Custom Ad - shop-multiple",
                                               "Custom Ad - shop-matrix",
                                               "Debugging"};
    EXPECT_EQ(rows, expected);

    ASSERT_TRUE(world.OpenPanel("IAA Test"));
    ASSERT_TRUE(world.Driver().Tap("Rewarded Video Ad:Show"));
    // The count is read from the class, not from a panel, so the 1 relies on it standing at 0
    // before this tap.
    EXPECT_EQ(IaaTest::ShowRewardedVideoAdTimes(), 1);
    // The modal appears only after the ad has closed, some frames after the tap, and its instance
    // may still be null while waiting.
    ASSERT_TRUE(world.PumpUntil([] {
        auto* modal = Veltra::Demo::Modal::Instance();
        return modal != nullptr && modal->Shown();
    }));
    EXPECT_EQ(world.Read("modalTitle"), "Rewarded Video Ad Closed");
    EXPECT_EQ(world.Read("modalMessage"), "Rewarded video ad closed, did it finish playing? Yes!");
}

TEST(BenchPanels, APlaceholderOutsideTheConfiguredListGetsNoRow) {
    // With false the bench is not built yet. BuildBench takes a callback, which here adds the
    // stray placeholder to the panel's list before the rows are compared.
    harnesstest::BenchWorld world(false);
    ASSERT_TRUE(world.BuildBench([&] {
        auto* iaa = world.Panel<IaaTest>();
        // A fatal assertion inside a lambda leaves only the lambda; the test itself goes on after
        // it.
        ASSERT_NE(iaa, nullptr);
        engine::Node& stray = world.Scene().CreateNode("strayCustomAd");
        stray.AddComponent<Veltra::DebugCanvas::CustomAdPlaceholder>().configIdx = 7;
        // Placed second, between configured ads, so the test also shows that skipping it neither
        // ends the listing nor disturbs the rows behind it.
        iaa->customAds.insert(iaa->customAds.begin() + 1, stray.Ref());
    }));
    const auto rows = RowNames(*world.Manager(), "IAA Test");
    const std::vector<std::string> expected = {"Rewarded Video Ad",
                                               "Interstitial Ad",
                                               "Banner Ad",
                                               "Custom Ad - shop-single",
                                               "Custom Ad - shop-multiple",
                                               "Custom Ad - shop-matrix",
                                               "Debugging"};
    EXPECT_EQ(rows, expected);
}

TEST(BenchPanels, PurchasesFailOnTheDeviceAndPaidOrdersAreListedOnceAfterEachLoad) {
    harnesstest::BenchWorld world;
    ASSERT_TRUE(world.OpenPanel("IAP Test"));
    auto* iap = world.Panel<Veltra::Demo::IapTest>();
    ASSERT_NE(iap, nullptr);

    ASSERT_TRUE(world.Driver().Tap("Purchase:Test"));
    world.Driver().Step();
    ASSERT_TRUE(world.PumpUntil([] { return Veltra::Demo::Modal::Instance()->Shown(); }));
    EXPECT_EQ(world.Read("modalTitle"), "Purchase Failed");
    EXPECT_EQ(world.Read("modalMessage"), "Purchase failed with error code: PaymentFailed");
    // The loading modal must be gone by the time the failure is shown.
    EXPECT_FALSE(Veltra::Demo::LoadingModal::Instance()->Shown());
    // Dismisses the failure message before the panel's buttons are used again.
    ASSERT_TRUE(world.Driver().Tap("btnModalConfirm"));

    auto& payment = world.Services().publisher->Payment();
    // Orders are filed under this pair of ids, and each order's text repeats them. Both have to be
    // those of the running app and user for the load to find the orders.
    const std::string appId = Veltra::Vlt::AppId();
    const std::string openId = Veltra::Vlt::OpenId();
    for (int i = 1; i <= 2; ++i) {
        // Builds the order's JSON around the running number; the first pass gives the orderId
        // "paid-1" and, further down, the row "Order-paid-1".
        std::string order = R"({"orderId":"paid-)";
        order += std::to_string(i);
        order += R"(","gameAppId":")";
        order += appId;
        order += R"(","openId":")";
        order += openId;
        order += R"(","productId":"moxian.jade.60","amount":600,"status":"Paid"})";
        payment.AddPaidOrder(appId, openId, order);
    }
    // Loading twice shows that the list is replaced rather than extended: each order must have
    // exactly one row after either pass.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(world.Driver().Tap("Load Paid Orders:Test"));
        // Three rows for two orders: the panel's count includes one row besides the orders.
        ASSERT_TRUE(world.PumpUntil([&] { return iap->PaidOrderRows() == 3; }));
        world.Driver().Step();
        const auto rows = RowNames(*world.Manager(), "IAP Test");
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "Order-paid-1"), 1) << load;
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "Order-paid-2"), 1) << load;
    }
    EXPECT_EQ(world.ReadIn("Order-paid-2", "contentText"), "moxian.jade.60");

    // Called directly instead of through a button. Its refusal is in the modal after a single
    // step, so no wait is needed.
    iap->TestPurchaseStarkMiniPay();
    world.Driver().Step();
    EXPECT_EQ(world.Read("modalMessage"), "Purchase failed with not support good type");
}

TEST(BenchPanels, BeforeThePurchaseFacadeStartsAPurchaseFailsAndLoadsOnlyAnswer) {
    // The bench is left unbuilt, so nothing has started the purchase facade.
    harnesstest::BenchWorld world(false);
    bool failedUnknown = false;
    bool loaded = false;
    // The purchase is a routine that a component has to run. The flag is set only for the Unknown
    // code, so a failure with another code would let the wait below run out.
    base::Routine purchase = Veltra::IAP::IAP::PurchaseProduct(
        "moxian.jade.60", 600, "test", false, {}, {},
        [&](Veltra::IAP::ErrCode code) { failedUnknown = code == Veltra::IAP::ErrCode::Unknown; });
    engine::Node& host = world.Scene().CreateNode("runner");
    // A bare component on a helper node is enough to drive the routine, which is moved into it.
    host.AddComponent<engine::Component>().StartRoutine(std::move(purchase));
    // The callback still comes, so a caller waiting for the load is not left hanging, but the list
    // stays empty.
    Veltra::IAP::IAP::LoadPaidOrders([&] { loaded = true; });
    ASSERT_TRUE(world.PumpUntil([&] { return failedUnknown && loaded; }));
    EXPECT_TRUE(Veltra::IAP::IAP::PaidOrders().empty());
}

TEST(BenchPanels, TheCloudRecordCountsOnAndAnEmptyOrForeignBlobKeepsIt) {
    harnesstest::BenchWorld world;
    ASSERT_TRUE(world.OpenPanel("Cloud Storage Test"));
    auto* cloud = world.Panel<Veltra::Demo::CloudStorageTest>();
    ASSERT_NE(cloud, nullptr);
    auto& storage = world.Services().publisher->Storage();
    const std::string appId = Veltra::Vlt::AppId();
    const std::string openId = Veltra::Vlt::OpenId();
    // Each save writes the storage service first and then, on its own, the database mirror
    // that a load of an empty blob falls back to; a mirror write still in flight lands later
    // than any blob planted here, so every wait covers both copies.
    auto countIn = [](const std::optional<std::string>& blob) -> int {
        // -1 stands for a missing blob, unreadable JSON or a record without a count. The waits
        // look for 1 or more, so it can never satisfy one.
        if (!blob) {
            return -1;
        }
        const auto json = base::ParseJson(*blob);
        // The order matters: the parse result is tested before it is used, and only an object is
        // asked for a key.
        if (!json || !json->is_object() || !json->contains("count")) {
            return -1;
        }
        return json->at("count").template get<int>();
    };
    auto stored = [&]() -> int {
        // Gives the count only when both copies agree. With 2 in the service and 1 still in the
        // mirror it gives -1, and the wait goes on until the mirror has caught up.
        const int count = countIn(storage.Blob(appId, openId, "Test"));
        return countIn(storage.DatabaseBlob(appId, openId, "Test")) == count ? count : -1;
    };
    // A new record starts at 0 and each save raises it by one, so the three saves store 1, 2 and
    // 3.
    for (int i = 1; i <= 3; ++i) {
        ASSERT_TRUE(world.Driver().Tap("Save:Test"));
        ASSERT_TRUE(world.PumpUntil([&] { return stored() == i; })) << i;
    }
    // Only the service's copy is set; the mirror still holds 3. Reading 10 shows that the
    // service's copy wins, and the next save must store 11 in both.
    storage.SetBlob(appId, openId, "Test", R"({"count":10})");
    ASSERT_TRUE(world.Driver().Tap("Load:Test"));
    ASSERT_TRUE(world.PumpUntil([&] { return cloud->Data().count == 10; }));
    ASSERT_TRUE(world.Driver().Tap("Save:Test"));
    ASSERT_TRUE(world.PumpUntil([&] { return stored() == 11; }));

    // Nothing to read in these blobs: the panel keeps its record and counts on from it.
    for (const char* blob : {"", "null", "[1,2]"}) {
        storage.SetBlob(appId, openId, "Test", blob);
        // The mirror has to be spoiled too. It holds 11, the very count the panel should keep, so
        // a load that fell back to it could not be told from one that kept the record.
        storage.SetDatabaseBlob(appId, openId, "Test", blob);
        // The count is meant to stay at 11 and so cannot show that the load is over. The number of
        // answers can.
        const int answered = cloud->LoadsAnswered();
        ASSERT_TRUE(world.Driver().Tap("Load:Test"));
        ASSERT_TRUE(world.PumpUntil([&] { return cloud->LoadsAnswered() == answered + 1; }))
            << blob;
        EXPECT_EQ(cloud->Data().count, 11) << blob;
    }
    ASSERT_TRUE(world.Driver().Tap("Save:Test"));
    // 12 shows that the saves go on from the kept record and do not start again at 1.
    ASSERT_TRUE(world.PumpUntil([&] { return stored() == 12; }));

    // The store chain: sign in, save, load back the same text.
    ASSERT_TRUE(world.Driver().Tap("Google Round Trip:Test"));
    // The result is empty until the chain has ended and then says whether the texts matched, which
    // makes it fit to be read below.
    ASSERT_TRUE(world.PumpUntil([&] { return cloud->LastRoundTripMatched().has_value(); }));
    EXPECT_TRUE(*cloud->LastRoundTripMatched());
    EXPECT_TRUE(cloud->GoogleCloudData().starts_with("veltra-round-trip-"));
}

TEST(BenchPanels, GroupsAreListedInKeyOrderAndTheAnalyticsAddressSplitsAtItsParameters) {
    harnesstest::BenchWorld world;
    // The groups may arrive after the world is built, so the test waits for both rows before it
    // compares their order.
    ASSERT_TRUE(world.PumpUntil([&] {
        const auto rows = RowNames(*world.Manager(), "ABTest");
        return rows.size() == 2;
    }));
    const std::vector<std::string> keys = {"offline_reward", "shop_layout"};
    EXPECT_EQ(RowNames(*world.Manager(), "ABTest"), keys);

    // The break comes after "?" and after each "&", so the separators stay at the ends of their
    // lines.
    EXPECT_EQ(Veltra::Demo::AnalyticsTest::SplitQuery("https://a.example/x?b=1&c=2"),
              "https://a.example/x?\nb=1&\nc=2");
    // The address's row reads from the upper left, its lines one under another; other rows
    // keep their content centred.
    ASSERT_TRUE(world.OpenPanel("Analytics Test"));
    // A centred content fills its row's height; one read from the top starts below its edge.
    const auto contentTop = [&](const char* rowName) {
        // Gives the content's y within its row, or nothing if the row or its content is missing.
        engine::Node* row = world.Driver().Find(rowName);
        engine::Node* content = row != nullptr ? row->FindRecursive("contentText") : nullptr;
        return content != nullptr ? engine::NumberProperty(*content, "y") : std::nullopt;
    };
    // A missing row fails both checks: here it counts as 0, which is not above 0, and below an
    // empty optional does not equal 0.
    EXPECT_GT(contentTop("BaseUrl").value_or(0), 0);
    EXPECT_EQ(contentTop("Log Level"), 0);
    // Keeps two characters at each end and puts the mark between them. "abcd" is exactly 2 + 2
    // long, so nothing is left to cut and it comes back without a mark.
    EXPECT_EQ(Veltra::Demo::SystemInfoTest::TruncateMiddle("abcdefgh", 2, 2, "…"), "ab…gh");
    EXPECT_EQ(Veltra::Demo::SystemInfoTest::TruncateMiddle("abcd", 2, 2, "…"), "abcd");
    EXPECT_EQ(Veltra::Demo::SystemInfoTest::TruncateMiddle("", 0, 0, "…"), "");

    // The clock panel follows the network clock every frame.
    ASSERT_TRUE(world.OpenPanel("NetworkDateTimeTest"));
    const std::string first = world.ReadIn("DateTime Now", "contentText");
    // The time itself moves on, so only the length of the text, 19 characters, is compared.
    EXPECT_EQ(first.size(), std::string("01/01/2026 08:00:00").size());
    // Written anew every frame.
    engine::Node* row = world.Driver().Find("DateTime Now");
    ASSERT_NE(row, nullptr);
    // "stale" has 5 characters, so the old length can return only if the panel has rewritten the
    // row within the one step.
    row->GetComponent<Veltra::Demo::InfoRow>()->SetContent("stale");
    world.Driver().Step();
    EXPECT_EQ(world.ReadIn("DateTime Now", "contentText").size(), first.size());
}

}  // namespace
