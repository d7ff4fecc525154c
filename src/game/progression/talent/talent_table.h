#pragma once
// The rebirth talents: one row per talent with its texts, effect value and rarity, and one row
// per rarity with its draw weight, icon and colour. Init builds the id lookup; the first row of an
// id wins.

#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/tables/global_param_table.h"

namespace Tolvo {

enum class TalentID {
    None = 0,
    MoreOfflineRewardingTime = 1,
    BossExpert = 2,
    MinionExpert = 3,
    BlackSmithSon = 4,
    BornLucky = 5,
    BonusAtk = 6,
    Sword_1 = 7,
    Sword_2 = 8,
    Sword_3 = 9,
    Fist_1 = 10,
    Fist_2 = 11,
    Fist_3 = 12,
    Spell_1 = 13,
    Spell_2 = 14,
    Spell_3 = 15,
    ShopRefreshBonus = 16
};
BOOST_DESCRIBE_ENUM(TalentID, None, MoreOfflineRewardingTime, BossExpert, MinionExpert,
                    BlackSmithSon, BornLucky, BonusAtk, Sword_1, Sword_2, Sword_3, Fist_1, Fist_2,
                    Fist_3, Spell_1, Spell_2, Spell_3, ShopRefreshBonus)

enum class TalentRarity {
    Mortal = 0,
    Earth = 1,
    Heaven = 2,
    Immortal = 3,
    Godlike = 4,
    Eternal = 5
};
BOOST_DESCRIBE_ENUM(TalentRarity, Mortal, Earth, Heaven, Immortal, Godlike, Eternal)

enum class SelectTalentRsp { Success = 0, Fail = 1 };

// The name of an id for logs: its enumerator, or the number for a value outside the list.
std::string TalentIdName(TalentID id);

struct TalentEntry {
    TalentID id = TalentID::None;
    std::string name;  // localisation keys
    std::string desc;
    std::string story;
    std::string icon;  // the talent's own picture on its card; empty shows the rarity's
    float effect = 0;
    float optionalArg = 0;  // the sword talents' chance of the extra strike
    TalentRarity rarity = TalentRarity::Mortal;
    float weight = 1;

    std::string GetName() const;
    std::string GetDesc() const;
    std::string GetStory() const;
};
BOOST_DESCRIBE_STRUCT(TalentEntry, (),
                      (id, name, desc, story, icon, effect, optionalArg, rarity, weight))

struct TalentRarityMeta {
    TalentRarity rarity = TalentRarity::Mortal;
    float weight = 1;
    std::string icon;
    ColorID colorId = ColorID::None;
};
BOOST_DESCRIBE_STRUCT(TalentRarityMeta, (), (rarity, weight, icon, colorId))

struct TalentTable {
    int rollCandidateCount = 3;
    std::string defaultRarityIcon;  // rarities without a meta row, and face-down cards
    std::vector<TalentRarityMeta> rarityMetas;
    std::vector<TalentEntry> talentPool;

    // Rebuilds the lookup, so a table whose rows changed reads them anew.
    void Init() const;
    const TalentEntry* GetTalent(TalentID id) const;
    // Negative weights read as 0; 1 for a rarity without a row.
    float GetRarityWeight(TalentRarity rarity) const;
    const TalentRarityMeta* GetRarityMeta(TalentRarity rarity) const;

private:
    void BuildLookup() const;
    // Indices into talentPool, so a moved table keeps them.
    mutable std::optional<std::map<TalentID, std::size_t>> mLookup;
};
BOOST_DESCRIBE_STRUCT(TalentTable, (),
                      (rollCandidateCount, defaultRarityIcon, rarityMetas, talentPool))

}  // namespace Tolvo
