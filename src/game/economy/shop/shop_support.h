#pragma once
// Lookups and save calls the shop manager's sources share. Included by those sources only.

#include "base/big_double.h"
#include "game/save/achievement_id.h"

namespace Tolvo {

struct ItemDatabase;

namespace ShopSupport {

const ItemDatabase* Catalogue();
// A whole number cut toward zero and held inside the range of an int.
int Truncated(const base::BigDouble& value);
void ForceWrite();
void MarkSaveDirty();
void UnlockAchievement(AchievementID id);

}  // namespace ShopSupport

}  // namespace Tolvo
