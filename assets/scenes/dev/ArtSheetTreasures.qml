import QtQuick
import Moxian.Kit

// Art sheet, page 4: armour, charms, materials and the antique treasures, then all of them at the
// bag's size on the frame of their quality, so each can be told from the others at a glance.
Rectangle {
    id: sheet
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    readonly property var frames: ["white", "green", "blue", "purple", "orange", "red"]

    Column {
        x: 22
        y: 24
        spacing: 14
        ArtHeading { text: "护甲与杂物" }
        Grid {
            columns: 6
            spacing: 10
            Repeater {
                model: ["armor_robe", "armor_chain", "armor_turtle", "charm_fortune", "jade_taiji",
                        "vip_invitation", "material_wood", "material_cloth"]
                ArtCell { art: "items/" + modelData; size: 92 }
            }
        }
        ArtHeading { text: "古玩" }
        Grid {
            columns: 6
            spacing: 10
            Repeater {
                model: ["treasure_bowl", "treasure_jade_cicada", "treasure_mirror",
                        "treasure_hairpin", "treasure_scroll", "treasure_ginseng",
                        "treasure_jade_disc", "treasure_bronze_cup", "treasure_peach",
                        "treasure_calligraphy", "treasure_jade_suit", "treasure_rubbing",
                        "treasure_pearl", "treasure_he_jade", "treasure_coins"]
                ArtCell { art: "items/" + modelData; size: 92 }
            }
        }
        ArtHeading { text: "框中物品" }
        Grid {
            columns: 8
            spacing: 6
            // Each picture with the quality its table row gives it.
            Repeater {
                model: [["armor_robe", 1], ["armor_chain", 3], ["armor_turtle", 5],
                        ["charm_fortune", 2], ["jade_taiji", 4], ["vip_invitation", 2],
                        ["material_wood", 1], ["material_cloth", 1], ["treasure_bowl", 0],
                        ["treasure_jade_cicada", 1], ["treasure_mirror", 1],
                        ["treasure_hairpin", 1], ["treasure_scroll", 2], ["treasure_ginseng", 2],
                        ["treasure_jade_disc", 2], ["treasure_bronze_cup", 3],
                        ["treasure_peach", 3], ["treasure_calligraphy", 3],
                        ["treasure_jade_suit", 4], ["treasure_rubbing", 4], ["treasure_pearl", 3],
                        ["treasure_he_jade", 4], ["treasure_coins", 0]]
                Item {
                    width: 76
                    height: 76
                    Image {
                        anchors.fill: parent
                        sourceSize: Qt.size(152, 152)
                        source: "qrc:/art/items/frame_" + sheet.frames[modelData[1]] + ".svg"
                    }
                    Image {
                        anchors.centerIn: parent
                        width: 58
                        height: 58
                        sourceSize: Qt.size(116, 116)
                        source: "qrc:/art/items/" + modelData[0] + ".svg"
                    }
                }
            }
        }
    }
}
