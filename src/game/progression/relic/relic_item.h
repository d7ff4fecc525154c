#pragma once
// A relic: a permanent perk bought with rebirth tokens. Its rows sit in the item catalogue's own
// relic list, outside the id lookup, and their order is the order of the relic board.

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "game/economy/item/item_data.h"
#include "game/progression/relic/relic_effect_id.h"

namespace Tolvo {

struct RelicEffectEntry {
    RelicEffectID id = RelicEffectID::None;
    float value = 0;
};
BOOST_DESCRIBE_STRUCT(RelicEffectEntry, (), (id, value))

struct RelicItem : ItemData {
    int tokenCost = 0;         // price in rebirth tokens
    std::string functionDesc;  // localisation key of the effect text
    std::vector<RelicEffectEntry> effects;

    ItemCategory Category() const override { return ItemCategory::Relic; }
    std::string GetFunctionDesc() const;
};
BOOST_DESCRIBE_STRUCT(RelicItem, (ItemData), (tokenCost, functionDesc, effects))

enum class RelicPurchaseRsp {
    Success = 0,
    SuccessFree = 1,
    AlreadyOwned = 2,
    NotAffordable = 3,
    InvalidRelic = 4
};
BOOST_DESCRIBE_ENUM(RelicPurchaseRsp, Success, SuccessFree, AlreadyOwned, NotAffordable,
                    InvalidRelic)

}  // namespace Tolvo
