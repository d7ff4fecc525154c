/*
 * Turns gesture database text into template strokes and back, and those strokes into the clouds
 * the recognizer compares. Both loaders fetch their text first and hand it to Parse, so the two
 * report table errors alike. SaveFile writes what ToText builds, and BuildTrainingSet drops
 * strokes that HasExtent rejects.
 */
#include "game/minigame/gesture/gesture_database.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "base/table_loader.h"
#include "engine/resources/assets.h"

namespace Tolvo {

base::Expected<GestureDatabase, std::string> GestureDatabase::Parse(std::string_view fileName,
                                                                    std::string_view text) {
    auto loaded = base::LoadRecord<GestureDatabase>(fileName, text);
    if (!loaded) {
        return base::Unexpected(loaded.error().ToString());
    }
    return std::move(*loaded);
}

base::Expected<GestureDatabase, std::string> GestureDatabase::LoadAsset() {
    const auto text = engine::ReadAsset(kAssetPath);
    if (!text) {
        return base::Unexpected(std::string(kAssetPath) + ": missing");
    }
    return Parse(kAssetPath, *text);
}

base::Expected<GestureDatabase, std::string> GestureDatabase::LoadFile(
    const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return base::Unexpected(path.string() + ": cannot be read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(path.string(), text.str());
}

// One template a line, so a recorded stroke shows as one line in a diff.
std::string GestureDatabase::ToText() const {
    std::string text = "{\"gestures\": [";
    for (std::size_t i = 0; i < gestures.size(); ++i) {
        text += i == 0 ? "\n  " : ",\n  ";
        text += base::DumpJson(base::ToJson(gestures[i]));
    }
    // An empty list closes on the same line, giving {"gestures": []}.
    text += gestures.empty() ? "]}\n" : "\n]}\n";
    return text;
}

std::string GestureDatabase::SaveFile(const std::filesystem::path& path) const {
    auto temporary = path;
    // The suffix goes after the full name, so a.json is first written as a.json.part in the same
    // directory.
    temporary += ".part";
    {
        // The inner scope closes the stream before the rename, which Windows refuses for a file
        // that is still open.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return temporary.string() + ": cannot be written";
        }
        out << ToText();
        // Flushing here brings buffered write errors to light before the check; a failure left to
        // the destructor would pass in silence.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return temporary.string() + ": write failed";
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return path.string() + ": " + error.message();
    }
    return {};
}

bool HasExtent(std::span<const base::Vec2> points) {
    // Points are compared with the first one. An empty stroke or a single point falls through to
    // false.
    for (const base::Vec2& p : points) {
        if (p != points.front()) {
            return true;
        }
    }
    return false;
}

GestureRecognition::Gesture MakeCandidate(std::span<const base::Vec2> points, std::string name) {
    std::vector<GestureRecognition::Point> cloud;
    cloud.reserve(points.size());
    for (const base::Vec2& p : points) {
        cloud.emplace_back(p.x, p.y, 0);
    }
    return {cloud, std::move(name)};
}

std::vector<GestureRecognition::Gesture> BuildTrainingSet(const GestureDatabase& database) {
    std::vector<GestureRecognition::Gesture> set;
    set.reserve(database.gestures.size());
    for (const GestureEntry& entry : database.gestures) {
        // Skipped entries shift the later ones, so an index into this set need not match the index
        // in the database.
        if (HasExtent(entry.points)) {
            set.push_back(MakeCandidate(entry.points, entry.name));
        }
    }
    return set;
}

}  // namespace Tolvo
