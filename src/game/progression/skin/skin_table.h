#pragma once
// The hero's looks: each row names a skin, its portrait (packed with the game or downloadable by
// catalog key), how the player comes to own it and the passive effects it gives while owned.

#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/economy/resource_entry.h"
#include "game/progression/relic/relic_effect_id.h"

namespace Tolvo {

// Saved as plain integers: a saved or listed value need not be one of these.
enum class SkinID {
    None = 0,
    Default = 1,
    CraneRobe = 2,
    LotusRobe = 3,
    ThunderArmour = 4,
    ComingSoon = 9999,  // the placeholder the collection screen pads its carousel with
};
BOOST_DESCRIBE_ENUM(SkinID, None, Default, CraneRobe, LotusRobe, ThunderArmour, ComingSoon)

enum class SkinUnlockType {
    Default = 0,       // claimable at once
    LevelReached = 1,  // claimable from a battle level on
    NGReached = 2,     // claimable from a rebirth count on
    CostPrice = 3,     // bought for a currency
    SystemGrant = 4,   // never claimable by the player
};
BOOST_DESCRIBE_ENUM(SkinUnlockType, Default, LevelReached, NGReached, CostPrice, SystemGrant)

enum class SkinState { Locked = 0, Unlockable = 1, Owned = 2 };
BOOST_DESCRIBE_ENUM(SkinState, Locked, Unlockable, Owned)

// The name of a skin id for logs: the enumerator's name, or the number for a value it lacks.
std::string SkinIdText(SkinID id);

// Where a portrait comes from: a template packed with the game ("scenes/<name>.qml", whose root
// carries a SkinPortraitView) or the key of a downloadable template in the bundle catalog.
struct SkinResource {
    std::string portraitTemplate;
    std::string assetKey;
};
BOOST_DESCRIBE_STRUCT(SkinResource, (), (portraitTemplate, assetKey))

struct SkinEffectEntry {
    RelicEffectID id = RelicEffectID::None;
    float value = 0;
    std::string description;  // localisation key
    std::string GetDescription() const;
};
BOOST_DESCRIBE_STRUCT(SkinEffectEntry, (), (id, value, description))

struct SkinEntry {
    SkinID id = SkinID::None;
    std::string name;  // localisation keys
    std::string desc;
    std::optional<SkinResource> asset;
    SkinUnlockType unlockType = SkinUnlockType::Default;
    int reqLevel = 0;  // battle level a LevelReached skin needs
    int reqNG = 0;     // rebirth count an NGReached skin needs
    // The price of a CostPrice skin; only a currency price can be paid.
    ResourceEntry unlockCost;
    std::vector<SkinEffectEntry> effects;  // passive while owned

    std::string GetName() const;
    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(SkinEntry, (),
                      (id, name, desc, asset, unlockType, reqLevel, reqNG, unlockCost, effects))

struct SkinTable {
    std::vector<SkinEntry> skins;

    // Builds the lookup; rows with id 0 are skipped and a repeated id keeps its first row.
    void Init();
    // None for id 0 or an id the table lacks; builds the lookup on first use.
    const SkinEntry* GetSkin(SkinID id) const;

private:
    // Indices into skins, so a moved table keeps them.
    mutable std::optional<std::map<SkinID, std::size_t>> mLookup;
    void BuildLookup() const;
};
BOOST_DESCRIBE_STRUCT(SkinTable, (), (skins))

}  // namespace Tolvo
