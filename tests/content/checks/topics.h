#pragma once
// The content check's topics. Each reads the tables or the collected names of one area and
// reports through the checker; CheckContent runs them in a fixed order.

namespace content {

class Checker;

// texts.cpp
void CheckTexts(Checker& check);
void CheckCodeTexts(Checker& check);
// sounds.cpp
void CheckSounds(Checker& check);
void CheckDistinctSounds(Checker& check);
// art.cpp
void CheckEffects(Checker& check);
void CheckTemplatePictures(Checker& check);
void CheckCodePictures(Checker& check);
void CheckProfilePictures(Checker& check);
void CheckScreens(Checker& check);
// levels.cpp
void CheckLevels(Checker& check);
void CheckSkills(Checker& check);
void CheckDistinctSkillIcons(Checker& check);
// quests.cpp
void CheckQuests(Checker& check);
void CheckGuide(Checker& check);
// items.cpp
void CheckItems(Checker& check);
void CheckShopUnlocks(Checker& check);
void CheckDistinctItemIcons(Checker& check);
void CheckDistinctThingNames(Checker& check);
void CheckDistinctBookCovers(Checker& check);
// economy.cpp
void CheckCurrenciesAndStats(Checker& check);
void CheckGifts(Checker& check);
// merchants_treasures.cpp
void CheckMerchants(Checker& check);
void CheckTreasures(Checker& check);
// buildings.cpp
void CheckBuildings(Checker& check);
// talents_skins.cpp
void CheckTalents(Checker& check);
void CheckSkins(Checker& check);
// cultivation.cpp
void CheckRealms(Checker& check);
void CheckRealmEmblems(Checker& check);
// activities.cpp
void CheckActivities(Checker& check);
void CheckRanking(Checker& check);
void CheckActivityRewards(Checker& check);
// minigames.cpp
void CheckMiniGames(Checker& check);
void CheckGestureParry(Checker& check);

}  // namespace content
