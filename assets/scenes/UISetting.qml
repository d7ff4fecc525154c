import QtQuick
import Moxian.Engine
import Moxian.Kit

// The settings: a sheet of rice paper over the dimmed game. Sound and language on top, the
// account and the save below; the feedback form lies over the sheet when opened.
Item {
    id: setting
    width: 700
    height: 1500

    // The dimmed screen behind the sheet: a touch there closes the panel.
    PointerArea {
        id: btnTouch
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            color: Theme.night
            opacity: 0.62
        }
    }

    // The sheet is as tall as what it holds, and sits a little above the middle.
    Item {
        id: panelRoot
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((setting.height - height) / 2) - 40
        width: 620
        height: body.y + body.height + 150

        Panel {
            anchors.fill: parent
            padding: 32

            // Heading: a cinnabar seal and the title, between two gold rules.
            Row {
                id: heading
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                spacing: 14
                RoundRect {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52; height: 52; corner: 8
                    color: Theme.cinnabar
                    border.color: Theme.cinnabarLight
                    border.width: 2
                    Text {
                        anchors.centerIn: parent
                        property string textKey: "setting_seal"
                        color: Theme.paper
                        font.family: Theme.fontFamily
                        font.pixelSize: 32
                        font.bold: true
                    }
                }
                Text {
                    id: title
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.title
                    font.bold: true
                    textFormat: Text.PlainText
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                y: 88
                height: 2
                color: Theme.gold
                opacity: 0.7
            }

            Column {
                id: body
                y: 112
                width: parent.width
                spacing: 14

                Text {
                    property string textKey: "setting_sound_section"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    font.letterSpacing: 4
                }
                ValueSlider {
                    id: bgmSetting
                    width: parent.width
                }
                ValueSlider {
                    id: sfxSetting
                    width: parent.width
                }
                Toggle {
                    id: vibrateSetting
                    width: parent.width
                }
                Item {
                    id: languageRoot
                    width: parent.width
                    height: Theme.touch
                    Text {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        property string textKey: "setting_language"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                    }
                    Dropdown {
                        id: languageSelection
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 300
                    }
                }

                Item { width: 1; height: 6 }
                Rectangle {
                    width: parent.width
                    height: 1
                    color: Theme.gold
                    opacity: 0.5
                }
                Text {
                    property string textKey: "setting_account_section"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    font.letterSpacing: 4
                }
                Item {
                    id: playerIdRoot
                    width: parent.width
                    height: Theme.touch + 8
                    Text {
                        id: playerIdTitle
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        property string textKey: "setting_player_id"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                    }
                    Text {
                        id: playerId
                        anchors.left: playerIdTitle.right
                        anchors.leftMargin: Theme.gap
                        anchors.right: btnCopyID.left
                        anchors.rightMargin: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.inkSoft
                        elide: Text.ElideMiddle
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                        textFormat: Text.PlainText
                    }
                    Button {
                        id: btnCopyID
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: 140
                        style: "ink"
                        property string textKey: "setting_btn_copy"
                    }
                }
                Grid {
                    id: actions
                    width: parent.width
                    columns: 2
                    columnSpacing: 20
                    rowSpacing: 18
                    Button {
                        id: btnSave
                        width: (actions.width - actions.columnSpacing) / 2
                        property string textKey: "setting_btn_save"
                    }
                    Button {
                        id: btnSpecBook
                        width: (actions.width - actions.columnSpacing) / 2
                        property string textKey: "setting_btn_specbook"
                    }
                    Button {
                        id: btnOpenFeedback
                        width: (actions.width - actions.columnSpacing) / 2
                        style: "ink"
                        property string textKey: "setting_btn_feedback"
                    }
                    Button {
                        id: btnGameClub
                        width: (actions.width - actions.columnSpacing) / 2
                        style: "ink"
                        property string textKey: "setting_btn_club"
                    }
                    Button {
                        id: btnGM
                        width: (actions.width - actions.columnSpacing) / 2
                        style: "ink"
                        property string textKey: "setting_btn_gm"
                    }
                    Button {
                        id: btnDelete
                        width: (actions.width - actions.columnSpacing) / 2
                        style: "cinnabar"
                        property string textKey: "setting_btn_delete"
                    }
                }
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                property string textKey: "setting_motto"
                color: Theme.inkFaint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.small
                font.letterSpacing: 6
            }
        }

        // The close button rides on the sheet's upper right corner.
        PointerArea {
            id: btnBack
            x: parent.width - width + 14
            y: -22
            width: 80
            height: 80
            RoundRect {
                anchors.centerIn: parent
                width: 64; height: 64; corner: 32
                color: Theme.cinnabar
                border.color: Theme.goldLight
                border.width: 3
                RoundRect {
                    anchors.centerIn: parent
                    width: 30; height: 5; corner: 2
                    rotation: 45
                    color: Theme.paper
                }
                RoundRect {
                    anchors.centerIn: parent
                    width: 30; height: 5; corner: 2
                    rotation: -45
                    color: Theme.paper
                }
            }
        }

        // The feedback form, over the sheet.
        PointerArea {
            id: feedbackRoot
            anchors.fill: parent
            RoundRect {
                anchors.fill: parent
                corner: Theme.radius
                color: Theme.night
                opacity: 0.45
            }
            Panel {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 160
                width: 580
                height: form.height + 64
                padding: 32
                Column {
                    id: form
                    width: parent.width
                    spacing: 22
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        property string textKey: "feedback_title"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        property string textKey: "feedback_hint"
                        color: Theme.inkSoft
                        wrapMode: Text.Wrap
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                    }
                    InputField {
                        id: feedbackInputs
                        width: parent.width
                        placeholder: ""
                    }
                    Item { width: 1; height: 8 }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 24
                        Button {
                            id: btnCloseFeedback
                            width: 220
                            style: "ink"
                            property string textKey: "feedback_cancel"
                        }
                        Button {
                            id: btnSendFeedback
                            width: 220
                            property string textKey: "feedback_send"
                        }
                    }
                }
            }
        }
    }

    // The hint below the sheet, on a band of ink so it reads over any screen.
    RoundRect {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: settingBackInfo.verticalCenter
        width: settingBackInfo.implicitWidth + 64
        height: 52
        corner: 26
        color: Theme.night
        opacity: 0.7
        border.color: Theme.gold
        border.width: 1
    }
    Text {
        id: settingBackInfo
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: panelRoot.bottom
        anchors.topMargin: 44
        color: Theme.paperShade
        font.family: Theme.fontFamily
        font.pixelSize: Theme.small
        font.letterSpacing: 4
        textFormat: Text.PlainText
    }
}
