// The hero's skills over the shipped table: loading and saving the owned list, learning with its
// free first level, upgrading for coin under the growth-stat requirement, the active set that
// follows the weapon, the stat modifiers the skills give, books, and the rebirth.

#include <algorithm>

#include "skill_fixture.h"
#include "support/event_bus_probe.h"

namespace skilltest {
namespace {

using Tolvo::GameEvent;
using Tolvo::SkillLearnRsp;
using Tolvo::SkillStyle;
using Tolvo::SkillUpgradeRsp;
using Tolvo::StatID;

// The other tests build on this state. Saved()[0] means the default fist as long as the list has
// not been replaced, and the later size checks count that fist in: one learned skill makes a list
// of two.
TEST_F(SkillTest, AFreshSaveHoldsTheDefaultFistAtLevelOneAndNothingElse) {
    ASSERT_EQ(skills->SkillList().size(), 1u);
    const Tolvo::SkillPtr fist = skills->SkillList().front();
    EXPECT_EQ(fist->Prototype->ID, kLongFist);
    EXPECT_EQ(fist->Prototype->style, SkillStyle::Fist);
    EXPECT_EQ(fist->Level(), 1);
    EXPECT_FALSE(fist->IsNew);
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].id, kLongFist);
    EXPECT_EQ(Saved()[0].level, 1);
    EXPECT_EQ(skills->GetBestMainSkill(), fist) << "bare-handed, the best fist is the main skill";
    EXPECT_TRUE(skills->IsActiveSkill(fist.get()));
}

TEST_F(SkillTest, ReloadKeepsLevelsClearsNewFlagsAndDropsUnknownIdsAtTheNextWrite) {
    Learn(kTigerFist)->SetLevel(7);
    // The reference reaches into the live save, so the assignment below replaces the stored list
    // under the manager, which sees nothing of it until Init reads the list again.
    auto& saved = *save->Data()->battle->skills;
    // Three cases in one list: a valid record, an id the table does not have, and a level below
    // zero. The default fist is left out on purpose, so that Init has to add it.
    saved = {{kTigerFist, 7}, {999, 3}, {kCloudSword, -4}};
    skills->Init();  // as the console does after editing the list; listens only once
    ASSERT_EQ(skills->SkillList().size(), 3u) << "the default is added back";
    EXPECT_EQ(skills->SkillList()[0]->Level(), 7);
    EXPECT_EQ(skills->SkillList()[1]->Level(), 0) << "a negative level reads as 0";
    EXPECT_EQ(skills->SkillList()[2]->Prototype->ID, kLongFist);
    // The tiger fist was learned a moment ago in this same session, and a learn sets IsNew. Only
    // building the list again from the save can have cleared it.
    EXPECT_TRUE(std::none_of(skills->SkillList().begin(), skills->SkillList().end(),
                             [](const auto& s) { return s->IsNew; }));
    // Four records are the three written above plus the default that Init added. SyncSave then
    // writes the list from the owned skills, so 999, which has no owned skill, falls out and three
    // remain.
    EXPECT_EQ(Saved().size(), 4u) << "the unknown record stays until the next write";
    skills->SyncSave(false);
    ASSERT_EQ(Saved().size(), 3u);
    EXPECT_EQ(Saved()[0].id, kTigerFist);
    EXPECT_EQ(Tolvo::EventBusProbe::ListenerCount(GameEvent::OnInventoryChange) > 0, true);
}

TEST_F(SkillTest, LearningGivesTheFirstLevelFreeRaisesTheListTwiceAndWritesAtOnce) {
    // Anything heard while the fixture was set up is dropped here, so the count of two below
    // belongs to this learn alone.
    heard.Clear();
    const Tolvo::SkillPtr tiger = Learn(kTigerFist);
    ASSERT_NE(tiger, nullptr);
    EXPECT_EQ(tiger->Level(), 1);
    EXPECT_TRUE(tiger->IsNew);
    EXPECT_EQ(Coin(), 0) << "no coin was needed";
    EXPECT_EQ(heard.Lists(), 2) << "once for the free level, once for the learn";
    // A new skill goes to the end of the list, in memory and in the save. The order matters beyond
    // display, because it decides which skill wins a tie for the main skill.
    EXPECT_EQ(Saved().back().id, kTigerFist);
    EXPECT_EQ(skills->GetNewSkillCount(SkillStyle::Fist), 1);
    EXPECT_EQ(skills->GetNewSkillCount(SkillStyle::Sword), 0);

    // Refusals change nothing.
    EXPECT_EQ(skills->LearnSkill(Row(kTigerFist), true), SkillLearnRsp::AlreadyLearned);
    EXPECT_EQ(skills->LearnSkill(998), SkillLearnRsp::SkillNotExist);
    // A null row gets the same answer as an unknown id, so a caller may pass on the result of a
    // failed table lookup without checking it first.
    EXPECT_EQ(skills->LearnSkill(nullptr, false), SkillLearnRsp::SkillNotExist);
    SetPhysique(1);
    // The readiness query and the learn itself have to agree. If they drifted apart, a skill could
    // be shown as ready and then be refused.
    EXPECT_EQ(skills->IsSkillReadyToLearn(Row(kGreenBlade), true), SkillLearnRsp::RequirementFail);
    EXPECT_EQ(skills->LearnSkill(Row(kGreenBlade), true), SkillLearnRsp::RequirementFail);
    EXPECT_EQ(skills->LearnSkill(Row(kBreathing), true), SkillLearnRsp::None)
        << "a skill without a requirement";
    // Three are the default fist, the tiger fist and the breathing art. The refused calls left no
    // entry behind.
    EXPECT_EQ(skills->SkillList().size(), 3u);
}

TEST_F(SkillTest, ASkillWhoseLevelZeroAsksTooMuchStaysAtZeroAndLaterRisesFree) {
    // The table is changed before the learn because the free level is decided during it. With
    // starting_level 0 the requirement already applies at level 0, where the shipped rows ask
    // nothing.
    for (auto& row : tables->table_skill.qualityConstants) {
        if (row.quality == Tolvo::SkillQuality::Blue) {
            row.requirement.starting_level = 0;
            row.requirement.const_coef = 1000;
        }
    }
    const Tolvo::SkillPtr tiger = Learn(kTigerFist);
    // The skill is owned although its requirement is not met; what is held back is the free level.
    // So level 0 is a valid state of an owned skill, and code that reads levels has to cope with
    // it.
    EXPECT_EQ(tiger->Level(), 0);
    EXPECT_EQ(skills->UpgradeSkill(tiger, false), SkillUpgradeRsp::NotEnoughStat);
    SetPhysique(2000);
    EXPECT_TRUE(skills->CheckSkillUpgradeCost(tiger.get())) << "level 0 is free";
    EXPECT_EQ(skills->UpgradeSkill(tiger, false), SkillUpgradeRsp::Success);
    EXPECT_EQ(tiger->Level(), 1);
    // The test gives no coin at any point, so a successful upgrade with an empty purse shows that
    // the step from 0 to 1 has no price, even when it is taken later through UpgradeSkill.
    EXPECT_EQ(Coin(), 0);
}

TEST_F(SkillTest, UpgradesPayTheirPriceAndRefuseShortCoinLowStatAndTheCap) {
    const Tolvo::SkillPtr fist = skills->GetSkill(kLongFist);
    const double price = fist->UpgradeCost().ToDouble();
    EXPECT_NEAR(price, 57.6, 1e-4) << "the White default's first paid level";
    // One coin short of the price: 57.6 - 1 = 56.6. The coin added after the refusal brings the
    // balance to 57.6 only if the failed attempt took nothing.
    GiveCoin(price - 1);
    EXPECT_EQ(skills->UpgradeSkill(fist, false), SkillUpgradeRsp::NotEnoughCoin);
    EXPECT_EQ(fist->Level(), 1);
    GiveCoin(1);
    heard.Clear();
    EXPECT_EQ(skills->UpgradeSkill(fist, false), SkillUpgradeRsp::Success);
    EXPECT_EQ(fist->Level(), 2);
    // The balance was built as (price - 1) + 1 and then reduced by the price, so floating-point
    // rounding may leave a tiny rest. Hence the tolerance instead of an exact zero.
    EXPECT_NEAR(Coin(), 0, 1e-6);
    // A plain upgrade raises the list event once. A learn raises it twice because it contains the
    // free upgrade.
    EXPECT_EQ(heard.Lists(), 1);
    EXPECT_EQ(Saved()[0].level, 2);

    const Tolvo::SkillPtr tiger = Learn(kTigerFist);
    // SetLevel goes straight to the level without price or requirement, which lets the test reach
    // level 20 without paying for the steps between.
    tiger->SetLevel(20);
    SetPhysique(0);
    // With this much coin the purse cannot be the reason for the refusal, so NotEnoughStat has to
    // come from the physique set to 0 above.
    GiveCoin(1e9);
    EXPECT_EQ(skills->UpgradeSkill(tiger, false), SkillUpgradeRsp::NotEnoughStat);
    EXPECT_EQ(skills->UpgradeSkill(tiger, true), SkillUpgradeRsp::NotEnoughStat)
        << "the advertisement pays the coin, not the stat";
    EXPECT_FALSE(skills->CheckSkillUpgradable(tiger.get()));
    SetPhysique(1e6);
    const double before = Coin();
    EXPECT_EQ(skills->UpgradeSkill(tiger, true), SkillUpgradeRsp::Success);
    // Exact equality is right here, unlike in the paid case: nothing may be subtracted, so there
    // is no rounding to allow for.
    EXPECT_EQ(Coin(), before) << "bypassing the coin takes none";

    const int cap = skills->GetSkillMaxLevel(tiger.get());
    // The steps below need a real cap. Were the quality uncapped, SetLevel would receive the
    // kNoLevelCap marker as a level and the refusal would prove nothing.
    ASSERT_LT(cap, Tolvo::SkillManager::kNoLevelCap);
    tiger->SetLevel(cap);
    // The cap holds for the coin-free path too. At the cap the answer is MaxLevelReached, so
    // callers can tell a finished skill from one that merely lacks coin or stat.
    EXPECT_EQ(skills->UpgradeSkill(tiger, true), SkillUpgradeRsp::MaxLevelReached);
    EXPECT_EQ(skills->UpgradeSkill(nullptr, false), SkillUpgradeRsp::UndefinedFail);
    // A quality without a cap.
    for (auto& row : tables->table_skill.qualityConstants) {
        // A maxLevel of 0 means that there is no limit, not that level 0 is the highest.
        // GetSkillMaxLevel turns it into kNoLevelCap, so callers can compare levels without a
        // special case.
        row.maxLevel = 0;
    }
    EXPECT_EQ(skills->GetSkillMaxLevel(tiger.get()), Tolvo::SkillManager::kNoLevelCap);
}

TEST_F(SkillTest, LevelAndQualityAchievementsUnlockAsTheyAreReached) {
    const auto unlocked = [this](const char* name) {
        // The list of unlocked ids may be absent from the save, so it is tested before it is
        // searched; an absent list counts as nothing unlocked.
        const auto& ids = save->Data()->achievement->unlocked_ids;
        return ids && std::find(ids->begin(), ids->end(), name) != ids->end();
    };
    // The physique is raised first and far beyond need, so that the requirement at level 124
    // cannot stop the one upgrade this test depends on.
    SetPhysique(1e9);
    const Tolvo::SkillPtr tiger = Learn(kTigerFist);
    // One upgrade takes the tiger from 124 to 125. That level meets the marks at 80 and 125 and
    // misses 250, so a mark counts as reached at or above its level, not only when a skill lands
    // exactly on it.
    tiger->SetLevel(124);
    EXPECT_EQ(skills->UpgradeSkill(tiger, true), SkillUpgradeRsp::Success);
    EXPECT_TRUE(unlocked("Skill_Level_80"));
    EXPECT_TRUE(unlocked("Skill_Level_125"));
    EXPECT_FALSE(unlocked("Skill_Level_250"));
    EXPECT_TRUE(skills->HasSkillLevelAtLeast(125));
    EXPECT_FALSE(unlocked("Skill_Orange"));
    // The quality achievement belongs to learning: the test makes no upgrade call between the two
    // checks.
    Learn(kTaiyiSword);
    EXPECT_TRUE(unlocked("Skill_Orange"));
}

TEST_F(SkillTest, TheWeaponDecidesTheMainSkillAndAChangeIsAnnouncedWhilePlaying) {
    const Tolvo::SkillPtr fist = skills->GetSkill(kLongFist);
    const Tolvo::SkillPtr blade = Learn(kGreenBlade);
    // The second argument asks for a skill the current weapon can use. With false the same query
    // looks at ownership alone, and so finds the blade while the hands are still empty.
    EXPECT_EQ(skills->GetBestSkillOfType(SkillStyle::Sword, true), nullptr)
        << "a sword skill needs a sword in hand";
    EXPECT_EQ(skills->GetBestSkillOfType(SkillStyle::Sword, false), blade);
    EXPECT_FALSE(skills->IsActiveSkill(blade.get()));

    game->ChangeGameState(Tolvo::GameState::Playing);
    // Cleared after the change of state, so that index 0 below is the first event caused by the
    // sword.
    heard.Clear();
    const Tolvo::ItemPtr sword = Equip(kIronSword);
    EXPECT_EQ(skills->GetBestMainSkill(), blade);
    EXPECT_TRUE(skills->IsActiveSkill(blade.get()));
    EXPECT_FALSE(skills->IsActiveSkill(fist.get()));
    // At least two, because equipping may raise more events. Only the first two are fixed: the
    // active change comes ahead of the list change, and entered names the skill that came in.
    ASSERT_GE(heard.order.size(), 2u);
    EXPECT_EQ(heard.order[0], GameEvent::OnActiveSkillChanged);
    EXPECT_EQ(heard.entered[0], blade.get());
    EXPECT_EQ(heard.order[1], GameEvent::OnSkillListChange);

    heard.Clear();
    // The manager must compare the new active set with the old one. If it announced on each
    // inventory event, picking up a book would look like a change of skill.
    inventory->AddItem(kTigerBook, 0, true);  // an inventory change that keeps the set
    EXPECT_TRUE(heard.order.empty());

    // EquipItem works as a toggle: called again with the item in hand, it takes it off.
    inventory->EquipItem(sword);  // off again
    EXPECT_EQ(skills->GetBestMainSkill(), fist);
}

TEST_F(SkillTest, TheHighestMainStatWinsAndTheEarliestOwnedWinsATie) {
    const Tolvo::SkillPtr fist = skills->GetSkill(kLongFist);
    const Tolvo::SkillPtr arhat = Learn(kArhatFist);
    // A guard for the table's numbers. If the arhat fist were not the stronger one at level 1, the
    // next check would not show that the higher value wins.
    ASSERT_GT(arhat->MainStatValue(), fist->MainStatValue());
    EXPECT_EQ(skills->GetBestMainSkill(), arhat);
    fist->SetLevel(40);
    ASSERT_GT(fist->MainStatValue(), arhat->MainStatValue());
    EXPECT_EQ(skills->GetBestMainSkill(), fist);
    // Equal values: the one learned first.
    auto& rows = tables->table_skill.skills;
    auto& arhatRow = *std::find_if(rows.begin(), rows.end(),
                                   [](const auto& row) { return row.ID == kArhatFist; });
    // The learned skill reads its numbers through Prototype, so changing the table row changes the
    // arhat fist already owned. Initial value and growth both have to match, or the two would
    // differ again at level 5.
    arhatRow.mainStat =
        std::make_shared<Tolvo::Stat>(StatID::Attack, fist->Prototype->mainStat->BaseValue());
    arhatRow.mainGrowthInitial = fist->Prototype->mainGrowthInitial;
    fist->SetLevel(5);
    arhat->SetLevel(5);
    // The tie has to be exact, or the last check would only repeat the rule of the highest value.
    // Owned from the start, the long fist stands first in the list and so wins.
    ASSERT_EQ(arhat->MainStatValue(), fist->MainStatValue());
    EXPECT_EQ(skills->GetBestMainSkill(), fist);
}

TEST_F(SkillTest, SkillsGiveSubStatsAlwaysAndTheirMainStatOnlyWhileActive) {
    // Adds up the matches instead of stopping at the first, so a skill that lists the same stat
    // twice is still counted in full.
    const auto sub = [](const Tolvo::Skill& skill, StatID id) {
        double sum = 0;
        for (const auto& stat : skill.SubStats()) {
            sum += stat->id == id ? stat->BaseValue().ToDouble() : 0;
        }
        return sum;
    };
    const Tolvo::SkillPtr fist = skills->GetSkill(kLongFist);
    ASSERT_EQ(fist->MainStat().id, StatID::Attack);
    // Attack without the fist's share. Each later expectation adds the main stat of whichever
    // skill should be active, which is why both skills are first checked to have Attack as their
    // main stat.
    const double attack = Stat(StatID::Attack) - fist->MainStatValue().ToDouble();
    const double physique = Stat(StatID::Physique);
    const double mastery = Stat(StatID::SwordMastery);
    const double power = attributes->TotalPower().ToDouble();

    const Tolvo::SkillPtr blade = Learn(kGreenBlade);
    ASSERT_EQ(blade->MainStat().id, StatID::Attack);
    EXPECT_DOUBLE_EQ(Stat(StatID::Physique), physique + sub(*blade, StatID::Physique));
    EXPECT_DOUBLE_EQ(Stat(StatID::SwordMastery), mastery + sub(*blade, StatID::SwordMastery));
    EXPECT_DOUBLE_EQ(Stat(StatID::Attack), attack + fist->MainStatValue().ToDouble())
        << "an inactive skill gives no main stat";

    Equip(kIronSword);  // the blade becomes the main skill, the fist rests
    // The sum has no room for the fist's main stat, so its modifier must be gone, not merely
    // joined by the blade's.
    EXPECT_DOUBLE_EQ(Stat(StatID::Attack), attack + blade->MainStatValue().ToDouble());
    EXPECT_GT(attributes->TotalPower().ToDouble(), power);

    // A forgotten skill takes its modifiers with it.
    skills->ForgetSkill(blade);
    EXPECT_DOUBLE_EQ(Stat(StatID::Physique), physique);
    // The iron sword is still in hand, so the fist may not step in either, and Attack falls to the
    // value without any main skill.
    EXPECT_DOUBLE_EQ(Stat(StatID::Attack), attack) << "no sword skill left to be main";
    skills->ForgetSkill(blade);  // not owned: nothing
    EXPECT_EQ(skills->SkillList().size(), 1u);
}

TEST_F(SkillTest, ABookTeachesItsSkillAndIsUsedUpOnlyOnSuccess) {
    ASSERT_TRUE(inventory->AddItem(kTigerBook, 0, true));
    // The test keeps its own pointer, so the book can still be offered to LearnBook after it has
    // left the bag.
    Tolvo::ItemPtr book = inventory->slots.back();
    SetPhysique(0);
    EXPECT_EQ(inventory->LearnBook(book), SkillLearnRsp::RequirementFail);
    EXPECT_EQ(inventory->GetItemCount(kTigerBook), 1);
    SetPhysique(100);
    EXPECT_EQ(inventory->LearnBook(book), SkillLearnRsp::None);
    EXPECT_EQ(inventory->GetItemCount(kTigerBook), 0);
    EXPECT_NE(skills->GetSkill(kTigerFist), nullptr);
    EXPECT_EQ(inventory->LearnBook(book), SkillLearnRsp::SourceNotBook)
        << "a book that left the bag teaches nothing more";
    ASSERT_TRUE(inventory->AddItem(kTigerBook, 0, true));
    // A second copy of a known book is refused and stays in the bag, as the count below shows;
    // otherwise the player would lose it for nothing.
    EXPECT_EQ(inventory->LearnBook(inventory->slots.back()), SkillLearnRsp::AlreadyLearned);
    EXPECT_EQ(inventory->GetItemCount(kTigerBook), 1);
    ASSERT_TRUE(inventory->AddItem(kIronSword, 0, true));
    EXPECT_EQ(inventory->LearnBook(inventory->slots.back()), SkillLearnRsp::SourceNotBook);
}

TEST_F(SkillTest, EveryWeaponStyleOfTheTableOwnedMakesAFullStyleButArtsDoNot) {
    EXPECT_FALSE(skills->HasFullStyleAny());
    for (const auto& row : tables->table_skill.skills) {
        // The arts are learned first and alone. Every art is then owned and the answer is still
        // no, so the later yes can only come from the spells.
        if (row.style == SkillStyle::InternalArt || row.style == SkillStyle::ExternalArt) {
            Learn(row.ID);
        }
    }
    EXPECT_FALSE(skills->HasFullStyleAny());
    for (const auto& row : tables->table_skill.skills) {
        if (row.style == SkillStyle::Spell) {
            Learn(row.ID);
        }
    }
    EXPECT_TRUE(skills->HasFullStyleAny());
}

TEST_F(SkillTest, ARebirthLeavesTheDefaultAtLevelOneAndKeepsOldObjectsAlive) {
    const Tolvo::SkillPtr tiger = Learn(kTigerFist);
    // Raised well above 1, so that a reset which kept the old level would show up in the check
    // below.
    skills->GetSkill(kLongFist)->SetLevel(30);
    const double physique = Stat(StatID::Physique);
    skills->OnRebirthReset();
    ASSERT_EQ(skills->SkillList().size(), 1u);
    const Tolvo::SkillPtr fist = skills->SkillList().front();
    EXPECT_EQ(fist->Prototype->ID, kLongFist);
    EXPECT_EQ(fist->Level(), 1);
    EXPECT_FALSE(fist->IsNew);
    EXPECT_TRUE(skills->IsActiveSkill(fist.get()));
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].level, 1);
    // The manager has dropped the tiger, but the shared pointer held here keeps the object alive,
    // and its Prototype still leads to the table row.
    EXPECT_EQ(tiger->Prototype->ID, kTigerFist) << "a card still holding it reads a live object";
    EXPECT_LT(Stat(StatID::Physique), physique);
}

TEST_F(SkillTest, AfterTheRebirthSweepAFormerSwordsmanFightsWithTheDefaultFistAgain) {
    Learn(kGreenBlade);
    Equip(kIronSword);
    // The case needs the blade as main skill beforehand. When the inventory resets, the weapon is
    // gone while the sword skill is still owned, and the default fist has to be active by the end
    // all the same.
    ASSERT_EQ(skills->GetBestMainSkill()->Prototype->ID, kGreenBlade);
    // The sweep in the order of the module list: the inventory resets before the skills.
    for (Tolvo::IRebirthModule* module :
         std::initializer_list<Tolvo::IRebirthModule*>{attributes, inventory, skills}) {
        module->OnRebirthReset();
    }
    for (Tolvo::IRebirthModule* module :
         std::initializer_list<Tolvo::IRebirthModule*>{attributes, inventory, skills}) {
        // Renewing is a second pass over the modules, started only after each of the three has
        // been reset, so no module renews itself against another's old state.
        module->OnRebirthRenew();
    }
    const Tolvo::SkillPtr fist = skills->SkillList().front();
    EXPECT_EQ(inventory->CurrentWeapon, nullptr);
    EXPECT_EQ(skills->GetBestMainSkill(), fist);
    EXPECT_TRUE(skills->IsActiveSkill(fist.get()));
    // The expected Attack is built from the table rather than from an earlier reading, so a
    // modifier left over from the sword or its skill would break the equality.
    double initialAttack = 0;
    for (const auto& stat : tables->table_stat.characterInitialStats) {
        if (stat->id == StatID::Attack) {
            initialAttack = stat->BaseValue().ToDouble();
        }
    }
    EXPECT_DOUBLE_EQ(Stat(StatID::Attack), initialAttack + fist->MainStatValue().ToDouble())
        << "the stats were rebuilt with the default fist active";
}

TEST_F(SkillTest, TheDeveloperLevelIsCheckedAgainstOwnershipAndTheCap) {
    EXPECT_FALSE(skills->DebugSetSkillLevel(kTigerFist, 5)) << "not owned";
    EXPECT_FALSE(skills->DebugSetSkillLevel(kLongFist, -1));
    // One above the cap is the smallest level that has to be refused for being too high; -1 is its
    // counterpart at the lower end.
    EXPECT_FALSE(skills->DebugSetSkillLevel(
        kLongFist, skills->GetSkillMaxLevel(skills->GetSkill(kLongFist).get()) + 1));
    EXPECT_TRUE(skills->DebugSetSkillLevel(kLongFist, 12));
    EXPECT_EQ(Saved()[0].level, 12);
}

TEST_F(SkillTest, BadgesCountNewAndUpgradableSkillsOfAStyle) {
    EXPECT_EQ(skills->GetUpgradableSkillCount(SkillStyle::Fist), 0) << "no coin";
    GiveCoin(1e6);
    EXPECT_EQ(skills->GetUpgradableSkillCount(SkillStyle::Fist), 1);
    Learn(kTigerFist);
    // One new skill, the tiger, plus two that can be upgraded, the tiger and the default fist,
    // makes three. A skill that is both new and upgradable counts once in each number.
    EXPECT_EQ(skills->GetNewSkillCount(SkillStyle::Fist) +
                  skills->GetUpgradableSkillCount(SkillStyle::Fist),
              3);
}

}  // namespace
}  // namespace skilltest

namespace skilltest {
namespace {

TEST_F(SkillTest, TheBossEstimateAsksOfTheMainSkillsStyle) {
    auto& levels = driver.GetScene().CreateNode("levels").AddComponent<Tolvo::LevelManager>();
    levels.Init();
    // Computes the estimate from the same inputs, with only the style chosen by the test. The
    // stats are read at each call, so the second comparison includes what the sword and the blade
    // changed.
    const auto expected = [&](Tolvo::SkillStyle style) {
        return tables->table_level
            .CalculatePowerNeededForLevelBoss(
                levels.CurrentLevel(), levels.NGCount(),
                attributes->GetStatValue(StatID::CriticalChance).ToDouble(),
                attributes->GetStatValue(StatID::CriticalDamage).ToDouble(), style,
                attributes->GetMaxAtkSpeed())
            .ToDouble();
    };
    // Without this check the comparison below would also pass if both sides were zero.
    EXPECT_GT(levels.GetEstimatePowerNeededForBoss().ToDouble(), 0);
    EXPECT_DOUBLE_EQ(levels.GetEstimatePowerNeededForBoss().ToDouble(),
                     expected(Tolvo::SkillStyle::Fist));
    Learn(kGreenBlade);
    Equip(kIronSword);
    EXPECT_DOUBLE_EQ(levels.GetEstimatePowerNeededForBoss().ToDouble(),
                     expected(Tolvo::SkillStyle::Sword));
}

}  // namespace
}  // namespace skilltest

namespace skilltest {
namespace {

TEST_F(SkillTest, AnOlderSaveEarnsTheSkillAchievementsItsSkillsReached) {
    const auto holds = [](Tolvo::AchievementID id, const Tolvo::GameSave& data) {
        for (const auto& row : Tolvo::AchievementBackfillRows()) {
            if (row.id == id) {
                return row.holds(data);
            }
        }
        // A plain false for a missing row would let the EXPECT_FALSE checks pass unnoticed, so the
        // gap is recorded as a failure of its own.
        ADD_FAILURE() << "no backfill row for " << static_cast<int>(id);
        return false;
    };
    // A separate save, not the one the fixture plays on, so the level rows are judged purely by
    // the records written here.
    Tolvo::GameSave data;
    data.battle->skills = std::vector<Tolvo::SkillSave>{{kLongFist, 124}, {kTigerFist, 3}};
    EXPECT_TRUE(holds(Tolvo::AchievementID::Skill_Level_80, data));
    EXPECT_FALSE(holds(Tolvo::AchievementID::Skill_Level_125, data));
    (*data.battle->skills)[1].level = 250;
    // The level 250 sits in the second record while the first stays at 124, so any owned skill can
    // earn the mark, not just the first.
    EXPECT_TRUE(holds(Tolvo::AchievementID::Skill_Level_250, data));
    EXPECT_FALSE(holds(Tolvo::AchievementID::Skill_Style_Full, data));
    for (const auto& row : tables->table_skill.skills) {
        if (row.style == SkillStyle::Spell) {
            Learn(row.ID);
        }
    }
    // The learns above did not touch data, yet the answer changed. The full-style row therefore
    // depends on the live game's skills and not on the save handed to it, unlike the level rows.
    EXPECT_TRUE(holds(Tolvo::AchievementID::Skill_Style_Full, data));
}

}  // namespace
}  // namespace skilltest
