import QtQuick
import Moxian.Engine
import Moxian.Kit
import "../popups"

// The run record: six lines on a rice-paper scroll under a cinnabar title.
Item {
    id: pop
    width: 700
    height: 1500

    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
    }

    Panel {
        id: contentRoot
        anchors.centerIn: parent
        width: 620
        height: 790
        padding: 30

        Text {
            property string textKey: "ng_record_title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "轮回录"
            color: Theme.cinnabar
            font.family: Theme.fontFamily
            font.pixelSize: Theme.title
            font.bold: true
        }
        Column {
            y: 90
            spacing: 6
            NGRecordLine {
                id: ngCount
                titleKey: "ng_record_count"; titleText: "轮回次数"
                thresholds: ["1", "3", "6"]
                colors: ["Grey", "Blue", "Orange"]
            }
            NGRecordLine {
                id: highestPower
                titleKey: "ng_record_power"; titleText: "最高战力"
                thresholds: ["1", "10000", "1000000"]
                colors: ["Grey", "Purple", "Orange"]
            }
            NGRecordLine {
                id: bestNgTime
                titleKey: "ng_record_best_time"; titleText: "最快通关"
                isSmallerBetter: true
                thresholds: ["86400", "14400", "3600"]
                colors: ["Grey", "Blue", "Orange"]
            }
            NGRecordLine { id: bestNgWeapon; titleKey: "ng_record_best_weapon"; titleText: "通关兵器" }
            NGRecordLine { id: bestNgSkill; titleKey: "ng_record_best_skill"; titleText: "通关功法" }
            NGRecordLine { id: currentGameTime; titleKey: "ng_record_current_time"; titleText: "本世用时" }
        }
        Button {
            id: btnPosterShare
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 200
            style: "ink"
            textKey: "ng_record_share"
        }
    }
    CloseSeal {
        id: btnX
        x: 610; y: 326
    }
}
