#include "content/content_check.h"

#include "content/checks/topics.h"
#include "content/content_checker.h"

namespace content {

namespace {

// The report keeps this order from run to run: the texts, sounds and pictures first, then the
// tables, then the names the code writes, and last whether things look and sound unlike each
// other.
constexpr void (*kChecks[])(Checker&) = {
    CheckTexts,
    CheckSounds,
    CheckEffects,
    CheckTemplatePictures,
    CheckLevels,
    CheckQuests,
    CheckGuide,
    CheckItems,
    CheckSkills,
    CheckBuildings,
    CheckCurrenciesAndStats,
    CheckGifts,
    CheckShopUnlocks,
    CheckMerchants,
    CheckTreasures,
    CheckTalents,
    CheckSkins,
    CheckRealms,
    CheckActivityRewards,
    CheckScreens,
    CheckActivities,
    CheckRanking,
    CheckMiniGames,
    CheckGestureParry,
    CheckCodeTexts,
    CheckCodePictures,
    CheckRealmEmblems,
    CheckProfilePictures,
    CheckDistinctItemIcons,
    CheckDistinctThingNames,
    CheckDistinctSkillIcons,
    CheckDistinctBookCovers,
    CheckDistinctSounds,
};

}  // namespace

std::vector<std::string> CheckContent(const Content& content) {
    Checker check(content);
    for (const auto run : kChecks) {
        run(check);
    }
    return check.TakeProblems();
}

}  // namespace content
