/*
 * Follows platform gifts from a server answer into the pending list of the save and out again
 * through GetPendingPlatformGifts. CachePlatformGifts filters and merges on the way in, and
 * reading the list cleans it once more, which covers entries that were written to the save
 * directly. The fixture builds save, tables and game in one scene and counts OnEmailChange events
 * in a spy.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/save/save_manager.h"
#include "support/log_capture.h"

namespace {

using Tolvo::ServerGiftItem;

struct MailSpy {
    int raised = 0;
    void Hear(Tolvo::EventArg) { ++raised; }
};

struct Gifts : testing::Test {
    engine::testing::Driver driver;
    Tolvo::SaveManager* save = nullptr;
    Tolvo::Game* game = nullptr;
    MailSpy mail;
    void SetUp() override {
        auto& scene = driver.GetScene();
        save = &scene.CreateNode("save").AddComponent<Tolvo::SaveManager>();
        scene.CreateNode("tables").AddComponent<Tolvo::TableManager>();
        game = &scene.CreateNode("game").AddComponent<Tolvo::Game>();
        game->SetEnabled(false);  // its start hook is not under test
        save->Init();
        Tolvo::EventManager::StartListening(Tolvo::GameEvent::OnEmailChange, &mail, &MailSpy::Hear);
    }
    void TearDown() override {
        // The registration is made through a static call and holds the address of a fixture
        // member, so it has to be undone before the fixture is destroyed.
        Tolvo::EventManager::StopListening(Tolvo::GameEvent::OnEmailChange, &mail, &MailSpy::Hear);
    }
};

TEST_F(Gifts, EqualIdsAddUpUnknownAndInvalidOnesAreDroppedAndTheSaveIsWritten) {
    testsupport::LogCapture log;
    // Two lines of one id merge to 2 + 3 = 5. The other four are dropped, each for its own reason:
    // an id without a table row, an empty id, an absent entry and a count of zero.
    const std::vector<std::optional<ServerGiftItem>> answer = {ServerGiftItem{"gift_coin_small", 2},
                                                               ServerGiftItem{"gift_coin_small", 3},
                                                               ServerGiftItem{"no_such_gift", 1},
                                                               ServerGiftItem{"", 4},
                                                               std::nullopt,
                                                               ServerGiftItem{"gift_vip_token", 0}};
    game->CachePlatformGifts(&answer);
    const auto pending = game->GetPendingPlatformGifts();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(*pending[0].gift_id, "gift_coin_small");
    EXPECT_EQ(pending[0].num, 5);
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Warning, "Skip unresolved platform gift id: no_such_gift"));
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Skip invalid platform gift payload"));
    // One event covers the whole answer, not one per accepted line.
    EXPECT_EQ(mail.raised, 1);
    EXPECT_FALSE(save->IsDirty());  // forced out at once
}

TEST_F(Gifts, AStalePendingGiftDisappearsWhenTheListIsReadAndTheRestIsSorted) {
    // Pushing into the saved list bypasses the checks and the merging of CachePlatformGifts. The
    // read then turns four entries into two: the tokens add up to 1 + 2 = 3, the retired id is
    // removed, and the large coin gift comes first although it was pushed after a token.
    auto& gifts = *game->EnsurePlatformSave()->pending_gifts;
    gifts.push_back({std::string("gift_vip_token"), 1});
    gifts.push_back({std::string("retired_gift"), 2});
    gifts.push_back({std::string("gift_coin_large"), 1});
    gifts.push_back({std::string("gift_vip_token"), 2});
    testsupport::LogCapture log;
    const auto pending = game->GetPendingPlatformGifts();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(*pending[0].gift_id, "gift_coin_large");
    EXPECT_EQ(*pending[1].gift_id, "gift_vip_token");
    EXPECT_EQ(pending[1].num, 3);
    EXPECT_TRUE(log.Contains("Remove unresolved pending platform gift id: retired_gift"));
    // Removing the stale entry changes the record, so a mere read leaves the save marked for
    // writing.
    EXPECT_TRUE(save->IsDirty());
    // An empty answer changes nothing and announces nothing.
    const std::vector<std::optional<ServerGiftItem>> none;
    game->CachePlatformGifts(&none);
    game->CachePlatformGifts(nullptr);
    EXPECT_EQ(mail.raised, 0);
}

TEST_F(Gifts, ReadingMakesNoRecordAndARowWithoutARewardIsNoGift) {
    save->Data()->platform.reset();
    // The flag is sampled after the record is dropped, so the later comparison shows the effect of
    // the read alone.
    const bool dirty = save->IsDirty();
    EXPECT_TRUE(game->GetPendingPlatformGifts().empty());
    EXPECT_FALSE(save->Data()->platform.has_value());
    EXPECT_EQ(save->IsDirty(), dirty);

    // A row whose reward was left at its defaults names nothing to grant.
    auto& rows = Tolvo::TableManager::Instance()->table_reward.rewardMap;
    rows.push_back({"gift_unset", "", "gift_unset_name", {}});
    const Tolvo::ServerRewardConfig* config = nullptr;
    EXPECT_FALSE(game->TryGetValidPlatformGiftConfig("gift_unset", config));
    EXPECT_TRUE(game->TryGetValidPlatformGiftConfig("gift_coin_small", config));
    testsupport::LogCapture log;
    // The same row is refused on the way in too: a gift whose reward is unset is logged like an
    // unknown id, is not stored and raises no event.
    const std::vector<std::optional<ServerGiftItem>> answer = {ServerGiftItem{"gift_unset", 1}};
    game->CachePlatformGifts(&answer);
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Warning, "Skip unresolved platform gift id: gift_unset"));
    EXPECT_TRUE(game->GetPendingPlatformGifts().empty());
    EXPECT_EQ(mail.raised, 0);
}

}  // namespace
