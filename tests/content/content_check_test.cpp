// The shipped content as the game loads it, and the check itself against content broken on
// purpose: each fault must come back as one line that names its row.

#include "content/content_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>

#include <fmt/format.h>

#include "content/content_scan.h"
#include "engine/app/program.h"
#include "engine/resources/assets.h"
#include "engine/testing/driver.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/inventory/inventory.h"
#include "game/platform/platform_build_profile.h"
#include "game/ui/localization/localization_profile.h"

namespace {

using Tolvo::QuestType;
using Tolvo::ResourceEntry;
using Tolvo::ResourceType;

// Each line starts on a new row with an indent, so a failed expectation prints one problem per row
// below its own message. An empty list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += "\n  " + line;
    }
    return out;
}

// Each test gets its own scene, its own table holder and its own copy of the content, so it may
// break any of them freely. The holder lives in the driver's scene and `tables` merely points at
// it; `data` carries the same pointer, and the two must be kept in step.
class Content : public ::testing::Test {
protected:
    void SetUp() override {
        LoadTables();
        // The texts, sounds, templates and sources are the same for every test: read them once.
        static std::optional<content::Content> loaded;
        // The first test to arrive here fills the static and the later ones in the same process
        // reuse it. It is never written again, so a fault planted by one test can't reach another
        // through it.
        if (!loaded) {
            loaded = content::LoadContent(*tables, MOXIAN_SOURCE_DIR);
        }
        // This copies the shared content. The next line must follow it, because a pointer stored
        // by an earlier test would lead into a scene that has gone with that test's driver.
        data = *loaded;
        data.tables = tables;
    }

    // The shipped tables again, in place of those a case has broken.
    void ReloadTables() {
        // The old holder is destroyed and the scene stepped before a new node takes the name
        // "tables". References, iterators and pointers into the old rows must not be used from
        // here on.
        tables->GetNode().Destroy();
        driver.Step();
        LoadTables();
        data.tables = tables;
    }

    // Declared before the pointer and the content that refer to its scene, so it is built before
    // them and torn down after them.
    engine::testing::Driver driver;
    Tolvo::TableManager* tables = nullptr;
    content::Content data;

private:
    // This sets `tables` but leaves `data.tables` alone, so both callers assign that themselves
    // afterwards.
    void LoadTables() {
        tables = &driver.GetScene().CreateNode("tables").AddComponent<Tolvo::TableManager>();
        tables->Init();
    }
};

// Nothing is broken here, so the shipped content must yield an empty list; a failure prints the
// problems in full.
TEST_F(Content, TheShippedGameHasNoDanglingIdMissingAssetOrBrokenRule) {
    const auto problems = content::CheckContent(data);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << Joined(problems);
    // The check looked at what it should: code and templates name sounds, effects and pictures.
    EXPECT_FALSE(data.soundUses.empty());
    // A check that loops over an empty list reports nothing. If a scan stopped matching, the
    // expectation above would therefore still pass, and these are what would notice.
    EXPECT_FALSE(data.effectUses.empty());
    EXPECT_FALSE(data.templatePictures.empty());
    EXPECT_FALSE(data.templateTexts.empty());
    EXPECT_FALSE(data.codeTexts.empty());
    EXPECT_FALSE(data.codePictures.empty());
    EXPECT_FALSE(data.registeredViews.empty());
    EXPECT_FALSE(data.gestures.gestures.empty());
    EXPECT_GE(data.profiles.size(), 3u);
    // One known picture stands for the names written in a template's list. Other pictures would
    // keep the collection from being empty even if the scan lost this kind, so its name and its
    // place are both asked for.
    EXPECT_TRUE(std::any_of(data.templatePictures.begin(), data.templatePictures.end(),
                            [](const auto& use) {
                                return use.name == "art/minigame/glyph_circle.svg" &&
                                       use.where.ends_with("list 'circle'");
                            }));
}

TEST_F(Content, TheCampaignIsAWholeGame) {
    // 24 levels with a boss each (the check above makes the bosses differ), 12 kinds of minion
    // and a quest line of 60 that follows the campaign to its last boss; and what a run meets
    // besides: the catalogue, the skills, the treasures, the merchants, 12 relics, four skins to
    // wear, each with a portrait of its own (the card no player can claim aside), and a ladder of
    // six realms or more.
    const auto& levels = tables->table_level;
    // A set counts a model once however many levels use it: 24 levels that share their minions in
    // pairs give 12 kinds.
    std::set<std::string> minions;
    for (const auto& level : levels.levelConfigs) {
        minions.insert(level.minionModel.model);
    }
    std::set<std::string> portraits;
    for (const auto& skin : tables->table_skin.skins) {
        // The unlock type leaves out the card that is granted by the system, and the pointer test
        // comes before the portrait is read. Two skins with the same portrait count as one here.
        if (skin.unlockType != Tolvo::SkinUnlockType::SystemGrant && skin.asset) {
            portraits.insert(skin.asset->portraitTemplate);
        }
    }
    const auto& quests = tables->table_quest.MainQuests;
    // Each row pairs a measured count with the least that will do, so the figures are lower bounds
    // and adding content needs no change here. A further area takes one more row.
    const struct {
        const char* what;
        std::size_t count;
        std::size_t least;
    } counts[] = {
        {"levels", static_cast<std::size_t>(levels.maxLevel), 24},
        {"kinds of minion", minions.size(), 12},
        {"quests", quests.size(), 60},
        {"items", tables->table_item.AllItems().size(), 120},
        {"skills", tables->table_skill.skills.size(), 30},
        {"treasures", tables->table_treasure.tsItems.size(), 30},
        {"merchants", tables->table_merchant.merchantPrototypes.size(), 6},
        {"relics", tables->table_item.relics.size(), 12},
        {"skin portraits", portraits.size(), 4},
        {"realms", tables->table_cultivation.cultivationDesign.size(), 6},
    };
    // An expectation rather than an assertion, so every count that falls short is named in one
    // run.
    for (const auto& [what, count, least] : counts) {
        EXPECT_GE(count, least) << what;
    }
    // One quest of this kind anywhere in the list is enough; its place in the list is not looked
    // at. The target is compared with maxLevel itself, so the quest line must grow along with the
    // campaign.
    EXPECT_TRUE(std::any_of(quests.begin(), quests.end(), [&](const auto& quest) {
        return quest.type == QuestType::BossDefeat && quest.targetID == levels.maxLevel;
    }));
}

TEST_F(Content, EveryRelicHasItsPictureEveryTalentARowAndTheMilestonesOpenLevelByLevel) {
    const auto& relics = tables->table_item.relics;
    std::set<std::string> relicIcons;
    for (const auto& relic : relics) {
        relicIcons.insert(relic.icon);
    }
    // The sizes agree only when no icon repeats: 12 relics of which two share a picture leave 11
    // names in the set.
    EXPECT_EQ(relicIcons.size(), relics.size()) << "two relics share a picture";
    // A row for every talent the game knows.
    std::set<int> talents;
    for (const auto& talent : tables->table_talent.talentPool) {
        talents.insert(static_cast<int>(talent.id));
    }
    // The walk goes by number from the first id named here to the last, so it counts on ids
    // without gaps between them. A talent added to the enum after ShopRefreshBonus is not visited
    // until this end is moved.
    for (int id = static_cast<int>(Tolvo::TalentID::MoreOfflineRewardingTime);
         id <= static_cast<int>(Tolvo::TalentID::ShopRefreshBonus); ++id) {
        EXPECT_TRUE(talents.count(id)) << "talent " << id << " has no row";
    }
    // The ladder's milestones open level by level.
    const auto& cultivation = tables->table_cultivation;
    // With fewer than two milestones the loop below would compare nothing and pass, hence the
    // assertion.
    ASSERT_GE(cultivation.milestones.size(), 2u);
    for (std::size_t i = 1; i < cultivation.milestones.size(); ++i) {
        // The rise must be strict: unlock levels of 3, 5, 5 fail at the third milestone.
        EXPECT_GT(cultivation.milestones[i].unlockLevel, cultivation.milestones[i - 1].unlockLevel);
    }
}

// The game's own words keep their characters in the traditional texts, where the regional
// conversion would make another word of them ("刷新令" is no "重新整理令", "周天" no week, a
// silk fan "團扇" no "麵糰扇"), and those wrong readings appear in no traditional text; nor do the
// curly quotes of the simplified texts, which traditional writes as corner brackets.
TEST(ContentTexts, TheGamesOwnWordsKeepTheirCharactersInTraditional) {
    // The texts load without a scene or the design tables, so this test does without the fixture.
    const auto profile = Tolvo::LocalizationSystem::LocalizationProfile::LoadAsset();
    // The loop below reads through the profile, so a failed load has to end the test here.
    ASSERT_TRUE(profile);
    struct Word {
        const char* simplified;
        const char* traditional;
    };
    // Wherever the simplified text holds the left word, the traditional text of the same key must
    // hold the right one. The match is on a part of the text, so "加到桌面" is met by "添加到桌面" as well,
    // but not by "新增到桌面".
    const Word kept[] = {
        {"刷新", "刷新"},     {"周天", "周天"},
        {"刮去", "刮去"},     {"背包", "背包"},
        {"账号", "帳號"},     {"游戏名运行时自动修改", "游戏名运行时自动修改"},
        {"团扇", "團扇"},     {"周而复始", "周而復始"},
        {"如钟", "如鐘"},     {"发布", "發布"},
        {"调试台", "調試臺"}, {"添加到桌面", "加到桌面"},
        {"道观里", "道觀裡"}, {"绣制", "繡製"},
        {"未通过", "未通過"}, {"经脉运行", "經脈運行"},
        {"类型", "類型"},
    };
    // These are looked for in the traditional text of every key, whether or not its simplified
    // text holds one of the words above. Several are fragments, so that "觀里" also catches a longer
    // word around it.
    const char* wrong[] = {"麵糰",   "絹麵",   "週而",   "如鍾",  "釋出",       "除錯臺",
                           "觀里",   "繡制",   "未透過", "型別",  "新增到桌面", "脈執行",
                           "\u201c", "\u201d", "\u2018", "\u2019"};
    std::set<std::string> seen;
    for (const auto& entry : profile->entries) {
        for (const auto& word : kept) {
            // The word is noted as seen before its traditional form is judged, so a wrong form
            // fails just once and does not also upset the count at the end.
            if (entry.zhCN.find(word.simplified) != std::string::npos) {
                seen.insert(word.simplified);
                EXPECT_NE(entry.zhHant.find(word.traditional), std::string::npos)
                    << entry.key << ": " << word.simplified;
            }
        }
        for (const char* reading : wrong) {
            EXPECT_EQ(entry.zhHant.find(reading), std::string::npos)
                << entry.key << ": " << reading;
        }
    }
    // Every row guards a text the game has.
    EXPECT_EQ(seen.size(), std::size(kept));
}

// Faults are planted one at a time in fresh content, the whole check is run, and its report is
// searched for the line expected. The cases are built while the first tables are alive and run
// after those have been replaced, which decides what a case may capture.
TEST_F(Content, EachFaultIsReportedWithItsRow) {
    // Each case reloads the tables, so the cases keep ids rather than pointers into rows.
    std::optional<int> singleCopy;
    // The first item that can be owned once only will do for the reward case, and its ID is kept
    // because the item itself goes with the first reload.
    for (const auto* item : tables->table_item.AllItems()) {
        if (Tolvo::Inventory::IsSingleOwnershipItem(item)) {
            singleCopy = item->ID;
            break;
        }
    }
    // A case below reads the value out of the optional, which needs one to be there.
    ASSERT_TRUE(singleCopy);
    // `fault` only labels a failed case. `expected` is a part of a report line, so it may start in
    // the middle of one and leave out the wording after it.
    struct Case {
        const char* fault;
        // Both halves are handed over because the design tables are not part of the content copy:
        // the holder is changed in place, the rest in the copy. A case names with `auto&` the half
        // it uses.
        std::function<void(Tolvo::TableManager&, content::Content&)> breakIt;
        std::string expected;
    };
    // Taken by value, since cases capture it and run after the reload.
    const int maxLevel = tables->table_level.maxLevel;
    // This reference and the ones like it below reach into the first set of tables. They serve the
    // assertions and the expected texts, which are formatted before any reload; a case must not
    // capture one, but reach the rows through its own argument.
    const auto& shippedBooks = tables->table_item.books;
    // The cases index up to books[2], so three books have to exist.
    ASSERT_GE(shippedBooks.size(), 3u);
    // The cover case gives books[2] the icon of books[0] and needs the two in different frames.
    // With equal quality it would be the same fault as the icon case before it.
    ASSERT_NE(shippedBooks[2].quality, shippedBooks[0].quality);
    const auto& shippedSkills = tables->table_skill.skills;
    ASSERT_GE(shippedSkills.size(), 2u);
    const auto& shippedTalents = tables->table_talent.talentPool;
    ASSERT_GE(shippedTalents.size(), 2u);
    const auto& shippedItems = tables->table_item;
    ASSERT_FALSE(shippedItems.equipments.empty());
    ASSERT_FALSE(shippedItems.uniques.empty());
    ASSERT_FALSE(shippedItems.relics.empty());
    // The relic case changes the first effect of the first relic, so the relic and its effect must
    // both exist.
    ASSERT_FALSE(shippedItems.relics[0].effects.empty());
    const auto& milestones = tables->table_cultivation.milestones;
    ASSERT_FALSE(milestones.empty());
    ASSERT_FALSE(milestones[0].premiumStats.empty());
    const auto& skins = tables->table_skin.skins;
    const auto skinWithEffect = std::find_if(
        skins.begin(), skins.end(), [](const auto& skin) { return !skin.effects.empty(); });
    ASSERT_NE(skinWithEffect, skins.end());
    // The position is kept for the case, because the iterator does not outlive a reload while the
    // same index finds the same skin in the fresh tables.
    const auto skinIndex = static_cast<std::size_t>(skinWithEffect - skins.begin());
    ASSERT_FALSE(data.subUIs.subs.empty());
    // An effect the code shows and one a template shows.
    auto effectUse = [&](const char* from) {
        // The search result is read without a test, so this may be called only once the two
        // assertions below have shown that a match exists. It returns a copy, which the cases can
        // keep.
        return *std::find_if(data.effectUses.begin(), data.effectUses.end(),
                             [&](const auto& use) { return use.where.starts_with(from); });
    };
    ASSERT_TRUE(std::any_of(data.effectUses.begin(), data.effectUses.end(),
                            [](const auto& use) { return use.where.starts_with("src/"); }));
    ASSERT_TRUE(std::any_of(data.effectUses.begin(), data.effectUses.end(),
                            [](const auto& use) { return use.where.starts_with("scenes/"); }));
    // The origin is told by how the recorded place begins: sources under "src/", templates under
    // "scenes/". One of each is taken, so both ways of collecting effects are covered.
    const auto codeEffect = effectUse("src/");
    const auto templateEffect = effectUse("scenes/");
    // Only the table row goes; the recorded use stays and now names an effect the table lacks.
    auto unlist = [](content::Content& c, const std::string& effect) {
        std::erase_if(c.effects.entries, [&](const auto& row) { return row.name == effect; });
    };
    // This swaps the clip list of a shipped sound; a name the table lacks changes nothing, and the
    // case then fails for want of its line. With "sfx_sword_cut_1" put into 'sfx_punch', neither
    // user is named like the clip, so the later entry is reported against the earlier: the text
    // expected below relies on 'sfx_sword_cut' standing before 'sfx_punch' in the table.
    auto setClips = [](content::Content& c, const std::string& sound,
                       const std::vector<std::string>& clips) {
        for (auto& entry : c.sounds.clips) {
            if (entry.name == sound) {
                entry.clips = clips;
            }
        }
    };
    // An id built by a cast, which the checker must refuse; the cases below expect it back as "the
    // stat 99".
    constexpr auto kNoStat = static_cast<Tolvo::StatID>(99);
    // The expected texts that quote shipped ids and icons are formatted here, ahead of the first
    // reload. Indexes count from 0 and the reported levels and quests from 1, so levelConfigs[4]
    // comes back as level 5.
    const Case cases[] = {
        {"a level's text key",
         [](auto& t, auto&) { t.table_level.levelConfigs[4].bossName = "no_such_key"; },
         "LevelTable.json level 5: bossName names the text key 'no_such_key'"},
        {"a boss picture",
         [](auto& t, auto&) {
             t.table_level.levelConfigs[6].bossModel.model = "art/enemies/none.svg";
         },
         "LevelTable.json level 7: bossModel.model names the picture 'art/enemies/none.svg'"},
        {"a boss figure used twice",
         [](auto& t, auto&) {
             // Level 3 takes the figure of level 2, and the report names the later of the two.
             auto& levels = t.table_level.levelConfigs;
             levels[2].bossModel.model = levels[1].bossModel.model;
         },
         "LevelTable.json level 3: the boss figure"},
        {"a boss drawn as a minion",
         [](auto& t, auto&) {
             // The expected line spells out the shipped picture of the minion of level 5, so
             // giving that level another minion means changing the text below too.
             auto& levels = t.table_level.levelConfigs;
             levels[9].bossModel.model = levels[4].minionModel.model;
         },
         "LevelTable.json level 10: the boss figure 'art/enemies/tree_spirit.svg' is the minion of "
         "level 5"},
        {"a level row missing", [](auto& t, auto&) { t.table_level.levelConfigs.pop_back(); },
         "level rows for maxLevel"},
        {"too short a run", [](auto& t, auto&) { t.table_level.maxLevel = 18; },
         "maxLevel 18 leaves the achievement"},
        {"a reward item",
         [](auto& t, auto&) {
             t.table_quest.MainQuests[3].rewards = {ResourceEntry(ResourceType::Item, 99999, 1)};
         },
         "QuestTable.json quest 4 rewards line 1: names the item 99999"},
        {"a single-copy reward",
         [id = *singleCopy](auto& t, auto&) {
             // The capture copies the number out of the optional, so the case depends on no item
             // of the first tables.
             t.table_quest.MainQuests[1].rewards = {ResourceEntry(ResourceType::Item, id, 1)};
         },
         "QuestTable.json quest 2: rewards the single-copy item"},
        {"a quest past the last level",
         [maxLevel](auto& t, auto&) {
             // Type and target are set together, so that the target is judged as a level. One past
             // maxLevel is the first number that must fail.
             auto& quest = t.table_quest.MainQuests[5];
             quest.type = QuestType::BossDefeat;
             quest.targetID = maxLevel + 1;
         },
         "QuestTable.json quest 6: names level"},
        {"a gap in the quest ids", [](auto& t, auto&) { t.table_quest.MainQuests[7].ID = 99; },
         "QuestTable.json quest 99: row 8 should be quest 8"},
        {"a building opened by no quest",
         [](auto& t, auto&) { t.table_simulation.buildings[0].unlockQuestID = 999; },
         "unlockQuestID 999 is no later quest"},
        {"a guide step waiting for no quest",
         [](auto&, auto& c) {
             // Only the first step with this event is changed. If the guide had none, nothing
             // would be broken and the case would fail, which shows that it has lost its subject.
             for (auto& step : c.guide.steps) {
                 if (step.trigger.evt == 1007) {
                     step.trigger.intData = 999;
                     break;
                 }
             }
         },
         "waits for quest 999"},
        {"placeholders that differ",
         [](auto&, auto& c) {
             // The simplified text has {0} and the traditional one has none. The file is entered
             // as well, because the report takes its name from `textFiles`.
             c.texts.entries.push_back({"probe_count", "{0}个", "個"});
             c.textFiles["probe_count"] = "assets/text/keys_probe.json";
         },
         "assets/text/keys_probe.json key 'probe_count': placeholders differ"},
        {"a second name for the coin",
         [](auto&, auto& c) {
             // No file is entered for this key, so the line begins with "texts:" and the expected
             // part starts after it. Both texts are filled in and neither has a placeholder, which
             // leaves the name of the coin as the fault.
             c.texts.entries.push_back({"probe_coin", "获得金币", "獲得金幣"});
         },
         "key 'probe_coin': calls the coin '金币', which the game calls '灵石'"},
        {"a sound clip",
         [](auto&, auto& c) {
             // The entry has a clip of its own name, but that name is not among the decoded clips,
             // so the clip is what gets reported.
             c.sounds.clips.push_back({"sfx_probe", {"sfx_probe"}});
         },
         "SFXAssetTable.json clips 'sfx_probe': the clip 'sfx_probe' is missing"},
        {"a sound the code plays",
         [](auto&, auto& c) {
             // The place is made up; the check only repeats it at the head of the line.
             c.soundUses.push_back({"sfx_gone", "src/x.cpp:3"});
         },
         "src/x.cpp:3: plays the sound 'sfx_gone'"},
        {"an effect template",
         [](auto&, auto& c) {
             c.effects.entries.push_back({"fx_probe", "vfx/NoSuchEffect"});
         },
         "VFXAssetTable.json 'fx_probe': scene names the template 'vfx/NoSuchEffect'"},
        {"a label's text key",
         [](auto&, auto& c) {
             c.templateTexts.push_back({"no_label_key", "scenes/X.qml"});
         },
         "scenes/X.qml: a label names the text key 'no_label_key'"},
        {"a template picture",
         [](auto&, auto& c) {
             c.templatePictures.push_back({"art/ui/none.svg", "scenes/X.qml"});
         },
         "scenes/X.qml: a picture names the picture 'art/ui/none.svg'"},
        {"an item named as a relic",
         [](auto& t, auto&) { t.table_item.relics.front().name = "item_1001_name"; },
         "the name of ItemDatabase.json item 1001"},
        {"a plain rectangle with a radius",
         [](auto&, auto& c) {
             // Here `name` carries the radius and `where` the line of the template. The number
             // comes back twice in the report, the second time in the advice on what to write.
             c.roundedRectangles.push_back({"12", "scenes/X.qml:7"});
         },
         "scenes/X.qml:7: a Rectangle with the radius '12' keeps its corner picture while hidden; "
         "write RoundRect with 'corner: 12'"},
        {"a gap in the check-in days",
         [](auto& t, auto&) {
             // Taking out the second of the days 1, 2, 3 leaves 1, 3, so row 2 no longer holds day
             // 2.
             auto& days = t.table_activity.dailyCheckinRewards;
             days.erase(days.begin() + 1);
         },
         "ActivityTable.json check-in: row 2 should be day 2"},
        {"no check-in day", [](auto& t, auto&) { t.table_activity.dailyCheckinRewards.clear(); },
         "ActivityTable.json check-in: no day"},
        {"invitation stages out of order",
         [](auto& t, auto&) { t.table_activity.inviterRewards[1].requireAmount = 1; },
         "ActivityTable.json invitation stage 2: requireAmount 1"},
        {"a club task without a row",
         [](auto& t, auto&) { t.table_activity.dailyInteractRewards.pop_back(); },
         "ActivityTable.json club: no row for task 4"},
        {"a board without its presentation",
         [](auto& t, auto&) { t.table_ranking.rankingMetas.pop_back(); },
         "RankingTable.json board 2: no presentation"},
        {"a mini game's view template",
         [](auto& t, auto&) {
             t.table_minigames.minigames->at(0).viewTemplate = "minigame/NoSuchView";
         },
         "MiniGameTable.json game 1: viewTemplate names the template 'minigame/NoSuchView'"},
        {"a mini game's reward",
         [](auto& t, auto&) {
             t.table_minigames.minigames->at(0).rewards[0].reward =
                 ResourceEntry(ResourceType::Item, 99999, 1);
         },
         "MiniGameTable.json game 1 rewards line 1: names the item 99999"},
        {"a parry sound", [](auto& t, auto&) { t.table_minigames.configGP->sfxParry = "sfx_gone"; },
         "MiniGameTable.json configGP: sfxParry names the sound 'sfx_gone'"},
        {"a shape without a glyph",
         [](auto&, auto& c) {
             c.gestures.gestures.push_back({"spiral", {{0, 0}, {1, 1}}});
         },
         "GestureDatabase.json shape 'spiral': MiniGameTable.json configGP.gestureConfigs has no "
         "glyph"},
        {"a perfect parry inside the collider",
         [](auto& t, auto&) { t.table_minigames.configGP->perfectParry->radius = 0.5f; },
         "configGP: perfectParry.radius must be authored and exceed colliderRadius"},
        {"too few multi-parry factors",
         [](auto& t, auto&) { t.table_minigames.configGP->multiParry->bonusFactors.resize(2); },
         "configGP: multiParry.bonusFactors needs 3 entries"},
        {"a text key the code names",
         [](auto&, auto& c) {
             c.codeTexts.push_back({"no_code_key", "src/y.cpp:7"});
         },
         "src/y.cpp:7: the code names the text key 'no_code_key'"},
        {"a picture the code names",
         [](auto&, auto& c) {
             // The path is given with its "qrc:/" prefix, and the expected line repeats it
             // unchanged.
             c.codePictures.push_back({"qrc:/art/ui/gone.svg", "src/y.cpp:8"});
         },
         "src/y.cpp:8: the code names the picture 'qrc:/art/ui/gone.svg'"},
        {"a realm without its emblem",
         [](auto& t, auto&) { t.table_cultivation.cultivationDesign.push_back({.id = 99}); },
         "CultivationTable.json realm 99: the emblem names the picture "
         "'art/cultivation/realm_99.svg'"},
        {"a skin past the last level",
         [maxLevel](auto& t, auto&) {
             // Every skin opened by level is moved out of range, while the expected line looks for
             // skin 2 alone, which must therefore stay a skin of that kind.
             for (auto& skin : t.table_skin.skins) {
                 if (skin.unlockType == Tolvo::SkinUnlockType::LevelReached) {
                     skin.reqLevel = maxLevel + 1;
                 }
             }
         },
         fmt::format("SkinTable.json skin 2: reqLevel {} is no level of the run", maxLevel + 1)},
        {"a treasure past the last level",
         [maxLevel](auto& t, auto&) { t.table_treasure.tsItems[4].unlockLevel = maxLevel + 1; },
         fmt::format("TreasureTable.json treasure {}: unlockLevel {} is no level of the run",
                     tables->table_treasure.tsItems[4].id, maxLevel + 1)},
        {"two standard finds for one level",
         [](auto& t, auto&) {
             // The pointers stay valid because the rows are neither added to nor removed while
             // they are held. at() throws if there are fewer than two standard finds, so the test
             // fails rather than reading past the end.
             std::vector<Tolvo::TreasureConfig*> standards;
             for (auto& row : t.table_treasure.tsItems) {
                 if (row.tag == Tolvo::TreasureTag::LevelStandard) {
                     standards.push_back(&row);
                 }
             }
             standards.at(1)->unlockLevel = standards.at(0)->unlockLevel;
         },
         "already has the standard find treasure"},
        // Things that look or sound like another: a book given another's cover in the same
        // frame, a manual given it in a frame of its own, a skill or a talent drawn with
        // another's picture, and a named sound that only plays another's clip.
        {"a book's icon in another's frame",
         [](auto& t, auto&) {
             // Icon and quality are both copied, since a frame goes with the quality and this case
             // is about two books that look alike in the same one.
             auto& books = t.table_item.books;
             books[1].icon = books[0].icon;
             books[1].quality = books[0].quality;
         },
         fmt::format("ItemDatabase.json item {}: icon '{}'", shippedBooks[1].ID,
                     shippedBooks[0].icon)},
        {"a manual's cover",
         [](auto& t, auto&) {
             auto& books = t.table_item.books;
             // Only the icon is copied. The qualities differ, as asserted above, so the fault is
             // the shared cover and not the icon within one frame.
             books[2].icon = books[0].icon;
         },
         fmt::format("ItemDatabase.json book {}: cover '{}' is the cover of book {}",
                     shippedBooks[2].ID, shippedBooks[0].icon, shippedBooks[0].ID)},
        {"a skill's icon",
         [](auto& t, auto&) {
             auto& skills = t.table_skill.skills;
             skills[1].icon = skills[0].icon;
         },
         fmt::format("SkillDatabase.json skill {}: icon '{}' looks like skill {}",
                     shippedSkills[1].ID, shippedSkills[0].icon, shippedSkills[0].ID)},
        {"a talent's icon",
         [](auto& t, auto&) {
             // The second talent takes the icon of the first, and the check reports the later row
             // against the earlier one, so the expected text names them in that order.
             auto& talents = t.table_talent.talentPool;
             talents[1].icon = talents[0].icon;
         },
         fmt::format("TalentTable.json talent {}: icon '{}' looks like talent {}",
                     static_cast<int>(shippedTalents[1].id), shippedTalents[0].icon,
                     static_cast<int>(shippedTalents[0].id))},
        {"a sound of another's clip",
         [](auto&, auto& c) {
             // Whole clip lists are compared, so this holds while 'sfx_lightning' plays exactly
             // this one clip. The probe is added at the end and is therefore the one reported.
             c.sounds.clips.push_back({"sfx_probe_echo", {"sfx_lightning"}});
         },
         "SFXAssetTable.json 'sfx_probe_echo': plays the same clips as 'sfx_lightning'"},
        // Ids the loader takes whatever their number: items and a stat, effect or view.
        {"an item the shop ignores",
         [](auto& t, auto&) { t.table_shop.ignoredItems.push_back(99999); },
         "ShopTable.json ignoredItems: names the item 99999"},
        {"an equipment's power",
         [=](auto& t, auto&) { t.table_item.equipments[0].powers.at(0).id = kNoStat; },
         fmt::format("ItemDatabase.json item {}: powers.id names the stat 99",
                     shippedItems.equipments[0].ID)},
        {"a unique item's stat",
         [=](auto& t, auto&) { t.table_item.uniques[0].stat.id = kNoStat; },
         fmt::format("ItemDatabase.json item {}: stat.id names the stat 99",
                     shippedItems.uniques[0].ID)},
        {"a skill's main stat",
         [=](auto& t, auto&) {
             // A new Stat replaces the pointer, so the object it pointed to before is left as it
             // was.
             t.table_skill.skills[0].mainStat = std::make_shared<Tolvo::Stat>(kNoStat, 1);
         },
         fmt::format("SkillDatabase.json skill {}: mainStat.id names the stat 99",
                     shippedSkills[0].ID)},
        {"a skill's sub stat",
         [](auto& t, auto&) {
             // None has the number 0, so the report speaks of "the stat 0". An id can be wrong
             // without being out of range.
             t.table_skill.skills[1].subStats.push_back(
                 std::make_shared<Tolvo::Stat>(Tolvo::StatID::None, 1));
         },
         fmt::format("SkillDatabase.json skill {}: subStats.id names the stat 0",
                     shippedSkills[1].ID)},
        {"a milestone's stat",
         [=](auto& t, auto&) {
             t.table_cultivation.milestones[0].premiumStats[0].id = kNoStat;
         },
         fmt::format("CultivationTable.json milestone {}: premiumStats.id names the stat 99",
                     milestones[0].id)},
        {"a relic's effect",
         [](auto& t, auto&) {
             t.table_item.relics[0].effects[0].id = static_cast<Tolvo::RelicEffectID>(99);
         },
         fmt::format("ItemDatabase.json relic {}: effects.id names the effect 99",
                     shippedItems.relics[0].ID)},
        {"a skin's effect",
         [=](auto& t, auto&) {
             // The index is captured by value and applied to the fresh tables, where it finds the
             // skin with an effect again.
             t.table_skin.skins[skinIndex].effects[0].id = Tolvo::RelicEffectID::None;
         },
         fmt::format("SkinTable.json skin {}: effects.id names the effect 0",
                     static_cast<int>(skinWithEffect->id))},
        {"a sub-UI's view",
         [](auto&, auto& c) { c.subUIs.subs[0].component = "NoSuchView"; },
         fmt::format("SubUITable.json sub-UI {}: component 'NoSuchView' is no view the game "
                     "registers",
                     static_cast<int>(data.subUIs.subs[0].id))},
        // Keys handed on by a template's own property, as the kit's labels take them.
        {"a caption's text key",
         [](auto&, auto& c) {
             // The snippet goes through the template scanner instead of straight into
             // `templateTexts`, so the case fails if either the scan overlooks captionKey or the
             // check overlooks the key.
             content::CollectTemplateText(R"(StatRow { captionKey: "no_caption_key" })",
                                          "scenes/X.qml", c);
         },
         "scenes/X.qml: a label names the text key 'no_caption_key'"},
        {"a title's text key",
         [](auto&, auto& c) {
             content::CollectTemplateText(R"(NGRecordLine { titleKey: "no_title_key" })",
                                          "scenes/X.qml", c);
         },
         "scenes/X.qml: a label names the text key 'no_title_key'"},
        {"a type's text key",
         [](auto&, auto& c) {
             content::CollectTemplateText(R"(SkillOverviewCard { typeKey: "no_type_key" })",
                                          "scenes/X.qml", c);
         },
         "scenes/X.qml: a label names the text key 'no_type_key'"},
        {"an effect the code shows",
         [=](auto&, auto& c) { unlist(c, codeEffect.name); },
         fmt::format("{}: shows the effect '{}'", codeEffect.where, codeEffect.name)},
        {"an effect a template shows",
         [=](auto&, auto& c) { unlist(c, templateEffect.name); },
         fmt::format("{}: shows the effect '{}'", templateEffect.where, templateEffect.name)},
        // Sounds that overlap: a take of one sound in another, and a sound of borrowed clips.
        {"a take of another sound",
         [=](auto&, auto& c) { setClips(c, "sfx_punch", {"sfx_punch_1", "sfx_sword_cut_1"}); },
         "SFXAssetTable.json clips 'sfx_punch': the clip 'sfx_sword_cut_1' is a clip of "
         "'sfx_sword_cut' too"},
        {"a sound of borrowed clips",
         [=](auto&, auto& c) { setClips(c, "sfx_spell_hit", {"sfx_lightning", "sfx_parry"}); },
         "SFXAssetTable.json clips 'sfx_spell_hit': borrows the clip 'sfx_lightning' without a "
         "clip of its own"},
        {"a build profile's cover",
         [](auto&, auto& c) {
             // A new profile is added rather than a loaded one altered: the profiles are held
             // through pointers, so a change to a loaded one would show in `data` and in the cases
             // after this. The resource name "PlatformProfile/Probe" appears in the report as
             // "platform/Probe.json".
             auto profile = std::make_shared<Tolvo::EditorBuildProfile>();
             profile->resourceName = "PlatformProfile/Probe";
             profile->cover_img = "art/bg/gone.svg";
             c.profiles.push_back(profile);
         },
         "platform/Probe.json: cover_img names the picture 'art/bg/gone.svg'"},
    };
    // Each case starts from the shipped rows.
    for (const auto& c : cases) {
        // The order matters: reloading also points `data` at the new tables, and the copy made
        // next takes that pointer along. A copy made earlier would still point at the destroyed
        // holder.
        ReloadTables();
        content::Content broken = data;
        c.breakIt(*tables, broken);
        const auto problems = content::CheckContent(broken);
        // One fault may bring several lines, for instance when two rules look at the same row, so
        // it is enough that the expected one is among them.
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const auto& line) {
            return line.find(c.expected) != std::string::npos;
        });
        // An expectation, so the remaining cases still run after one has failed.
        EXPECT_TRUE(named) << c.fault << ": expected \"" << c.expected << "\" in"
                           << Joined(problems);
    }
}

TEST(ContentProfiles, EveryShippedProfileShowsTheWindowsIcon) {
    for (const char* name : {"RuntimeProfile", "AndroidBuildProfile", "EditorBuildProfile"}) {
        const auto profile = Tolvo::LoadBuildProfile(std::string("PlatformProfile/") + name);
        // The profile is read right below, so a missing one ends the test, together with the names
        // still to come.
        ASSERT_NE(profile, nullptr) << name;
        EXPECT_EQ(profile->app_icon, engine::kAppIcon) << name;
        // Equal names alone would pass even if the icon were not among the assets, so its presence
        // is asked for too.
        EXPECT_TRUE(engine::AssetExists(profile->app_icon)) << name;
    }
}

}  // namespace
