import QtQuick
import Moxian.Kit

// The SDK's debug panel over the game: a seal that folds the panel open and shut, and below it
// the developer's operations. Everything outside the seal and the open panel lets touches through.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    Button {
        id: btnToggle
        x: root.width - width - 28
        y: 132
        width: 136
        textKey: "sdk_debug_button"
        style: "cinnabar"
        fontSize: Theme.body
    }

    // Lifts the open panel off the game beneath it.
    RoundRect {
        x: container.x + 8
        y: container.y + 14
        width: container.width
        height: container.height
        corner: Theme.radius
        color: Theme.night
        opacity: 0.4
        visible: container.visible
    }

    Panel {
        id: container
        x: 64
        y: btnToggle.y + btnToggle.height + 18
        width: root.width - 92
        height: rows.height + padding * 2

        Column {
            id: rows
            width: parent.width
            spacing: 18

            Row {
                spacing: 16
                RoundRect {
                    width: 48; height: 48; corner: 6
                    color: Theme.cinnabar
                    anchors.verticalCenter: parent.verticalCenter
                    Text {
                        anchors.centerIn: parent
                        property string textKey: "sdk_debug_seal"
                        color: Theme.paper
                        font.family: Theme.fontFamily
                        font.pixelSize: 30
                        font.bold: true
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    property string textKey: "sdk_debug_title"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
            }
            Label {
                width: parent.width
                textKey: "sdk_debug_intro"
                fontSize: Theme.small
                color: Theme.inkSoft
            }

            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }

            Label { textKey: "sdk_debug_attribution_title"; fontSize: Theme.body; font.bold: true }
            Label {
                width: parent.width
                textKey: "sdk_debug_attribution_desc"
                fontSize: Theme.small
                color: Theme.inkSoft
            }
            InputField {
                id: qyrId
                width: parent.width
                placeholderKey: "sdk_debug_attribution_placeholder"
            }
            Button {
                id: btnDebugIaaTracking
                width: parent.width
                textKey: "sdk_debug_attribution_apply"
                style: "jade"
            }

            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }

            Row {
                width: parent.width
                spacing: 12
                Label { textKey: "sdk_debug_mock_ads_title"; fontSize: Theme.body; font.bold: true }
                Label {
                    id: fakeAdState
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Off"
                    fontSize: Theme.body
                    color: Theme.cinnabar
                }
            }
            Label {
                width: parent.width
                textKey: "sdk_debug_mock_ads_desc"
                fontSize: Theme.small
                color: Theme.inkSoft
            }
            Button {
                id: btnFakeAd
                width: parent.width
                textKey: "sdk_debug_mock_ads_toggle"
                style: "jade"
            }

            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }

            Label { textKey: "sdk_debug_pay_title"; fontSize: Theme.body; font.bold: true }
            Label {
                width: parent.width
                textKey: "sdk_debug_pay_desc"
                fontSize: Theme.small
                color: Theme.inkSoft
            }
            Button {
                id: btnTestTrackingOrder
                width: parent.width
                textKey: "sdk_debug_pay_send"
                style: "jade"
            }

            Rectangle { width: parent.width; height: 1; color: Theme.goldLight }

            Label { textKey: "sdk_debug_wipe_title"; fontSize: Theme.body; font.bold: true }
            Label {
                width: parent.width
                textKey: "sdk_debug_wipe_desc"
                fontSize: Theme.small
                color: Theme.inkSoft
            }
            Button {
                id: btnClearData
                width: parent.width
                textKey: "sdk_debug_wipe_apply"
                style: "cinnabar"
            }
        }
    }
}
