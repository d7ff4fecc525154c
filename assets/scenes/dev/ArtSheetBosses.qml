import QtQuick
import Moxian.Kit

// Art sheet of the bosses alone, large enough to judge each figure's pose, garment and weapon
// beside its neighbours; the enemies page shows them small next to the minions.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 14
        y: 18
        spacing: 10
        ArtHeading { text: "首领" }
        Grid {
            columns: 4
            spacing: 6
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
                ArtCell { art: "enemies/" + modelData; size: 152; labelSize: 14 }
            }
        }
    }
}
