// The talents a hero draws and the skins it wears.

#include <map>
#include <string>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

// Problems go to the checker rather than ending the run, so a later talent is still looked at
// after an earlier one has failed. The same `where` text heads each line about a talent, which is
// how a report leads back to its row.
void CheckTalents(Checker& check) {
    const TalentTable& talents = check.Tables().table_talent;
    // A talent is told apart by its picture: the card's colour tells the rarity.
    std::map<std::string, int> talentIcons;
    for (const auto& talent : talents.talentPool) {
        const int id = static_cast<int>(talent.id);
        const std::string where = fmt::format("TalentTable.json talent {}", id);
        check.Key(where, "name", talent.name);
        check.Key(where, "desc", talent.desc);
        check.Key(where, "story", talent.story);
        check.Picture(where, "icon", talent.icon);
        // The first talent to bring a picture keeps it: if talents 1, 2 and 3 share one icon, both
        // 2 and 3 are reported against 1. A blank icon enters the map too, so the test below keeps
        // blank rows from being called alike.
        const auto [owner, fresh] = talentIcons.emplace(talent.icon, id);
        if (!fresh && !talent.icon.empty()) {
            check.Fail("{}: icon '{}' looks like talent {}", where, talent.icon, owner->second);
        }
    }
    for (const auto& rarity : talents.rarityMetas) {
        check.Picture(fmt::format("TalentTable.json rarity {}", static_cast<int>(rarity.rarity)),
                      "icon", rarity.icon);
    }
}

void CheckSkins(Checker& check) {
    const TableManager& t = check.Tables();
    for (const auto& skin : t.table_skin.skins) {
        const std::string where = fmt::format("SkinTable.json skin {}", static_cast<int>(skin.id));
        check.Key(where, "name", skin.name);
        check.Key(where, "desc", skin.desc);
        // A skin may lack an asset, so the pointer is tested before it is followed.
        if (skin.asset && !skin.asset->portraitTemplate.empty()) {
            check.Template(where, "asset.portraitTemplate", skin.asset->portraitTemplate);
        }
        check.Line(where + " unlockCost", skin.unlockCost, true);
        // Both ends count as levels: with a maxLevel of 24, 1 and 24 pass while 0 and 25 fail.
        if (skin.unlockType == SkinUnlockType::LevelReached &&
            (skin.reqLevel < 1 || skin.reqLevel > t.table_level.maxLevel)) {
            check.Fail("{}: reqLevel {} is no level of the run (1..{}), so the skin never opens",
                       where, skin.reqLevel, t.table_level.maxLevel);
        }
        for (const auto& effect : skin.effects) {
            check.Key(where, "effects.description", effect.description);
            check.RelicEffect(where, "effects.id", effect.id);
        }
    }
}

}  // namespace content
