/*
 * Follows a paid impression through the revenue reporter: Capture writes it to a JSON cache file,
 * later frames hand it to attribution and app services, and it leaves the file once it is
 * finished. The worlds here run without mediation, so a test that captures calls Initialize first,
 * unless it checks what happens without it. Because the cache lives in a temporary folder, a
 * second world on the same folder acts as a restart. Other tests write the cache files by hand to
 * stand for an interrupted write.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/json_codec.h"
#include "engine/prefs/preference_store.h"
#include "sdk/iaa/ads_world.h"
#include "sdk/iaa/max_revenue_reporter.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Veltra::MediationAdInfo;
using Veltra::IAA::Impl::Ios::CachedRevenueEvent;
using Veltra::IAA::Impl::Ios::MaxRevenueReporter;
using Veltra::IAA::Impl::Ios::RevenueCache;

// The two placement fields differ, so a test can tell which one was sent. The default revenue of
// 0.012 is above one cent, so a single capture is enough to send the total-revenue event; tests of
// the adding-up pass a smaller value.
MediationAdInfo Info(double revenue = 0.012) {
    MediationAdInfo info;
    info.adUnitIdentifier = "standin-rewarded-1";
    info.networkName = "Mediant Exchange";
    info.networkPlacement = "placement-7";
    info.placement = "menu";
    info.adFormat = "REWARDED";
    info.revenue = revenue;
    return info;
}

// Binary mode keeps the bytes as they are on disk, which the exact comparisons need. A missing
// file reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

// Uses the reporter's own cache type and serialiser, so the text has the form the loader expects.
// The id marks which file an event came from.
std::string CacheWith(const std::string& id) {
    RevenueCache cache;
    CachedRevenueEvent event;
    event.id = id;
    event.revenue = 0.5;
    cache.events.push_back(event);
    return base::SerializeJson(cache);
}

// The reporter is started by the mediation start-up; these cases start it alone.
class RevenueReporterTest : public testing::Test {
protected:
    // Every call opens a world on the same folder. End the earlier world before the next Boot when
    // a test plays a restart.
    std::unique_ptr<adstest::AdsWorld> Boot() {
        return std::make_unique<adstest::AdsWorld>(
            adstest::AdsOptions{.mediation = false, .dataDir = folder.Path()});
    }
    fs::path CacheFile() const { return folder.Path() / "Veltra.MaxRevenueCache.json"; }

    // Belongs to the fixture, so it outlives the worlds that the test bodies create on it.
    testsupport::TempDir folder;
};

TEST_F(RevenueReporterTest, APaidImpressionReachesAllFourDestinationsAndLeavesTheCacheEmpty) {
    auto ads = Boot();
    MaxRevenueReporter::Initialize();
    int continued = 0;
    MaxRevenueReporter::Capture("callback-unit", Info(), [&] { ++continued; });
    // No frame has run yet: the event must be pending, and on disk, by the time Capture returns.
    // Otherwise a crash right after the impression would lose it.
    EXPECT_EQ(MaxRevenueReporter::PendingEvents().size(), 1u);
    EXPECT_NE(Read(CacheFile()).find("\"events\":[{\"id\""), std::string::npos);
    ASSERT_TRUE(ads->StepUntil([] { return MaxRevenueReporter::PendingEvents().empty(); }));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(Read(CacheFile()), "{\"events\":[]}");

    const auto logs = ads->attribution->AdRevenues();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].data.monetizationNetwork, "Mediant Exchange");
    EXPECT_EQ(logs[0].data.currencyIso4217Code, "USD");
    EXPECT_EQ(logs[0].additional.Find("placement")->second, "placement-7")
        << "the network placement";
    // The unit comes from the impression's own data, not from the "callback-unit" passed as the
    // first argument of Capture.
    EXPECT_EQ(logs[0].additional.Find("ad_unit")->second, "standin-rewarded-1");

    std::vector<std::string> names;
    for (const auto& event : ads->appServices->Events()) {
        names.push_back(event.name);
    }
    // The whole list is compared, so order counts and an extra event fails. The last name is
    // present because 0.012 reaches one cent in one go.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_impression", "Ad_Impression_Revenue",
                                               "Total_Ads_Revenue_001"}));
    bool biEvent = false;
    // Attribution may log other events as well, so the wanted one is searched for and the flag
    // proves that the loop found it.
    for (const auto& event : ads->attribution->Events()) {
        if (event.name == "bi_ad_revenue") {
            biEvent = true;
            EXPECT_EQ(event.values.Find("af_param_1")->second, "0.012");
            EXPECT_EQ(event.values.Find("af_param_2")->second, "REWARDED");
        }
    }
    EXPECT_TRUE(biEvent);
}

TEST_F(RevenueReporterTest, SmallRevenuesAddUpInSinglePrecisionUntilTheyReachOneCent) {
    auto ads = Boot();
    MaxRevenueReporter::Initialize();
    // The running total goes 0.004, 0.008, 0.012. The first two stay under 0.01 and send nothing;
    // the third crosses it and sends one event with the whole sum.
    for (int i = 0; i < 3; ++i) {
        MaxRevenueReporter::Capture("u", Info(0.004), nullptr);
        // Waits for the cache to empty in each round, so the count below includes this round's
        // revenue.
        ASSERT_TRUE(ads->StepUntil([] { return MaxRevenueReporter::PendingEvents().empty(); }));
        std::size_t totals = 0;
        for (const auto& event : ads->appServices->Events()) {
            totals += event.name == "Total_Ads_Revenue_001";
        }
        EXPECT_EQ(totals, i < 2 ? 0u : 1u) << "after revenue " << i + 1;
    }
    for (const auto& event : ads->appServices->Events()) {
        if (event.name == "Total_Ads_Revenue_001") {
            // The sum is built from rounded float steps, so it is narrowed to float and compared
            // with a tolerance instead of exactly.
            EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(event.parameters[0].second)),
                            0.012f);
        }
    }
    // The total starts again from zero after it is sent. The default of -1 tells a stored zero
    // from a missing key.
    EXPECT_EQ(ads->world->Prefs().GetFloat("TaichiTroasCache", -1), 0.0f);
}

TEST_F(RevenueReporterTest, AnEventCapturedBeforeStartUpIsNeitherStoredNorReported) {
    sdktest::SdkWorld world({.dataDir = folder.Path()});
    bool ran = false;
    // Initialize has not been called, so the event is dropped together with its continuation. A
    // caller cannot count on the continuation before start-up.
    MaxRevenueReporter::Capture("u", Info(), [&] { ran = true; });
    world.Run(0.1);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(fs::exists(CacheFile()));
    EXPECT_TRUE(MaxRevenueReporter::PendingEvents().empty());
}

TEST_F(RevenueReporterTest, AnImmediateSendAnswered500IsQueuedDurablyByTheDrain) {
    auto ads = Boot();
    // Every send is answered at once with a failure, set before Initialize so that the first send
    // already meets it.
    ads->attribution->SetAnswer(standins::AttributionStandin::Answer::AtOnce, 500);
    MaxRevenueReporter::Initialize();
    MaxRevenueReporter::Capture("u", Info(), nullptr);
    ads->Step(1);
    // The failed answer does not hold the event in the cache: it still empties, because the drain
    // hands the event over to the queue.
    ASSERT_TRUE(ads->StepUntil([] { return MaxRevenueReporter::PendingEvents().empty(); }));
    std::size_t sends = 0;
    for (const auto& event : ads->attribution->Events()) {
        sends += event.name == "bi_ad_revenue";
    }
    EXPECT_GE(sends, 2u) << "the immediate send, then the queued one";
}

// A crash after a paid impression: the next start finishes what the first could not.
TEST_F(RevenueReporterTest, AfterARestartReloadedEventsFinishWithoutTheirContinuation) {
    {
        // Lives in its own scope, so this world is gone before the next one opens the same folder.
        auto ads = Boot();
        ads->attribution->SetRefuseAdRevenue(true);
        // With both destinations refusing, the event cannot finish and has to stay in the cache.
        ads->appServices->SetRefuseEvents(true);
        MaxRevenueReporter::Initialize();
        // A function cannot be written to the JSON file, so after the restart the event must
        // finish without this continuation.
        MaxRevenueReporter::Capture("u", Info(), [] {});
        ads->Step(5);
        ASSERT_EQ(MaxRevenueReporter::PendingEvents().size(), 1u);
        // Local processing is marked as done even though no destination has accepted the event.
        EXPECT_TRUE(MaxRevenueReporter::PendingEvents()[0].localStateProcessed);
    }
    // The start-up loads the cache and the first frames finish the event.
    auto ads = Boot();
    ASSERT_TRUE(ads->StepUntil([] { return MaxRevenueReporter::PendingEvents().empty(); }));
    // The second world has a fresh attribution log, so this one entry was sent after the restart.
    EXPECT_EQ(ads->attribution->AdRevenues().size(), 1u);
    EXPECT_EQ(Read(CacheFile()), "{\"events\":[]}");
}

TEST_F(RevenueReporterTest, TheNewestWholeFileWinsAtLoad) {
    // An empty temporary or backup text means that the file is not written. The cache file is
    // written for every row.
    struct Row {
        const char* name;
        std::string cache;
        std::string temporary;
        std::string backup;
        bool tied;             // all files carry one time, as on a coarse file clock
        std::string expected;  // the id loaded, or "" for none
    };
    // The first 20 characters are {"events":[{"id":"ne, which stops inside the id and cannot be
    // parsed. A newer file in this state must lose to an older whole one.
    const std::string cut = CacheWith("new").substr(0, 20);
    const std::vector<Row> rows{
        {"a temporary file written whole but not moved", CacheWith("old"), CacheWith("new"), "",
         false, "new"},
        {"a temporary file cut short", CacheWith("old"), cut, "", false, "old"},
        {"nothing readable", "{", "", "", false, ""},
        {"tied: a whole temporary file before the cache", CacheWith("old"), CacheWith("new"),
         CacheWith("older"), true, "new"},
        {"tied: the cache before the backup", CacheWith("old"), cut, CacheWith("older"), true,
         "old"},
        {"tied: the backup when nothing else reads", "{", cut, CacheWith("older"), true, "older"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for each row keeps one row's files from being loaded in the next.
        testsupport::TempDir dir;
        const fs::path cache = dir.Path() / "Veltra.MaxRevenueCache.json";
        const fs::path temporary = cache.string() + ".tmp";
        const fs::path backup = cache.string() + ".bak";
        Write(cache, row.cache);
        if (!row.backup.empty()) {
            Write(backup, row.backup);
        }
        if (!row.temporary.empty()) {
            Write(temporary, row.temporary);
        }
        // Read once and reused, so the tied files carry exactly the same time and the choice rests
        // on the kind of file alone.
        const auto now = fs::file_time_type::clock::now();
        if (row.tied) {
            for (const fs::path& file : {cache, temporary, backup}) {
                // Setting the time of a missing file would throw, and some rows leave files out.
                if (fs::exists(file)) {
                    fs::last_write_time(file, now);
                }
            }
        } else {
            // The temporary file strictly newer than the cache file.
            fs::last_write_time(cache, now - std::chrono::hours(1));
        }
        // The start-up loads the cache; the first frames hand the loaded event on.
        adstest::AdsWorld ads({.mediation = false, .dataDir = dir.Path()});
        const auto logged = ads.attribution->AdRevenues();
        if (row.expected.empty()) {
            EXPECT_TRUE(logged.empty());
        } else {
            ASSERT_EQ(logged.size(), 1u);
            // The event id travels with the attribution call, which shows from outside which file
            // was loaded.
            EXPECT_EQ(logged[0].additional.Find("vlt_revenue_event_id")->second, row.expected);
        }
    }
}

TEST(RevenueReporterThreads, CapturesFromManyThreadsAreEachKeptOnce) {
    adstest::AdsWorld ads({.mediation = false});
    MaxRevenueReporter::Initialize();
    // Set before the threads start, so no event can finish and leave the list while the captures
    // are being counted.
    ads.attribution->SetRefuseAdRevenue(true);
    std::vector<std::thread> threads;
    threads.reserve(4);
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([] {
            for (int j = 0; j < 5; ++j) {
                MaxRevenueReporter::Capture("u", Info(), nullptr);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Four threads with five captures each give 20. Fewer would mean that one thread overwrote
    // another's event, more that an event was stored twice.
    EXPECT_EQ(MaxRevenueReporter::PendingEvents().size(), 20u);
    ads.Step(1);
    // Stuck at the head: eight a frame are worked, none finishes while attribution refuses.
    EXPECT_EQ(MaxRevenueReporter::PendingEvents().size(), 20u);
    ads.attribution->SetRefuseAdRevenue(false);
    // Once attribution accepts again, 20 events at eight a frame need at least three frames: 8, 8
    // and 4.
    ASSERT_TRUE(ads.StepUntil([] { return MaxRevenueReporter::PendingEvents().empty(); }));
}

}  // namespace
