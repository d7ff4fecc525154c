/*
 * Answers questions about the parameter table: colours, weapon data, the random coin multiplier
 * and whether a feature is unlocked. The methods are const and look things up on each call, with a
 * fallback when the tables or a row are missing.
 */
#include <cmath>

#include "game/combat/level/level_manager.h"
#include "game/combat/level/level_table.h"
#include "game/core/game.h"
#include "game/core/scene_random.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"

namespace Tolvo {

base::Color Game::GetColor(ColorID id) const {
    if (const auto* tables = Tables()) {
        for (const auto& entry : tables->table_params.colors) {
            if (entry.id == id) {
                return entry.color;
            }
        }
    }
    // Opaque white stands in for an id without a row.
    return {1, 1, 1, 1};
}

ItemSubType Game::GetSkillWeaponRequirement(SkillStyle style) const {
    if (const auto* tables = Tables()) {
        for (const auto& entry : tables->table_params.weaponMetadata) {
            if (entry.matchSkill == style) {
                return entry.weapon;
            }
        }
    }
    return ItemSubType::None;
}

int Game::GetAdCoinRandomMultiplier() const {
    const auto* tables = Tables();
    if (!tables) {
        return 0;
    }
    const auto& params = tables->table_params;
    const float r = SceneRandom().Value();
    const auto min = static_cast<float>(params.coinMultipleRange.x);
    const auto max = static_cast<float>(params.coinMultipleRange.y);
    // The power bends an even draw: with a factor of 2 and a range of 2 to 10, r = 0.5 gives 0.25
    // * 8 + 2 = 4 instead of the middle, 6. A larger factor favours low multipliers.
    const float v = std::pow(r, params.multipleCoinFactor) * (max - min) + min;
    // Halves go to the even neighbour, as everywhere the game rounds a shown amount.
    return static_cast<int>(std::nearbyint(v));
}

// Null when no weapon is worn or its subtype has no row; otherwise a pointer into the table.
const WeaponMetadata* Game::GetCurrentWeaponMetadata() const {
    const auto* tables = Tables();
    const auto* inventory = Inventory::Instance();
    if (!tables || !inventory || !inventory->CurrentWeapon) {
        return nullptr;
    }
    for (const auto& entry : tables->table_params.weaponMetadata) {
        if (entry.weapon == inventory->CurrentWeapon->subType) {
            return &entry;
        }
    }
    return nullptr;
}

bool Game::UnlockFactCheck(UnlockableFactID id) const {
    const auto* tables = Tables();
    const UnlockableFactEntry* fact = tables ? tables->table_params.GetUnlockableFact(id) : nullptr;
    if (!fact) {
        // A fact without a row counts as unlocked, while a missing level manager keeps a listed
        // fact locked.
        return true;
    }
    const auto* levels = LevelManager::Instance();
    if (!levels) {
        return false;
    }
    // A fact may ask for a level beyond the last one. With a maximum of 100 and a fact at 101,
    // CurrentLevel is not consulted and clearing the last level opens it.
    const bool levelHolds = tables->table_level.maxLevel >= fact->level
                                ? levels->CurrentLevel() >= fact->level
                                : levels->HasClearedMaxLevel();
    // Enough rebirths open the fact at any level, but only where the row allows it through or_ng.
    const bool rebirthHolds = fact->or_ng && levels->NGCount() >= fact->ng;
    return levelHolds || rebirthHolds;
}

}  // namespace Tolvo
