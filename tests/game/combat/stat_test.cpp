/*
 * Checks how a single stat turns its base value and modifiers into a result, and how a collection
 * keeps stats by id. Modifiers go in with a source, the value is worked out when read, and a
 * listener hears of changes rather than reads. The same source later serves to take modifiers out
 * again. Collections are filled by cloning, so the later tests change one side and then look at
 * the other to show that nothing is shared.
 */
#include "game/combat/stat/stat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "support/log_capture.h"

namespace {

using Tolvo::Stat;
using Tolvo::StatCollection;
using Tolvo::StatID;
using Tolvo::StatModifier;
using Tolvo::StatModType;

// The expected 45 is (10 + 5) * (1 + 0.5) * 2, whichever of the six orders the modifiers arrive
// in.
TEST(Stat, CombinesFlatsProportionsAndProductsInAnyOrder) {
    std::array<StatModifier, 3> modifiers{StatModifier(5, StatModType::Flat, "a"),
                                          StatModifier(0.5, StatModType::ProportionAdd, "b"),
                                          StatModifier(2, StatModType::TotalMultiplication, "c")};
    // next_permutation stops once it wraps round to sorted order, so starting sorted by the same
    // comparison is what makes the loop reach all six orders.
    std::sort(modifiers.begin(), modifiers.end(),
              [](const auto& x, const auto& y) { return x.type < y.type; });
    do {
        Stat stat(StatID::Attack, 10);
        for (const auto& modifier : modifiers) {
            stat.AddModifier(modifier);
        }
        EXPECT_EQ(stat.Value(), 45);
    } while (std::next_permutation(modifiers.begin(), modifiers.end(),
                                   [](const auto& x, const auto& y) { return x.type < y.type; }));

    // Proportions that cancel exactly leave base + flats times the product.
    Stat cancelled(StatID::Attack, 10);
    // The proportions are summed before they scale: 1 + 0.25 - 0.25 is 1, so the result is 10 * 1
    // * 3 = 30. Multiplying them one after another would give 28.125.
    cancelled.AddModifier(0.25, StatModType::ProportionAdd, "a");
    cancelled.AddModifier(-0.25, StatModType::ProportionAdd, "a");
    cancelled.AddModifier(3, StatModType::TotalMultiplication, "a");
    EXPECT_EQ(cancelled.Value(), 30);
}

TEST(Stat, NotifiesOncePerChangeAndNeverOnARead) {
    Stat stat(StatID::Luck, 10);
    int notified = 0;
    auto connection = stat.SubscribeValueChange([&](Stat& changed) {
        EXPECT_EQ(&changed, &stat);
        ++notified;
    });
    EXPECT_EQ(stat.Value(), 10);
    stat.SetBaseValue(10);  // unchanged: nothing
    EXPECT_EQ(notified, 0);
    // The read above left the value clean, and setting an equal base must not mark it dirty again.
    EXPECT_FALSE(stat.IsDirty());

    const Tolvo::StatSource item("item");
    stat.AddModifier(1, StatModType::Flat, item);
    stat.AddModifier(2, StatModType::Flat, "other");
    stat.AddModifier(3, StatModType::Flat, item);
    EXPECT_EQ(notified, 3);
    EXPECT_EQ(stat.Value(), 16);
    EXPECT_EQ(notified, 3);

    // The two modifiers from this source, +1 and +3, go and the one from "other" stays, so the
    // value falls from 16 to 12.
    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(item));  // two removals, two notices
    EXPECT_EQ(notified, 5);
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(item));
    EXPECT_EQ(notified, 5);
    EXPECT_EQ(stat.Value(), 12);

    // One modifier is left here, so the first clear brings the count from 5 to 6.
    stat.ClearAllModifiers();
    stat.ClearAllModifiers();  // empty: nothing
    EXPECT_EQ(notified, 6);
    stat.UnsubscribeValueChange(connection);
    stat.SetDirty();
    EXPECT_EQ(notified, 6);
}

TEST(Stat, SourcesCompareByIdentityAndClonesCopyTheModifiers) {
    // Both ints hold 0, so only their addresses tell the sources apart. Comparing by content would
    // remove the 5 and the 7 together.
    int first = 0;
    int second = 0;
    Stat prototype(StatID::Attack, 1);
    prototype.AddModifier(5, StatModType::Flat, &first);
    prototype.AddModifier(7, StatModType::Flat, &second);
    prototype.AddModifier(9, StatModType::Flat, std::string("GM"));
    int listened = 0;
    auto connection = prototype.SubscribeValueChange([&](Stat&) { ++listened; });

    auto clone = Stat::Clone(prototype);
    EXPECT_TRUE(clone->IsDirty());
    EXPECT_TRUE(clone->RemoveAllModifiersFromSource(&first));
    EXPECT_TRUE(clone->RemoveAllModifiersFromSource("GM"));  // a tag is its text
    // Base 1 plus the remaining 7. The prototype still has all three: 1 + 5 + 7 + 9 = 22.
    EXPECT_EQ(clone->Value(), 8);
    EXPECT_EQ(prototype.StatModifiers().size(), 3u);
    EXPECT_EQ(prototype.Value(), 22);
    EXPECT_EQ(listened, 0);  // listeners stay with the prototype
}

TEST(Stat, FormatsItsValueAndDebugText) {
    Stat stat(StatID::Luck, 2.5);
    // A tie rounds away from zero here, whereas printf-style rounding to even would give "2".
    EXPECT_EQ(stat.GetFullNumberString(0), "3");
    EXPECT_EQ(stat.GetFullNumberString(2), "2.50");
    stat.AddModifier(2, StatModType::TotalMultiplication, Tolvo::StatSource{});
    stat.AddModifier(1, StatModType::Flat, "Talent");
    // Modifiers are listed in the order added, though the flat one counts first: (2.5 + 1) * 2 =
    // 7. An empty source prints no source suffix.
    EXPECT_EQ(stat.Log(),
              "--- ID: Luck\nBase Value: 2.5\nFinal Value: 7\nModifier Count: 2\n"
              "--- Modifiers ---\n  [0] x2\n  [1] +1 (Source: Talent)");
    const Stat owner(StatID::Luck, 0);
    stat.AddModifier(3, StatModType::Flat, &owner);
    EXPECT_NE(stat.Log().find("  [2] +3 (Source: Stat)"), std::string::npos)
        << "an object source reads as its class";
}

TEST(StatCollection, ToleratesMissingIdsAndCopiesClones) {
    testsupport::LogCapture log;
    StatCollection collection;
    EXPECT_EQ(collection.GetStatValue(StatID::Luck), 0);
    EXPECT_EQ(collection.GetStatBaseValue(StatID::Luck), 0);
    EXPECT_FALSE(collection.RemoveStatModifiersFromSource(StatID::Luck, "a"));
    collection.AddModifier(StatID::Luck, 1, StatModType::Flat, "a");
    collection.SetStatBaseValue(StatID::Luck, 1);
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Stat Luck not found, cannot add modifier"));
    EXPECT_TRUE(
        log.Contains(base::LogLevel::Warning, "Stat Luck not found, cannot set base value"));

    auto config = std::make_shared<Tolvo::StatList>();
    config->push_back(std::make_shared<Stat>(StatID::Attack, 1));
    config->push_back(nullptr);
    config->push_back(std::make_shared<Stat>(StatID::Heart, 4));
    // A second Attack replaces the first but keeps its position, so the count is 2 and Attack
    // still comes before Heart.
    config->push_back(std::make_shared<Stat>(StatID::Attack, 9));
    collection.CopyFrom(config.get());
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Found null stat in config list, skipping"));
    EXPECT_EQ(collection.Count(), 2u);
    EXPECT_EQ(collection.StatTypes(), (std::vector<StatID>{StatID::Attack, StatID::Heart}));
    EXPECT_EQ(collection.GetStatValue(StatID::Attack), 9);  // the later entry holds

    // The table's stats are never touched through the collection.
    collection.AddModifier(StatID::Heart, 1, StatModType::Flat, "a");
    // Index 2 is Heart, because the null entry still takes up index 1 in the list.
    EXPECT_EQ((*config)[2]->StatModifiers().size(), 0u);

    // Replacing a stat keeps its place; removing a source walks every stat.
    collection.AddStat(std::make_shared<Stat>(StatID::Attack, 3));
    collection.AddModifier(StatID::Attack, 1, StatModType::Flat, "a");
    EXPECT_EQ(collection.StatTypes().front(), StatID::Attack);
    collection.RemoveGlobalModifiersFromSource("a");
    EXPECT_EQ(collection.GetStatValue(StatID::Attack), 3);
    EXPECT_EQ(collection.GetStatValue(StatID::Heart), 4);

    StatCollection copy;
    // CopyFrom takes either a list or a collection, so the cast says which kind of null pointer is
    // meant.
    copy.CopyFrom(static_cast<const StatCollection*>(nullptr));
    EXPECT_TRUE(log.Contains(base::LogLevel::Warning, "Source AttributeGroup is null"));
    copy.CopyFrom(&collection);
    EXPECT_NE(copy.GetStat(StatID::Attack), collection.GetStat(StatID::Attack));
    EXPECT_EQ(copy.GetStatValue(StatID::Heart), 4);
    EXPECT_TRUE(copy.RemoveStat(StatID::Heart));
    EXPECT_FALSE(copy.HasStat(StatID::Heart));
    EXPECT_TRUE(collection.HasStat(StatID::Heart));
}

}  // namespace
