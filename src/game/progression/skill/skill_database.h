#pragma once
// The skills the game knows: style, quality, stats, growth and what learning one asks, with the
// per-quality cost ratio, requirement curve, colour and level cap, and the coefficients of the
// cost curve. Rows live as long as the table holder; owned skills point at them.

#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "game/combat/stat/stat.h"
#include "game/combat/stat_id.h"
#include "game/core/tables/global_param_table.h"
#include "game/progression/skill/skill_style.h"

namespace Tolvo {

// White to Red for the weapon styles, WhiteEx to RedEx for the two arts.
enum class SkillQuality {
    None = 0,
    White = 1,
    Green = 2,
    Blue = 3,
    Purple = 4,
    Orange = 5,
    Red = 6,
    WhiteEx = 7,
    GreenEx = 8,
    BlueEx = 9,
    PurpleEx = 10,
    OrangeEx = 11,
    RedEx = 12
};
BOOST_DESCRIBE_ENUM(SkillQuality, None, White, Green, Blue, Purple, Orange, Red, WhiteEx, GreenEx,
                    BlueEx, PurpleEx, OrangeEx, RedEx)

enum class SkillLearnRsp {
    None = 0,  // learned
    SkillNotExist = 1,
    SourceNotBook = 2,
    RequirementFail = 3,
    AlreadyLearned = 4
};
BOOST_DESCRIBE_ENUM(SkillLearnRsp, None, SkillNotExist, SourceNotBook, RequirementFail,
                    AlreadyLearned)

enum class SkillUpgradeRsp {
    Success = 0,
    UndefinedFail = 1,
    NotEnoughCoin = 2,
    NotEnoughStat = 3,
    MaxLevelReached = 4
};
BOOST_DESCRIBE_ENUM(SkillUpgradeRsp, Success, UndefinedFail, NotEnoughCoin, NotEnoughStat,
                    MaxLevelReached)

struct SkillStyleMetadata {
    SkillStyle style = SkillStyle::Default;
    std::string name;  // localisation key
    std::string GetName() const;
};
BOOST_DESCRIBE_STRUCT(SkillStyleMetadata, (), (style, name))

struct SkillCostConstant {
    double global_ratio = 1;  // the factor on every upgrade cost
};
BOOST_DESCRIBE_STRUCT(SkillCostConstant, (), (global_ratio))

// The growth stat a level asks: const + linear x L + quad / 30 x L^2 from starting_level on.
struct SkillRequirementConstant {
    int starting_level = 1;
    double quad_coef = 0;
    double linear_coef = 0;
    double const_coef = 0;
};
BOOST_DESCRIBE_STRUCT(SkillRequirementConstant, (),
                      (starting_level, quad_coef, linear_coef, const_coef))

struct QualityConstant {
    SkillQuality quality = SkillQuality::None;
    ColorID colorId = ColorID::None;
    SkillCostConstant cost;
    SkillRequirementConstant requirement;
    int maxLevel = 0;  // 0 or less: no cap
};
BOOST_DESCRIBE_STRUCT(QualityConstant, (), (quality, colorId, cost, requirement, maxLevel))

struct SkillRanking {
    int basic = 1;
    int start = 1;
    int growth = 1;
};
BOOST_DESCRIBE_STRUCT(SkillRanking, (), (basic, start, growth))

struct SkillData {
    int ID = 0;
    std::string name;  // localisation key; also the name analytics report
    SkillStyle style = SkillStyle::Default;
    SkillQuality quality = SkillQuality::None;
    std::string description;
    std::string icon;
    SkillRanking ranking;
    StatPtr mainStat;  // its id and its value at level 1
    double mainGrowthInitial = 0;
    StatList subStats = {std::make_shared<Stat>(StatID::Physique, 0)};
    int subStatGrowth = 0;     // added to every sub stat per level
    StatPtr learnRequirement;  // none, or id None: anyone may learn it

    std::string GetName() const;
    std::string GetDesc() const;
    base::Color QualityColor() const;
    const QualityConstant* Constants() const;
};
BOOST_DESCRIBE_STRUCT(SkillData, (),
                      (ID, name, style, quality, description, icon, ranking, mainStat,
                       mainGrowthInitial, subStats, subStatGrowth, learnRequirement))

struct SkillDatabase {
    int defaultSkillID = 8;  // owned by every hero, kept through a rebirth
    int main_stat_growth_gap = 10;
    int main_stat_growth_step = 1;
    double cost_initial_1 = 48;
    double cost_initial_2 = 96;
    int cost_level_soft_cap = 80;
    // Stored as the single-precision constant the designers entered.
    double cost_soft_cap_tax = static_cast<double>(0.02f);
    double cost_cubic_coefficient = 2.266;
    double cost_quad_coefficient = 8.5;
    std::vector<SkillStyleMetadata> styleConfigs;
    StatID require_growth_stat = StatID::Physique;
    int adUpgradeThreshold = 0;  // from this level on a coin shortfall offers the advertisement
    std::vector<QualityConstant> qualityConstants;
    base::Color darkWhite{0, 0, 0, 0};
    std::vector<SkillData> skills;

    // Builds the id lookup; a duplicate id is an error that stops the build.
    bool Init() { return BuildLookup(); }
    const SkillData* GetSkillByID(int id) const;
    const QualityConstant* GetQualityConstant(SkillQuality quality) const;
    base::Color GetQualityColor(SkillQuality quality, bool useDarkWhite) const;
    std::string GetStyleName(SkillStyle style) const;

private:
    bool BuildLookup() const;

    // Points into `skills`, so a copied table builds its own again.
    struct Lookup {
        Lookup() = default;
        Lookup(const Lookup& /*other*/) {}
        Lookup& operator=(const Lookup& /*other*/) {
            byId.reset();
            return *this;
        }
        std::optional<std::map<int, const SkillData*>> byId;
    };
    mutable Lookup mLookup;
};
BOOST_DESCRIBE_STRUCT(SkillDatabase, (),
                      (defaultSkillID, main_stat_growth_gap, main_stat_growth_step, cost_initial_1,
                       cost_initial_2, cost_level_soft_cap, cost_soft_cap_tax,
                       cost_cubic_coefficient, cost_quad_coefficient, styleConfigs,
                       require_growth_stat, adUpgradeThreshold, qualityConstants, darkWhite,
                       skills))

}  // namespace Tolvo
