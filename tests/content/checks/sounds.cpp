// The sounds: every entry of the sound table plays clips that decode, the default music is
// one of its entries, each sound a template or the code plays is there, and no two sound alike.

#include <algorithm>
#include <functional>
#include <iterator>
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

namespace {

// A clip is an entry's own when it bears the entry's name, alone or as a numbered take
// ("sfx_punch", "sfx_punch_2").
bool IsOwnClip(const std::string& entry, const std::string& clip) {
    if (clip == entry) {
        return true;
    }
    if (!clip.starts_with(entry + "_") || clip.size() == entry.size() + 1) {
        return false;
    }
    return std::all_of(clip.begin() + static_cast<std::ptrdiff_t>(entry.size()) + 1, clip.end(),
                       [](char ch) { return ch >= '0' && ch <= '9'; });
}

// The battle's and the interface's sounds keep their clips to themselves. One sound may borrow
// another's clip as a variation (the parry now and then rings like a sword swing), but only from
// the sound named like the clip, and only beside a clip of its own: else two named sounds overlap
// and a player hears one where the other was meant.
void CheckSharedClips(Checker& check) {
    std::map<std::string, std::vector<std::string>> users;
    std::set<std::string> withOwnClip;
    for (const auto& entry : check.Data().sounds.clips) {
        for (const auto& clip : std::set<std::string>(entry.clips.begin(), entry.clips.end())) {
            users[clip].push_back(entry.name);
            if (IsOwnClip(entry.name, clip)) {
                withOwnClip.insert(entry.name);
            }
        }
    }
    for (const auto& shared : users) {
        const std::string& clip = shared.first;
        const std::vector<std::string>& names = shared.second;
        std::vector<std::string> borrowers;
        std::copy_if(names.begin(), names.end(), std::back_inserter(borrowers),
                     [&](const auto& name) { return name != clip; });
        for (std::size_t i = 1; i < borrowers.size(); ++i) {
            check.Fail(
                "SFXAssetTable.json clips '{}': the clip '{}' is a clip of '{}' too, and only the "
                "sound '{}' may lend it",
                borrowers[i], clip, borrowers[0], clip);
        }
        if (borrowers.size() == 1 && names.size() > 1 && !withOwnClip.contains(borrowers[0])) {
            check.Fail(
                "SFXAssetTable.json clips '{}': borrows the clip '{}' without a clip of its own",
                borrowers[0], clip);
        }
    }
}

}  // namespace

// Every named sound is heard as itself: no two entries play the same clips or share a clip
// beyond a variation, and no two clips are the same recording under two names.
void CheckDistinctSounds(Checker& check) {
    CheckSharedClips(check);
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
