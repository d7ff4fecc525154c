/*
 * Fills the gaps in a save tree, parents before children, keeping whatever is already there.
 */
#include "game/save/game_save.h"

namespace Tolvo {

namespace {

// Returns a reference to the existing or newly made value, which lets calls nest from a record to
// its child.
template <class T>
T& Ensure(Nullable<T>& field) {
    if (!field) {
        field.emplace();
    }
    return *field;
}

}  // namespace

// Records not named here, such as merchant and achievement, stay null if they were read as null.
void RepairSaveTree(GameSave& data) {
    Ensure(data.wallet);
    Ensure(data.inventory);
    Ensure(data.battle);
    Ensure(Ensure(data.shop).wishlist);
    Ensure(data.simulation);
    Ensure(data.level);
    Ensure(data.treasure);
    auto& parry = Ensure(Ensure(data.mini_game).gesture_parry);
    if (!parry.basic) {
        parry.basic = MiniGameEntrySave{};
    }
    auto& activity = Ensure(data.activity);
    Ensure(activity.daily_coin);
    Ensure(activity.daily_share);
    Ensure(activity.daily_checkin);
    Ensure(Ensure(activity.daily_interact).interact_states);
    Ensure(Ensure(activity.daily_entrance).entrance_states);
    Ensure(activity.inviter);
    Ensure(Ensure(data.platform).pending_gifts);
    Ensure(Ensure(Ensure(data.ng).ng_talent).rolled_candidate_ids);
    Ensure(data.quest);
    Ensure(data.guide);
    Ensure(Ensure(data.skin).owned_skins);
    Ensure(data.cultivation);
}

}  // namespace Tolvo
