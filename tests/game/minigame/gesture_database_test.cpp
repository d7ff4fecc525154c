/*
 * Checks gesture templates from their stored form to their use in recognition. BuildTrainingSet
 * turns entries into a set and ClassifyRanks ranks a stroke against it, first with made-up shapes
 * and at the end with the shipped asset. The middle test saves and loads in its own temporary
 * folder.
 */
#include "game/minigame/gesture/gesture_database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/temp_dir.h"

namespace {

using namespace Tolvo;
using GestureRecognition::PointCloudRecognizer;

GestureEntry Entry(std::string name, std::vector<base::Vec2> points) {
    return {std::move(name), std::move(points)};
}

TEST(GestureDatabaseTest, TrainingSetSkipsEntriesWithoutExtent) {
    GestureDatabase database;
    database.gestures = {
        Entry("line", {{0, 0}, {100, 0}, {200, 0}}),   Entry("dot", {{50, 50}}),
        Entry("tap", {{7, 7}, {7, 7}, {7, 7}}),        Entry("empty", {}),
        Entry("vee", {{0, 100}, {50, 0}, {100, 100}}),
    };
    // The dot, the tap and the empty entry span no distance, so five entries leave two, in their
    // old order.
    const auto set = BuildTrainingSet(database);
    ASSERT_EQ(set.size(), 2u);
    EXPECT_EQ(set[0].Name, "line");
    EXPECT_EQ(set[1].Name, "vee");
    // A tap on the board matches nothing rather than spoiling the match of a real stroke.
    const auto ranks =
        PointCloudRecognizer::ClassifyRanks(MakeCandidate(database.gestures[4].points), set);
    // One rank for each class, best first. The candidate has the stored vee's own points, hence
    // the full score of 1.
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].GestureClass, "vee");
    EXPECT_FLOAT_EQ(ranks[0].Score, 1.0f);
}

TEST(GestureDatabaseTest, SavedFileReadsBackAndAFailedSaveKeepsTheOldOne) {
    testsupport::TempDir dir;
    const auto file = dir.Path() / "GestureDatabase.json";
    GestureDatabase database;
    // Both entries share a name and must stay separate, as a shape may have several templates. The
    // fractions are exact in binary, so a point can be compared for equality after the round trip.
    database.gestures = {Entry("line", {{0.5f, 1}, {120.25f, -3}}),
                         Entry("line", {{1, 2}, {3, 4}})};
    ASSERT_EQ(database.SaveFile(file), "");
    auto loaded = GestureDatabase::LoadFile(file);
    ASSERT_TRUE(loaded) << loaded.error();
    ASSERT_EQ(loaded->gestures.size(), 2u);
    EXPECT_EQ(loaded->gestures[0].points[1], (base::Vec2{120.25f, -3}));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "GestureDatabase.json.part"));

    // The target is a folder now: the save fails, says so and leaves nothing half written.
    const auto blocked = dir.Path() / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    EXPECT_NE(database.SaveFile(blocked), "");
    EXPECT_TRUE(std::filesystem::is_directory(blocked / "inside"));

    EXPECT_FALSE(GestureDatabase::LoadFile(dir.Path() / "missing.json"));
    // The misspelled key leaves the entry without a name, which must fail the parse.
    EXPECT_FALSE(GestureDatabase::Parse("bad.json", R"({"gestures": [{"nmae": "x"}]})"));
}

// The shipped templates: a handful of shapes, as many templates each, every template recognised
// as its own shape by the others and never confused with another shape at the match threshold.
TEST(GestureDatabaseTest, ShippedTemplatesAreBalancedAndDistinct) {
    auto database = GestureDatabase::LoadAsset();
    ASSERT_TRUE(database) << database.error();
    std::map<std::string, int> counts;
    for (const auto& entry : database->gestures) {
        EXPECT_TRUE(HasExtent(entry.points)) << entry.name;
        ++counts[entry.name];
    }
    ASSERT_GE(counts.size(), 5u);
    ASSERT_LE(counts.size(), 6u);
    for (const auto& [name, count] : counts) {
        EXPECT_EQ(count, counts.begin()->second) << name;
    }
    constexpr float kThreshold = 0.8f;
    const auto set = BuildTrainingSet(*database);
    for (std::size_t i = 0; i < set.size(); ++i) {
        // The template under test is taken out of a copy of the set; left in, it would match
        // itself and say nothing about the others.
        std::vector<GestureRecognition::Gesture> others = set;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(i));
        const auto ranks = PointCloudRecognizer::ClassifyRanks(set[i], others);
        ASSERT_GE(ranks.size(), 2u);
        EXPECT_EQ(ranks[0].GestureClass, set[i].Name) << "template " << i;
        EXPECT_GE(ranks[0].Score, kThreshold) << "template " << i;
        // Ranks are per shape, so the second is the nearest wrong one. A score of exactly 0.8
        // passes for the right shape but fails here.
        EXPECT_LT(ranks[1].Score, kThreshold)
            << "template " << i << " (" << set[i].Name << ") against " << ranks[1].GestureClass;
    }
}

}  // namespace
