/*
 * Checks the game's own sound table against two lists of names and against the audio files built
 * into the test program. The single test loads the table, folds its effects and its music into two
 * separate sets of names, and then looks up clip files and listed names in turn. Only the load is
 * asserted; the later checks are expectations, so one run can report several mismatches.
 */
#include "game/audio/sfx_asset_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "audio_assets.h"

namespace {

// Every sound the game asks for by name.
constexpr std::string_view kPlayed[] = {
    "sfx_btn_common",     "sfx_ui_open",       "sfx_ui_switch",     "sfx_coin_collect",
    "sfx_coin_click",     "sfx_quest_done",    "sfx_upgrade",       "sfx_equip",
    "sfx_craft",          "sfx_craft_fail",    "sfx_craft_protect", "sfx_relic_craft",
    "sfx_polish",         "sfx_building",      "sfx_door_open",     "sfx_heavy_bell",
    "sfx_guqin",          "sfx_bubble",        "sfx_warn",          "sfx_sword_swing",
    "sfx_sword_critical", "sfx_fist_critical", "sfx_parry",         "sfx_lightning",
    "sfx_enemy_dead",     "sfx_boss_win",      "sfx_boss_fail",     "sfx_punch",
    "sfx_sword_cut",      "sfx_spell_shoot",   "sfx_spell_hit",     "sfx_spell_critical",
    "sfx_parry_perfect"};
// Kept apart from the effects because these are looked up among the music entries: a track filed
// under the effects by mistake fails here.
constexpr std::string_view kMusic[] = {"bgm_boss_battle", "bgm_relics"};

TEST(SFXAssetTableTest, TheShippedTableNamesEverySoundOnceWithClipsTheProgramCarries) {
    const auto table = Tolvo::LoadSFXAssetTable();
    ASSERT_TRUE(table);
    const auto carried = assets::AudioNames();
    // A repeated name shows as a failed insert. Each list gets its own set, so a name used in both
    // lists is not reported.
    auto names = [](const std::vector<Tolvo::SFXClipEntry>& entries) {
        std::set<std::string, std::less<>> set;
        for (const auto& entry : entries) {
            EXPECT_TRUE(set.insert(entry.name).second) << entry.name << " twice";
            EXPECT_FALSE(entry.clips.empty()) << entry.name;
        }
        return set;
    };
    const auto clips = names(table->clips);
    const auto bgms = names(table->bgms);
    for (const auto* entries : {&table->clips, &table->bgms}) {
        for (const auto& entry : *entries) {
            for (const std::string& file : entry.clips) {
                EXPECT_NE(std::find(carried.begin(), carried.end(), file), carried.end()) << file;
            }
        }
    }
    for (std::string_view name : kPlayed) {
        EXPECT_TRUE(clips.contains(name)) << name;
    }
    for (std::string_view name : kMusic) {
        EXPECT_TRUE(bgms.contains(name)) << name;
    }
    EXPECT_TRUE(bgms.contains(table->defaultLooperMusic));
}

}  // namespace
