// The shipped skill table as the real loader reads it, against what the rules need of it: a
// White fist as the default, a book, a main stat and a quality row for every skill, names and
// icons that exist, every weapon style with a skill, and a requirement curve that the default's
// physique can meet.

#include <set>

#include "engine/resources/assets.h"
#include "skill_fixture.h"

namespace skilltest {
namespace {

using Tolvo::SkillQuality;
using Tolvo::SkillStyle;
using Tolvo::StatID;

TEST_F(SkillTest, TheShippedTableLoadsAndKeepsTheRulesItsCodeNeeds) {
    EXPECT_TRUE(tables->LoadErrors().empty());
    const Tolvo::SkillDatabase& table = tables->table_skill;
    const Tolvo::SkillData* fallback = table.GetSkillByID(table.defaultSkillID);
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->style, SkillStyle::Fist);
    EXPECT_EQ(fallback->quality, SkillQuality::White) << "the guide's first upgrade is 57.6";
    EXPECT_EQ(table.require_growth_stat, StatID::Physique);
    EXPECT_TRUE(std::any_of(tables->table_stat.characterInitialStats.begin(),
                            tables->table_stat.characterInitialStats.end(),
                            [](const auto& stat) { return stat && stat->id == StatID::Physique; }))
        << "without the growth stat no skill could rise";

    std::set<int> taught;
    for (const auto* item : tables->table_item.AllItems()) {
        if (const auto* book = dynamic_cast<const Tolvo::BookItem*>(item)) {
            EXPECT_NE(table.GetSkillByID(book->skillID), nullptr) << "book " << book->ID;
            taught.insert(book->skillID);
        }
    }
    std::set<SkillStyle> styles;
    int orange = 0;
    for (const auto& skill : table.skills) {
        styles.insert(skill.style);
        orange += skill.quality == SkillQuality::Orange ? 1 : 0;
        EXPECT_NE(skill.ID, 0) << "id 0 would never ask a requirement";
        ASSERT_TRUE(skill.mainStat) << skill.ID;
        EXPECT_TRUE(taught.count(skill.ID)) << "no book teaches " << skill.ID;
        const Tolvo::QualityConstant* row = table.GetQualityConstant(skill.quality);
        ASSERT_NE(row, nullptr) << skill.ID;
        EXPECT_GE(row->requirement.starting_level, 1) << "level 0 must ask nothing";
        const bool art =
            skill.style == SkillStyle::InternalArt || skill.style == SkillStyle::ExternalArt;
        const int quality = static_cast<int>(skill.quality);
        EXPECT_TRUE(art ? quality >= 7 && quality <= 12 : quality >= 1 && quality <= 6) << skill.ID;
        EXPECT_NE(skill.GetName(), skill.name) << skill.ID;
        EXPECT_NE(skill.GetDesc(), skill.description) << skill.ID;
        EXPECT_TRUE(engine::AssetExists(skill.icon)) << skill.icon;
    }
    for (SkillStyle style : {SkillStyle::Sword, SkillStyle::Fist, SkillStyle::Spell,
                             SkillStyle::InternalArt, SkillStyle::ExternalArt}) {
        EXPECT_TRUE(styles.count(style)) << "no skill of " << static_cast<int>(style);
        EXPECT_FALSE(table.GetStyleName(style).empty());
    }
    EXPECT_EQ(orange, 1);
    EXPECT_TRUE(
        std::any_of(table.qualityConstants.begin(), table.qualityConstants.end(),
                    [](const auto& row) { return row.maxLevel <= 0 || row.maxLevel >= 250; }));
    EXPECT_EQ(tables->table_params.weaponMetadata.size(), 3u);
}

TEST_F(SkillTest, TheDefaultFistAloneGrowsPhysiqueFastEnoughForTheFirstBooks) {
    // Raising only the default fist must open every book with a small requirement, and keep
    // a learned blue skill rising with it.
    const Tolvo::SkillPtr fist = skills->GetSkill(kLongFist);
    fist->SetLevel(20);
    skills->SyncSave(false);
    for (int id : {kTigerFist, kGreenBlade, kCloudSword}) {
        EXPECT_EQ(skills->IsSkillReadyToLearn(Row(id), true), Tolvo::SkillLearnRsp::None) << id;
    }
    const Tolvo::SkillPtr tiger = Learn(kTigerFist);
    tiger->SetLevel(20);
    skills->SyncSave(false);
    EXPECT_TRUE(skills->CheckSkillUpgradeStat(tiger.get()));
}

}  // namespace
}  // namespace skilltest
