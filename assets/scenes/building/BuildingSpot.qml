import QtQuick
import Moxian.Engine
import Moxian.Kit

// One building on the map: its picture, a hanging name board, a jade "enter" seal when it can
// be entered, the place its coin tips rise from and the burst of motes it plays when it opens.
Item {
    id: spot
    width: 300
    height: 300

    PointerArea {
        id: btnMain
        anchors.fill: parent
        Sprite {
            id: mainTex
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 280; height: 256
            aspect: Sprite.Fit
            source: "qrc:/art/building/constructing.svg"
        }
    }
    Item {
        id: nameLabel
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: nameTxt.implicitWidth + 40
        height: 52
        RoundRect {
            anchors.fill: parent
            corner: 8
            color: Theme.ink
            opacity: 0.82
            border.color: Theme.gold
            border.width: 2
        }
        Label {
            id: nameTxt
            anchors.centerIn: parent
            text: ""
            color: Theme.goldLight
            fontSize: Theme.body
            font.bold: true
            wrapMode: Text.NoWrap
        }
    }
    Item {
        id: enterHintRoot
        anchors.right: parent.right
        y: 214
        width: 64; height: 64
        visible: false
        RoundRect {
            anchors.fill: parent
            corner: 32
            color: Theme.jade
            border.color: Theme.goldLight
            border.width: 2
        }
        Text {
            property string textKey: "sim_enter"
            anchors.centerIn: parent
            text: "进入"
            color: Theme.paper
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            font.bold: true
        }
    }
    Item {
        id: tipsPopRoot
        // As wide as a tip, which starts at its corner: the tips rise over the middle of the
        // building, clear of the boards and banners at its sides, and stop a hand below the name
        // board after their rise of 100.
        anchors.horizontalCenter: parent.horizontalCenter
        y: 176
        width: 200; height: 48
        Component {
            id: tipTemplate
            ProductionTip {}
        }
    }
    ParticleSystem {
        id: fxBuilding
        anchors.horizontalCenter: parent.horizontalCenter
        y: 200
        width: 240
        height: 40
        duration: 0.8
        emissionRate: 0
        bursts: [{time: 0, count: 40}]
        maxParticles: 60
        lifetimeMin: 0.7
        lifetimeMax: 1.2
        speedMin: 80
        speedMax: 200
        sizeMin: 12
        sizeMax: 26
        shape: ParticleSystem.Box
        boxSize: Qt.size(220, 20)
        direction: 90
        coneAngle: 30
        gravity: Qt.point(0, -60)
        startColor: "#ffffff"
        colorOverLifetime: ["#00e0c47f", "#ffe0c47f", "#c06fb59b", "#006fb59b"]
        sizeOverLifetime: [0.6, 1, 0.3]
        source: "qrc:/art/vfx/mote.svg"
    }
}
