/*
 * Checks how the property pack keeps a separate list of pairs for each value type, which pair a
 * typed lookup picks, and what it leaves in the out value on a miss.
 */
#include "game/platform/data_event_property_pack.h"

#include <gtest/gtest.h>

namespace {

using Tolvo::DataEventPropertyPack;

TEST(DataEventPropertyPack, ALookupAnswersTheFirstPairOfItsKey) {
    DataEventPropertyPack pack;
    pack.AddInt("level", 3).AddInt("level", 4).AddString("", "blank").AddBool("won", true);
    int level = 0;
    EXPECT_TRUE(pack.TryGetInt("level", level));
    EXPECT_EQ(level, 3);
    // The second pair is stored too; the lookup merely stops at the first.
    EXPECT_EQ(pack.IntProps->size(), 2u);
    EXPECT_FALSE(pack.TryGetInt("Level", level));  // case-sensitive
    EXPECT_EQ(level, 0);
    // An empty key never matches, even a pair stored under it.
    std::optional<std::string> text = "stale";
    EXPECT_FALSE(pack.TryGetString("", text));
    EXPECT_FALSE(text);
}

TEST(DataEventPropertyPack, ALookupOnATypeNeverAddedMakesNoList) {
    DataEventPropertyPack pack;
    pack.AddString("share_senario", "DailyShare");
    double value = 1;
    EXPECT_FALSE(pack.TryGetDouble("share_senario", value));
    EXPECT_EQ(value, 0);
    // A null list means no pair of that type was added.
    EXPECT_FALSE(pack.DoubleProps);
    EXPECT_FALSE(pack.LongProps);
    EXPECT_TRUE(pack.StringProps);
}

}  // namespace
