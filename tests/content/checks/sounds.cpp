// The sounds: every entry of the sound table plays clips that decode, the default music is
// one of its entries, each sound a template or the code plays is there, and no two sound alike.

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "engine/resources/assets.h"

namespace content {

using namespace Tolvo;

void CheckSounds(Checker& check) {
    const Content& c = check.Data();
    auto clips = [&](const char* list, const std::vector<SFXClipEntry>& entries) {
        std::set<std::string> names;
        for (const auto& entry : entries) {
            const std::string where = fmt::format("SFXAssetTable.json {} '{}'", list, entry.name);
            if (!names.insert(entry.name).second) {
                check.Fail("{}: named twice", where);
            }
            if (entry.clips.empty()) {
                check.Fail("{}: has no clip", where);
            }
            for (const auto& clip : entry.clips) {
                if (!c.decodedClips.contains(clip)) {
                    check.Fail("{}: the clip '{}' is missing or cannot be decoded", where, clip);
                }
            }
        }
    };
    clips("clips", c.sounds.clips);
    clips("bgms", c.sounds.bgms);
    if (std::none_of(c.sounds.bgms.begin(), c.sounds.bgms.end(), [&](const auto& entry) {
            return entry.name == c.sounds.defaultLooperMusic;
        })) {
        check.Fail("SFXAssetTable.json: the default music '{}' is no music entry",
                   c.sounds.defaultLooperMusic);
    }
    for (const auto& use : c.soundUses) {
        if (!check.HasSound(use.name)) {
            check.Fail("{}: plays the sound '{}', which the sound table lacks", use.where,
                       use.name);
        }
    }
}

// Every named sound is heard as itself: no two entries play the same clips, and no two
// clips are the same recording under two names.
void CheckDistinctSounds(Checker& check) {
    const Content& c = check.Data();
    std::map<std::vector<std::string>, std::string> byClips;
    std::map<std::size_t, std::string> byRecording;
    std::set<std::string> heard;
    for (const auto* list : {&c.sounds.clips, &c.sounds.bgms}) {
        for (const auto& entry : *list) {
            const auto [other, fresh] = byClips.emplace(entry.clips, entry.name);
            if (!fresh && !entry.clips.empty()) {
                check.Fail("SFXAssetTable.json '{}': plays the same clips as '{}'", entry.name,
                           other->second);
            }
            for (const auto& clip : entry.clips) {
                if (!heard.insert(clip).second) {
                    continue;
                }
                const auto bytes = engine::ReadAsset("audio/" + clip + ".wav");
                if (!bytes) {
                    continue;  // a clip that is missing or not a WAV is reported above
                }
                const auto [same, first] =
                    byRecording.emplace(std::hash<std::string>{}(*bytes), clip);
                if (!first) {
                    check.Fail(
                        "SFXAssetTable.json '{}': the clip '{}' is the same recording as '{}'",
                        entry.name, clip, same->second);
                }
            }
        }
    }
}

}  // namespace content
