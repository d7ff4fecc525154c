import QtQuick
import Moxian.Engine
import Moxian.Kit

// One talent card: the rarity's seal on a card tinted in the rarity's colour, the talent's name
// below it, and a gold frame while the card is chosen.
Item {
    id: card
    property real nameSize: Theme.body
    // The name in paper over a tinted card; in ink over the faded face-down card, where paper
    // would vanish into it.
    property color nameColor: Theme.paper
    property color hiddenNameColor: Theme.ink
    width: 180
    height: 260

    Sprite {
        id: selectedFrame
        anchors.fill: parent
        anchors.margins: -width * 0.055
        aspect: Sprite.Stretch
        source: "qrc:/art/talent/card_frame.svg"
    }
    Sprite {
        id: cardBg
        anchors.fill: parent
        aspect: Sprite.Stretch
        source: "qrc:/art/talent/card_bg.svg"
    }
    Sprite {
        id: rarityIcon
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.11
        width: parent.width * 0.64
        height: width
        aspect: Sprite.Fit
        source: "qrc:/art/talent/rarity_hidden.svg"
    }
    Label {
        id: talentName
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.6
        width: parent.width - 20
        height: parent.height * 0.34
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSize: card.nameSize
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
        color: card.nameColor
        style: Text.Outline
        styleColor: Theme.ink
        text: ""
    }
    PointerArea {
        id: btnClick
        anchors.fill: parent
    }
}
