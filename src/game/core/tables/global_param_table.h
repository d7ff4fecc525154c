/*
 * Plain data for the global parameters, with Boost.Describe listings that let generic code walk
 * the fields by name. TableManager loads one GlobalParamTable at creation; if that fails, the
 * defaults written here stay in force. A member missing from its listing is invisible to
 * reflection, so a new field or enumerator has to be added in both places.
 */
#pragma once
// The global parameters the designers set: named colours, weapon kinds, feature facts and the
// advertisement coin settings. Pictures and fonts are named by resource path.

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "game/combat/stat_id.h"
#include "game/economy/item/item_types.h"
#include "game/progression/skill/skill_style.h"

namespace Tolvo {

enum class ColorID {
    None = 0,
    White = 1,
    Black = 2,
    Red = 3,
    Orange = 4,
    Yellow = 5,
    Green = 6,
    Cyan = 7,
    Blue = 8,
    Purple = 9,
    Pink = 10,
    Brown = 11,
    Grey = 12,
};
BOOST_DESCRIBE_ENUM(ColorID, None, White, Black, Red, Orange, Yellow, Green, Cyan, Blue, Purple,
                    Pink, Brown, Grey)

enum class UnlockableFactID {
    // Keys for GetUnlockableFact; an entry whose id is left out stays at None.
    None = 0,
    PopOfflineReward = 1,
    PopDailyCheckin = 2,
    RelicEntryBtn = 3,
    RecordEntryBtn = 4,
    LeftBtnGroupState = 5,
};
BOOST_DESCRIBE_ENUM(UnlockableFactID, None, PopOfflineReward, PopDailyCheckin, RelicEntryBtn,
                    RecordEntryBtn, LeftBtnGroupState)

struct ColorEntry {
    ColorID id = ColorID::None;
    base::Color color;
};
BOOST_DESCRIBE_STRUCT(ColorEntry, (), (id, color))

struct WeaponMetadata {
    // Ties one weapon kind to the skill style and the stat that go with it.
    ItemSubType weapon = ItemSubType::None;
    SkillStyle matchSkill = SkillStyle::Default;
    StatID matchStat = StatID::None;
};
BOOST_DESCRIBE_STRUCT(WeaponMetadata, (), (weapon, matchSkill, matchStat))

struct UnlockableFactEntry {
    UnlockableFactID id = UnlockableFactID::None;
    int level = 0;  // the level from which the fact holds
    // Adds a second way to satisfy the entry. With level 10, or_ng true and ng 2, the fact holds
    // from level 10, or from the second rebirth at a lower level.
    bool or_ng = false;
    int ng = 0;  // with or_ng: the rebirth count from which it holds too
};
BOOST_DESCRIBE_STRUCT(UnlockableFactEntry, (), (id, level, or_ng, ng))

struct IntRange {
    // Both ends start at 0, so an unset range is 0 to 0.
    int x = 0;  // minimum
    int y = 0;  // maximum
};
BOOST_DESCRIBE_STRUCT(IntRange, (), (x, y))

struct GlobalParamTable {
    // A list rather than a map: nothing here stops an id from appearing twice.
    std::vector<ColorEntry> colors;
    base::Color common_color_pass;
    base::Color common_color_deny;
    base::Color common_color_text;
    base::Color item_deselect;
    base::Color item_selected;
    std::string font_jian;
    std::string font_quan;
    std::string font_zhou;
    std::string locking;
    std::string unlocking;
    std::vector<WeaponMetadata> weaponMetadata;
    // Searched from the front, so with two entries of the same id the later one is never found.
    std::vector<UnlockableFactEntry> unlockableFacts;
    double defaultAdCoinAmount = 0;
    IntRange coinMultipleRange;
    float multipleCoinFactor = 0;
    std::string mainFont;
    std::string battleBG;

    // The first entry with that id, or none.
    const UnlockableFactEntry* GetUnlockableFact(UnlockableFactID id) const;
};
// The empty parentheses are the list of base classes; the second list names the members.
BOOST_DESCRIBE_STRUCT(GlobalParamTable, (),
                      (colors, common_color_pass, common_color_deny, common_color_text,
                       item_deselect, item_selected, font_jian, font_quan, font_zhou, locking,
                       unlocking, weaponMetadata, unlockableFacts, defaultAdCoinAmount,
                       coinMultipleRange, multipleCoinFactor, mainFont, battleBG))

}  // namespace Tolvo
