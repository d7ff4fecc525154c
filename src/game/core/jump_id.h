#pragma once
// The screens a quest, a guide step or a hint can send the player to.

#include <boost/describe/enum.hpp>

namespace Tolvo {

enum class JumpID {
    None = 0,
    StoreView = 1,
    InventoryView = 2,
    SkillView = 3,
    SimView = 4,
    BattleAttack = 5,
    BossChallenge = 6,
    RelicView = 7,
    RecordView = 8,
    MerchantView = 9,
    RebirthView = 10,
    CultivationView = 11,
    RankingView = 12,
};
BOOST_DESCRIBE_ENUM(JumpID, None, StoreView, InventoryView, SkillView, SimView, BattleAttack,
                    BossChallenge, RelicView, RecordView, MerchantView, RebirthView,
                    CultivationView, RankingView)

}  // namespace Tolvo
