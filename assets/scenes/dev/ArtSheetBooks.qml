import QtQuick
import Moxian.Kit

// Art sheet of the manuals, one row per style in the order of the skill sheet: the style's cover
// colour is shared, the emblem on it is the motif of the skill the manual teaches. Below, the
// parts of the manuals that are put together from three, each pinned with its manual's cover.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 22
        y: 20
        spacing: 10
        Repeater {
            model: [["sword", ["willow_leaf", "flowing_cloud", "azure_edge", "purple_lightning",
                               "taiyi", "green_lotus"]],
                    ["fist", ["long_fist", "arhat", "bagua", "tiger", "vajra_palm", "dragon_palm"]],
                    ["spell", ["ward", "fire_drawing", "palm_thunder", "five_thunder",
                               "samadhi_fire", "nine_thunder"]],
                    ["internal", ["breathing", "small_circuit", "taixuan", "purple_mist",
                                  "sinew_classic", "innate"]],
                    ["external", ["iron_shirt", "light_body", "golden_bell", "thirteen_passes",
                                  "vajra", "overlord"]]]
            Column {
                id: group
                readonly property string style: modelData[0]
                spacing: 6
                ArtHeading { text: "items/book_" + group.style }
                Grid {
                    columns: 6
                    spacing: 10
                    Repeater {
                        model: modelData[1]
                        ArtCell { art: "items/book_" + group.style + "_" + modelData; size: 86 }
                    }
                }
            }
        }
        ArtHeading { text: "items/parts" }
        Grid {
            rows: 3
            flow: Grid.TopToBottom
            spacing: 6
            Repeater {
                model: ["sword_azure_edge", "fist_tiger", "fist_bagua", "fist_dragon_palm",
                        "spell_five_thunder", "spell_samadhi_fire", "internal_taixuan",
                        "internal_innate", "external_overlord"].map(
                           name => [1, 2, 3].map(part => name + "_part" + part)).reduce(
                           (all, parts) => all.concat(parts), [])
                RoundRect {
                    width: 66
                    height: 66
                    corner: 6
                    color: Theme.paperShade
                    border.color: Theme.goldLight
                    border.width: 1
                    Image {
                        anchors.centerIn: parent
                        width: 60
                        height: 60
                        sourceSize: Qt.size(120, 120)
                        source: "qrc:/art/items/parts/book_" + modelData + ".svg"
                    }
                }
            }
        }
    }
}
