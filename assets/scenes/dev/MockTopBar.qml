import QtQuick
import Moxian.Kit

// The top bar of a mock: the lacquered plaque with coin, spirit stones and rebirth tokens.
Item {
    id: bar
    property string coin: "12.8万"
    property string gems: "260"
    property string tokens: "3"
    width: 700
    height: 120

    component Slot: Row {
        property string icon
        property alias amount: slotText.text
        spacing: 10
        Image {
            width: 40
            height: 40
            sourceSize: Qt.size(96, 96)
            source: "qrc:/art/" + icon + ".svg"
        }
        Label {
            id: slotText
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.body
            color: Theme.goldLight
        }
    }

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(700, 120)
        source: "qrc:/art/main/top_bar.svg"
    }
    Slot { x: 58; y: 38; icon: "vfx/coin"; amount: bar.coin }
    Slot { x: 265; y: 38; icon: "currency/gem"; amount: bar.gems }
    Slot { x: 472; y: 38; icon: "icons/ng_token"; amount: bar.tokens }
}
