import QtQuick
import Moxian.Engine
import Moxian.Kit

// The bag: a rice-paper sheet between the hero line and the tab bar. The selected item's detail
// on top, then the category tabs, the sort choice and the capacity with its jade "+", and the
// grid of cells below.
Item {
    id: page
    width: 700
    height: 1500

    Panel {
        id: sheet
        x: 12; y: 196
        width: parent.width - 24
        height: 1500 - 196 - 136
        padding: 8

        Item {
            id: detailRoot
            x: 10; y: 12
            width: parent.width - 20
            // The selected item's detail as tall as it is, or room for the hint without one.
            height: itemDetails.height > 0 ? itemDetails.height : 200
            ItemDetail { id: itemDetails; width: parent.width }
            Text {
                id: emptySelectionHint
                property string textKey: "inventory_empty_selection"
                anchors.centerIn: parent
                text: "行囊空空，去历练中寻些宝物吧"
                color: Theme.inkFaint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
            }
        }
        Rectangle {
            id: detailRule
            x: 0; y: detailRoot.y + detailRoot.height + 12
            width: parent.width; height: 2
            color: Theme.gold; opacity: 0.6
        }

        Row {
            id: categoryBar
            x: 4; y: detailRule.y + 14
            spacing: 6
            Button {
                id: category0
                property var types: []
                property string displayName: ""
                textKey: "inventory_tab_all"
                text: "全部"
                style: "ink"
                width: 106
                fontSize: Theme.small + 2
            }
            Button {
                id: category1
                property var types: [10000, 10001, 10002, 10003]
                property string displayName: ""
                textKey: "inventory_tab_equipment"
                text: "装备"
                style: "ink"
                width: 106
                fontSize: Theme.small + 2
            }
            Button {
                id: category2
                property var types: [30000, 30001, 30002, 30003, 50000]
                property string displayName: ""
                textKey: "inventory_tab_material"
                text: "材料"
                style: "ink"
                width: 106
                fontSize: Theme.small + 2
            }
            Button {
                id: category3
                property var types: [20000, 20001, 40000, 40001, 40002]
                property string displayName: ""
                textKey: "inventory_tab_other"
                text: "杂物"
                style: "ink"
                width: 106
                fontSize: Theme.small + 2
            }
        }
        Dropdown {
            id: sortDropdown
            anchors.right: parent.right
            anchors.rightMargin: 4
            y: detailRule.y + 14
            width: 188
        }
        Item {
            x: 6; y: detailRule.y + 102
            width: parent.width - 12
            height: 72
            Label {
                id: capacityLabel
                anchors.verticalCenter: parent.verticalCenter
                text: ""
                color: Theme.inkSoft
                fontSize: Theme.small + 2
                wrapMode: Text.NoWrap
            }
            Button {
                id: btnUpgradeCapacity
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                fontSize: Theme.small + 2
                textKey: "inventory_capacity_upgrade"
                text: "扩充行囊"
            }
            Button {
                id: btnPosterShare
                anchors.right: btnUpgradeCapacity.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: 160
                style: "ink"
                fontSize: Theme.small + 2
                textKey: "inventory_share"
                text: "晒宝"
            }
        }
        Flickable {
            id: gridScroll
            x: 4; y: detailRule.y + 182
            width: parent.width - 8
            height: parent.height - y - 8
            clip: true
            contentWidth: width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            flickableDirection: Flickable.VerticalFlick
            Column {
                id: content
                width: gridScroll.width
                Grid {
                    id: gridContent
                    x: Math.max(0, (content.width - width) / 2)
                    columns: 5
                    spacing: 4
                }
            }
        }
        Item {
            id: slotItemPool
            visible: false
            Component { id: slotTemplate; InventorySlot {} }
        }
    }
}
