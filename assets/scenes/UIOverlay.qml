import QtQuick
import Moxian.Engine
import Moxian.Kit

// Lies above every other panel: toasts, the message box, masks, the start-up loading view, the
// vignette, the news banner and the iris transition.
Item {
    id: overlay
    width: 700
    height: 1500

    Sprite {
        id: vignette
        anchors.fill: parent
        source: "qrc:/art/ui/vignette.svg"
    }

    // The news rests under the hero line, over the top edge of the level card or boss timer, so
    // the card's title and the timer's seconds stay in sight while it shows.
    Item {
        id: newsBanner
        anchors.horizontalCenter: parent.horizontalCenter
        y: 168
        width: 640
        height: 64
        Sprite { anchors.fill: parent; source: "qrc:/art/ui/news_banner.svg" }
        Text {
            id: newsText
            x: 96
            anchors.verticalCenter: parent.verticalCenter
            width: 500
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small + 2
            textFormat: Text.RichText
            elide: Text.ElideRight
        }
    }

    Item {
        id: loadingView
        anchors.fill: parent
        PointerArea { anchors.fill: parent }
        Item {
            anchors.fill: parent
            clip: true
            Landscape { id: bg }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            spacing: 12
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                property string textKey: "app_title"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: 112
                font.bold: true
            }
            RoundRect {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 64; height: 64; corner: 8
                color: Theme.cinnabar
                Text {
                    anchors.centerIn: parent
                    property string textKey: "seal_immortal"
                    color: Theme.paper
                    font.family: Theme.fontFamily
                    font.pixelSize: 40
                    font.bold: true
                }
            }
        }
        Sprite {
            id: juhua
            anchors.horizontalCenter: parent.horizontalCenter
            y: 760
            width: 160
            height: 160
            source: "qrc:/art/ui/broken_seal.svg"
            // The seal sits on its own rice-paper plate, so it reads as a notice and not as a
            // stray stamp on the title art; the plate comes and goes with the seal.
            Panel {
                id: errorPlate
                z: -1
                anchors.centerIn: parent
                width: 240
                height: 240
                opacity: 0.92
            }
        }
        Panel {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1150
            width: 640
            height: 200
            opacity: 0.92
        }
        Item {
            id: sliderRoot
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1240
            width: 560
            height: 36
            RoundRect {
                anchors.fill: parent
                corner: height / 2
                color: Theme.paperDeep
                border.color: Theme.gold
                border.width: 2
            }
            Sprite {
                id: slider
                anchors.fill: parent
                anchors.margins: 5
                source: "qrc:/art/ui/progress_fill.svg"
                // A failed start-up fills the bar in cinnabar, so the full bar reads as a stop.
                property string failedSource: "qrc:/art/ui/progress_fill_error.svg"
                fillMethod: Sprite.Horizontal
                fillAmount: 0
            }
        }
        Text {
            id: sliderText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1290
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
        }
        Text {
            id: titleText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1180
            width: 600
            horizontalAlignment: Text.AlignHCenter
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.body
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
        }
    }

    // The save-conflict dialog, above the loading view: one panel per side, each with its own
    // confirm button, and the restart warning that shows only during play.
    Item {
        id: conflictQueryView
        anchors.fill: parent
        PointerArea {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: "#2b2621"; opacity: 0.55 }
        }
        Panel {
            // Centred, but never lower than the start-up screen's progress panel, which the
            // dialog may stand over and should not half cover.
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(24, Math.min((parent.height - height) / 2, 1130 - height))
            width: 640
            height: conflictContent.implicitHeight + 2 * padding + 12
            Column {
                id: conflictContent
                width: parent.width
                spacing: 22
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                    textFormat: Text.PlainText
                    property string textKey: "cloud_conflict_title"
                }
                Rectangle { width: parent.width; height: 2; color: Theme.goldLight }
                Text {
                    id: queryText
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    lineHeight: 1.2
                    property string textKey: "cloud_conflict_query"
                }
                RoundRect {
                    width: parent.width
                    height: localColumn.implicitHeight + 32
                    corner: Theme.radius
                    color: Theme.paperShade
                    border.color: Theme.gold
                    border.width: 2
                    Column {
                        id: localColumn
                        x: 20; y: 16
                        width: parent.width - 40
                        spacing: 12
                        Text {
                            property string textKey: "cloud_conflict_local"
                            color: Theme.jadeDeep
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.body
                            font.bold: true
                        }
                        Text {
                            id: localInfoText
                            width: parent.width
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.small + 2
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            lineHeight: 1.2
                        }
                        Button {
                            id: localBtnConfirm
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 300
                            style: "jade"
                            textKey: "cloud_conflict_keep_local"
                        }
                    }
                }
                RoundRect {
                    width: parent.width
                    height: cloudColumn.implicitHeight + 32
                    corner: Theme.radius
                    color: Theme.paperShade
                    border.color: Theme.gold
                    border.width: 2
                    Column {
                        id: cloudColumn
                        x: 20; y: 16
                        width: parent.width - 40
                        spacing: 12
                        Text {
                            property string textKey: "cloud_conflict_cloud"
                            color: Theme.jadeDeep
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.body
                            font.bold: true
                        }
                        Text {
                            id: cloudInfoText
                            width: parent.width
                            color: Theme.ink
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.small + 2
                            wrapMode: Text.Wrap
                            textFormat: Text.PlainText
                            lineHeight: 1.2
                        }
                        Button {
                            id: cloudBtnConfirm
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 300
                            style: "jade"
                            textKey: "cloud_conflict_keep_cloud"
                        }
                    }
                }
                Text {
                    id: restartWarning
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small + 2
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    property string textKey: "cloud_conflict_restart"
                }
            }
        }
    }

    PointerArea {
        id: blockMaskRoot
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#2b2621"; opacity: 0.25 }
    }

    PointerArea {
        id: blockLoading
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: "#2b2621"; opacity: 0.35 }
        Sprite {
            id: blockSpinner
            anchors.centerIn: parent
            width: 128
            height: 128
            source: "qrc:/art/ui/ink_spinner.svg"
        }
    }

    Item {
        id: msgBoxRoot
        anchors.fill: parent
        PointerArea {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: "#2b2621"; opacity: 0.45 }
        }
        Panel {
            id: msgRect
            anchors.centerIn: parent
            width: 580
            height: msgContent.implicitHeight + 2 * padding + 12
            Column {
                id: msgContent
                width: parent.width
                spacing: 28
                Text {
                    id: msgTitle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                    textFormat: Text.PlainText
                }
                Rectangle { width: parent.width; height: 2; color: Theme.goldLight }
                Text {
                    id: msgBoxTxt
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                    wrapMode: Text.Wrap
                    textFormat: Text.RichText
                    lineHeight: 1.25
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 28
                    Button { id: msgBoxBtnNO; width: 220; style: "ink"; text: "" }
                    Item {
                        width: 220
                        height: msgBoxBtnOK.height
                        Button {
                            id: msgBoxBtnOK
                            width: 220
                            style: "jade"
                            text: ""
                            captionOffset: adIcon.visible ? 22 : 0
                        }
                        Sprite {
                            id: adIcon
                            x: 14
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.verticalCenterOffset: -3
                            width: 40
                            height: 40
                            source: "qrc:/art/icons/ad_scroll.svg"
                        }
                    }
                }
            }
        }
    }

    Item {
        id: tipsPopupRoot
        anchors.fill: parent
        Column {
            id: tipsPopLayout
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1020
            spacing: 8
        }
        Component {
            id: toastTemplate
            Item {
                id: toastRoot
                width: 600
                height: 80
                Item {
                    id: root
                    anchors.centerIn: parent
                    width: 600
                    height: 80
                    clip: true
                    Sprite { id: label; anchors.fill: parent; source: "qrc:/art/ui/toast_strip.svg" }
                    Text {
                        id: msg
                        anchors.centerIn: parent
                        width: 540
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.paper
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                        textFormat: Text.RichText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                    }
                }
            }
        }
    }

    IrisMask {
        id: transitionMask
        anchors.fill: parent
    }
}
