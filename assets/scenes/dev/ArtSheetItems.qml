import QtQuick
import Moxian.Kit

// Art sheet, page 3: item icons of each kind (pointing up, so they double as the weapon sprites),
// the six quality frames, and a row of icons on their frames as the bag shows them. The complete
// sheet shows every icon.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 22
        y: 24
        spacing: 14
        ArtHeading { text: "物品" }
        Grid {
            columns: 6
            spacing: 10
            Repeater {
                model: ["sword_iron", "sword_bronze", "sword_jade", "sword_flame", "sword_frost",
                        "sword_dragon", "fist_iron_gauntlet", "fist_tiger_claw",
                        "fist_brass_knuckles", "fist_dragon_gauntlet", "artifact_bell",
                        "artifact_mirror", "artifact_gourd", "artifact_seal",
                        "book_sword_azure_edge", "book_fist_tiger", "book_spell_five_thunder",
                        "book_page_1", "book_page_2", "book_page_3",
                        "goods_herb", "goods_ore", "parts/goods_ore_2101_part1", "goods_silk",
                        "goods_pill", "tool_hammer", "tool_whetstone", "treasure_stone"]
                ArtCell { art: "items/" + modelData; size: 92 }
            }
        }
        ArtHeading { text: "品质框" }
        Grid {
            columns: 6
            spacing: 10
            Repeater {
                model: ["frame_white", "frame_green", "frame_blue", "frame_purple",
                        "frame_orange", "frame_red"]
                ArtCell { art: "items/" + modelData; size: 92 }
            }
        }
        ArtHeading { text: "框中物品" }
        Row {
            spacing: 10
            Repeater {
                model: [["white", "sword_iron"], ["green", "goods_herb"], ["blue", "sword_frost"],
                        ["purple", "artifact_mirror"], ["orange", "fist_dragon_gauntlet"],
                        ["red", "sword_dragon"]]
                Item {
                    width: 102
                    height: 102
                    Image {
                        anchors.fill: parent
                        sourceSize: Qt.size(204, 204)
                        source: "qrc:/art/items/frame_" + modelData[0] + ".svg"
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 78
                        height: 78
                        sourceSize: Qt.size(156, 156)
                        source: "qrc:/art/items/" + modelData[1] + ".svg"
                    }
                }
            }
        }
    }
}
