import QtQuick
import Moxian.Kit

// Art sheet, page 2: the minions, then the larger bosses.
Rectangle {
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 24
        y: 24
        spacing: 14
        ArtHeading { text: "小妖" }
        Grid {
            columns: 4
            spacing: 14
            Repeater {
                model: ["fox_spirit", "stone_golem", "bat_demon", "snake",
                        "ghost_lantern", "toad", "wolf", "tree_spirit"]
                ArtCell { art: "enemies/" + modelData; size: 144 }
            }
        }
        ArtHeading { text: "首领" }
        Grid {
            columns: 3
            spacing: 24
            Repeater {
                model: ["boss_demon_general", "boss_jade_dragon", "boss_nine_tail_fox",
                        "boss_bone_lord", "boss_thunder_roc", "boss_black_tortoise",
                        "boss_flame_lion", "boss_snow_ape"]
                ArtCell { art: "enemies/" + modelData; size: 192 }
            }
        }
    }
}
