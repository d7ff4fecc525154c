import QtQuick
import Moxian.Kit

// An enemy's name over its health bar, as the mock stage shows it.
Column {
    id: hp
    property alias name: nameLabel.text
    property real fill: 1
    spacing: 6
    width: 420

    Label {
        id: nameLabel
        width: hp.width
        horizontalAlignment: Text.AlignHCenter
        fontSize: Theme.heading
        font.bold: true
        color: Theme.ink
        style: Text.Outline
        styleColor: Theme.paper
    }
    Item {
        width: hp.width
        height: 36
        Image {
            anchors.fill: parent
            sourceSize: Qt.size(560, 48)
            source: "qrc:/art/main/hp_bar_frame.svg"
        }
        Image {
            x: 15
            y: 10.5
            width: (hp.width - 30) * hp.fill
            height: 15
            sourceSize: Qt.size(520, 20)
            source: "qrc:/art/main/hp_bar_fill.svg"
        }
    }
}
