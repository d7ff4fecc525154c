import QtQuick
import Moxian.Kit

// Art sheet, page 2: the minions, then the larger bosses.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 24
        y: 24
        spacing: 14
        ArtHeading { text: "小妖" }
        Grid {
            columns: 6
            spacing: 8
            Repeater {
                model: ["fox_spirit", "toad", "tree_spirit", "wolf", "snow_monkey",
                        "ghost_lantern", "bat_demon", "fire_imp", "scorpion", "stone_golem",
                        "paper_crane", "snake", "shadow"]
                ArtCell { art: "enemies/" + modelData; size: 86 }
            }
        }
        ArtHeading { text: "首领" }
        Grid {
            columns: 6
            spacing: 8
            // In campaign order: bamboo, snow, fire and cloud, six bosses each.
            Repeater {
                model: ["boss_bamboo_bandit", "boss_green_snake_lady", "boss_nine_tail_fox",
                        "boss_giant_spider", "boss_tree_elder", "boss_bamboo_swordmaster",
                        "boss_snow_ape", "boss_ice_witch", "boss_white_tiger", "boss_frost_monk",
                        "boss_black_tortoise", "boss_frost_sword_immortal",
                        "boss_fire_alchemist", "boss_flame_lion", "boss_bone_lord",
                        "boss_centipede_king", "boss_blood_priest", "boss_demon_general",
                        "boss_thunder_roc", "boss_heaven_general", "boss_vermilion_phoenix",
                        "boss_jade_dragon", "boss_star_sage", "boss_heavenly_demon"]
                ArtCell { art: "enemies/" + modelData; size: 86 }
            }
        }
    }
}
