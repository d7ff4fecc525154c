#pragma once
// The content check: every design table, text, sound, effect and template as the game's own
// loaders read them, against what the code needs of them. Each problem is one line that names the
// file, the row and the field, so a designer can go straight to it.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/audio/sfx_asset_table.h"
#include "game/effects/vfx_asset_table.h"
#include "game/minigame/gesture/gesture_database.h"
#include "game/platform/platform_build_profile.h"
#include "game/progression/guide/guide_table.h"
#include "game/ui/localization/localization_profile.h"
#include "game/ui/subui/sub_ui.h"

namespace Tolvo {
class TableManager;
}

namespace content {

// Everything the check reads, loaded once and then free to be changed by a test.
struct Content {
    const Tolvo::TableManager* tables = nullptr;
    Tolvo::GuideTable guide;
    Tolvo::SFXAssetTable sounds;
    Tolvo::VFXTableFile effects;
    Tolvo::SubUITable subUIs;
    Tolvo::LocalizationSystem::LocalizationProfile texts;
    // The key file under assets/text that writes each text key.
    std::map<std::string, std::string> textFiles;
    Tolvo::GestureDatabase gestures;
    std::vector<Tolvo::BuildProfileRef> profiles;
    // Sound and effect names that templates and code ask for, each with where it was named.
    struct NamedUse {
        std::string name;
        std::string where;
    };
    std::vector<NamedUse> soundUses;
    std::vector<NamedUse> effectUses;
    // Picture paths and static label keys written into templates, each with its template.
    std::vector<NamedUse> templatePictures;
    std::vector<NamedUse> templateTexts;
    // Radii that templates give a plain Rectangle rather than a RoundRect, each with its line.
    std::vector<NamedUse> roundedRectangles;
    // Text keys and picture paths written as literals in the game's code.
    std::vector<NamedUse> codeTexts;
    std::vector<NamedUse> codePictures;
    // The names under which the code registers the views of sub-UIs, each with its line.
    std::vector<NamedUse> registeredViews;
    // The clips of the sound table that the audio loader found and decoded.
    std::set<std::string> decodedClips;
    // Problems met while loading (a table that would not load is the first fault to mend).
    std::vector<std::string> loadErrors;
};

// Loads the guide, sound, effect and text tables through their loaders and collects the names
// the compiled-in templates and the sources under sourceRoot use. The design tables come from
// the holder, which the caller creates in its scene.
Content LoadContent(const Tolvo::TableManager& tables, const std::string& sourceRoot);

// Every problem found, in a stable order; empty when the content is sound.
std::vector<std::string> CheckContent(const Content& content);

}  // namespace content
