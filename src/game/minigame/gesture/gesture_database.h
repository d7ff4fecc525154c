#pragma once
// The recorded template strokes of the gesture parry game. An entry is one template; several
// entries may share a name, each a further template of that gesture. The gestures the game can
// spawn are the names found here. Points are in the drawing board's local coordinates, y up, in
// drawing order.

#include <boost/describe.hpp>

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/expected.h"
#include "base/math.h"
#include "game/minigame/gesture/gesture_recognizer.h"

namespace Tolvo {

struct GestureEntry {
    std::string name;
    std::vector<base::Vec2> points;
};
BOOST_DESCRIBE_STRUCT(GestureEntry, (), (name, points))

struct GestureDatabase {
    std::vector<GestureEntry> gestures;

    // The asset the game ships with.
    static constexpr std::string_view kAssetPath = "tables/GestureDatabase.json";

    // The shipped database; an error names the file and the field.
    static base::Expected<GestureDatabase, std::string> LoadAsset();
    static base::Expected<GestureDatabase, std::string> Parse(std::string_view fileName,
                                                              std::string_view text);
    static base::Expected<GestureDatabase, std::string> LoadFile(const std::filesystem::path& path);
    // Writes the whole database beside the file and moves it into place, so a failed write leaves
    // the previous file whole. Answers the error text, empty on success.
    std::string SaveFile(const std::filesystem::path& path) const;
    std::string ToText() const;
};
BOOST_DESCRIBE_STRUCT(GestureDatabase, (), (gestures))

// Whether a stroke spans some distance: at least two distinct points. A stroke without extent
// cannot be normalised and would spoil every comparison made with it.
bool HasExtent(std::span<const base::Vec2> points);

// The recognizer's templates, one per entry that has extent, in database order, every point on
// stroke 0.
std::vector<GestureRecognition::Gesture> BuildTrainingSet(const GestureDatabase& database);

// A drawn stroke as a nameless candidate on stroke 0.
GestureRecognition::Gesture MakeCandidate(std::span<const base::Vec2> points,
                                          std::string name = {});

}  // namespace Tolvo
