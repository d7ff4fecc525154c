import QtQuick
import Moxian.Engine
import Moxian.Kit

// One arrangement of the gate: the dimming layer, the identity form, its failure tip, the notice
// before it and the document viewer. The landscape arrangement keeps the same parts in a shorter
// frame; the viewer's sheet places itself there when it shows.
Item {
    id: layout
    property bool landscape: false
    // A turned screen gives the sheets more room across.
    readonly property int sheetWidth: Math.min(width - 60, landscape ? 860 : 640)
    readonly property int docInset: 150

    // The dimming layer over the game.
    PointerArea {
        objectName: "Darken"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.72 }
    }

    // The identity form.
    Item {
        objectName: "Anti"
        anchors.fill: parent

        Item {
            objectName: "background"
            anchors.fill: parent
            clip: true
            Rectangle { anchors.fill: parent; color: Theme.mist }
            // The picture carries its own sky, so it fills the whole backdrop without a seam.
            Landscape {
                skyShare: layout.landscape ? 0.5 : 0.15
                opacity: 0.85
            }
        }

        Panel {
            id: formSheet
            anchors.centerIn: parent
            width: layout.sheetWidth
            height: formColumn.implicitHeight + 64
            padding: 32
            Column {
                id: formColumn
                width: parent.width
                spacing: layout.landscape ? 12 : 18

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 14
                    RoundRect {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 52; height: 52; corner: 8
                        color: Theme.cinnabar
                        border.color: Theme.cinnabarLight
                        border.width: 2
                        Text {
                            anchors.centerIn: parent
                            property string textKey: "minor_form_seal"
                            color: Theme.paper
                            font.family: Theme.fontFamily
                            font.pixelSize: 32
                            font.bold: true
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        property string textKey: "minor_form_title"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.title
                        font.bold: true
                    }
                }
                Rectangle { width: parent.width; height: 2; color: Theme.gold; opacity: 0.7 }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    lineHeight: 1.25
                    property string textKey: "minor_form_intro"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    textFormat: Text.PlainText
                }
                Text {
                    property string textKey: "minor_form_name"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                InputField {
                    objectName: "Realname"
                    width: parent.width
                    placeholderKey: "minor_form_name_placeholder"
                }
                Text {
                    property string textKey: "minor_form_id"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Item {
                    width: parent.width
                    height: Theme.touch
                    InputField {
                        objectName: "IdNumber"
                        width: parent.width - 88
                        placeholderKey: "minor_form_id_placeholder"
                    }
                    Button {
                        objectName: "Clear"
                        anchors.right: parent.right
                        width: 76
                        implicitWidth: 76
                        style: "ink"
                        textKey: "minor_form_clear"
                    }
                }
                Text {
                    objectName: "tipText"
                    width: parent.width
                    visible: false
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    textFormat: Text.PlainText
                }
                // The agreement check box, with links to both documents beside it.
                Item {
                    width: parent.width
                    height: Theme.touch
                    PointerArea {
                        objectName: "Dot"
                        width: Theme.touch
                        height: Theme.touch
                        RoundRect {
                            anchors.centerIn: parent
                            width: 42; height: 42; corner: 6
                            color: "#fbf7ee"
                            border.color: Theme.gold
                            border.width: 2
                            RoundRect {
                                objectName: "point"
                                anchors.centerIn: parent
                                width: 26; height: 26; corner: 4
                                color: Theme.jade
                                visible: false
                            }
                        }
                    }
                    Row {
                        x: Theme.touch + 4
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            property string textKey: "minor_form_agree"
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.small
                        }
                        PointerArea {
                            objectName: "agreementLink"
                            width: agreementText.implicitWidth
                            height: Theme.touch
                            Text {
                                id: agreementText
                                anchors.verticalCenter: parent.verticalCenter
                                property string textKey: "minor_link_agreement"
                                color: Theme.jadeDeep
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.small
                                font.underline: true
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            property string textKey: "minor_form_and"
                            color: Theme.inkSoft
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.small
                        }
                        PointerArea {
                            objectName: "privacyLink"
                            width: privacyText.implicitWidth
                            height: Theme.touch
                            Text {
                                id: privacyText
                                anchors.verticalCenter: parent.verticalCenter
                                property string textKey: "minor_link_privacy"
                                color: Theme.jadeDeep
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.small
                                font.underline: true
                            }
                        }
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24
                    Button {
                        objectName: "Cancel"
                        width: 250
                        style: "ink"
                        textKey: "minor_form_cancel"
                    }
                    Button {
                        objectName: "Commit"
                        width: 250
                        textKey: "minor_form_commit"
                    }
                }
            }
        }

        // The result tip after a definite answer; it closes by itself.
        PointerArea {
            objectName: "Tip"
            anchors.fill: parent
            visible: false
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.4 }
            Panel {
                anchors.centerIn: parent
                width: Math.min(parent.width - 120, 520)
                height: 300
                Column {
                    width: parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 24
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        property string textKey: "minor_result_done"
                        color: Theme.jadeDeep
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                    Button {
                        objectName: "okObj"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 240
                        textKey: "minor_result_ok"
                    }
                }
            }
        }
    }

    // The failure tip: the reason, a way back to the form and a short guide.
    PointerArea {
        objectName: "FailTip"
        anchors.fill: parent
        visible: false
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.5 }
        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 100, 560)
            height: failColumn.implicitHeight + 72
            Column {
                id: failColumn
                width: parent.width
                spacing: 22
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    property string textKey: "minor_fail_title"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Item {
                    objectName: "MidBg"
                    width: parent.width
                    height: failText.implicitHeight + 32
                    RoundRect { anchors.fill: parent; corner: Theme.radius; color: Theme.paperShade }
                    Text {
                        id: failText
                        objectName: "Tip"
                        anchors.centerIn: parent
                        width: parent.width - 36
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        lineHeight: 1.2
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                        textFormat: Text.PlainText
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    Button {
                        objectName: "guideBtn"
                        width: 220
                        style: "ink"
                        textKey: "minor_guide_title"
                    }
                    Button {
                        objectName: "closeBtn"
                        width: 220
                        textKey: "minor_fail_back"
                    }
                }
            }
        }
        PointerArea {
            objectName: "guideView"
            anchors.fill: parent
            visible: false
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.4 }
            Panel {
                anchors.centerIn: parent
                width: Math.min(parent.width - 100, 560)
                height: guideColumn.implicitHeight + 72
                Column {
                    id: guideColumn
                    width: parent.width
                    spacing: 18
                    Text {
                        property string textKey: "minor_guide_title"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        lineHeight: 1.3
                        property string textKey: "minor_guide_desc"
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small
                        textFormat: Text.PlainText
                    }
                    Button {
                        objectName: "guideBack"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 220
                        textKey: "minor_guide_ok"
                    }
                }
            }
        }
    }

    // The notice about the two documents, before the form.
    Item {
        objectName: "AntiDescript"
        anchors.fill: parent
        Item {
            objectName: "background"
            anchors.fill: parent
            clip: true
            Rectangle { anchors.fill: parent; color: Theme.mist }
            // The picture carries its own sky, so it fills the whole backdrop without a seam.
            Landscape {
                skyShare: layout.landscape ? 0.5 : 0.15
                opacity: 0.85
            }
        }
        Panel {
            anchors.centerIn: parent
            width: layout.sheetWidth
            height: noticeColumn.implicitHeight + 64
            padding: 32
            Column {
                id: noticeColumn
                width: parent.width
                spacing: layout.landscape ? 14 : 20
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    property string textKey: "minor_notice_title"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Rectangle { width: parent.width; height: 2; color: Theme.gold; opacity: 0.7 }
                Text {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    lineHeight: 1.3
                    property string textKey: "minor_notice_desc"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                    textFormat: Text.PlainText
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    Button {
                        objectName: "userAgreement"
                        width: 260
                        style: "ink"
                        textKey: "minor_link_agreement"
                    }
                    Button {
                        objectName: "privacyPolice"
                        width: 260
                        style: "ink"
                        textKey: "minor_link_privacy"
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    Button {
                        objectName: "reject"
                        width: 260
                        style: "cinnabar"
                        textKey: "minor_notice_reject"
                    }
                    Button {
                        objectName: "agree"
                        width: 260
                        textKey: "minor_notice_agree"
                    }
                }
            }
        }
    }

    // The document viewer.
    Item {
        objectName: "UserProtocol"
        anchors.fill: parent
        visible: false
        PointerArea {
            objectName: "bg"
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
        }
        Panel {
            id: docSheet
            objectName: "Sheet"
            // The paper's own shade where the documents' scroll ends, for the fade over the fold.
            readonly property real foldAt: (height - padding - 100) / height
            readonly property color foldColor: Qt.rgba(
                Theme.paper.r + (Theme.paperShade.r - Theme.paper.r) * foldAt,
                Theme.paper.g + (Theme.paperShade.g - Theme.paper.g) * foldAt,
                Theme.paper.b + (Theme.paperShade.b - Theme.paper.b) * foldAt, 1)
            // A wide window keeps the lines at a readable length, and a short document gets a
            // sheet its own height instead of one with an empty lower half.
            readonly property real docHeight: 2 * padding + 100 + 20
                + (privacyDoc.visible ? privacyTitle.height + privacyBody.implicitHeight
                                      : agreementTitle.height + agreementBody.implicitHeight)
            x: (parent.width - width) / 2
            // A turned screen's sheet is placed and sized by the viewer when it shows.
            y: layout.landscape ? layout.docInset : (parent.height - height) / 2
            width: layout.landscape ? Math.min(parent.width - 48, 1100)
                                    : Math.min(parent.width - 48, 760)
            height: layout.landscape ? parent.height - 2 * layout.docInset
                                     : Math.min(parent.height - 2 * layout.docInset, docHeight)
            padding: 32
            Item {
                id: privacyDoc
                objectName: "Item1"
                anchors.fill: parent
                anchors.bottomMargin: 100
                visible: false
                Text {
                    id: privacyTitle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    property string textKey: "minor_privacy_title"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                // A long document scrolls inside the sheet instead of running out of it.
                ScrollView {
                    id: privacyScroll
                    anchors.top: privacyTitle.bottom
                    anchors.topMargin: 20
                    anchors.bottom: parent.bottom
                    width: parent.width
                    Text {
                        id: privacyBody
                        objectName: "privacyPolicy"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        lineHeight: 1.25
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small
                        textFormat: Text.PlainText
                    }
                }
                // The lines below the fold fade into the paper, so a cut line reads as more to come.
                Rectangle {
                    anchors.left: privacyScroll.left
                    anchors.right: privacyScroll.right
                    anchors.bottom: privacyScroll.bottom
                    height: 48
                    visible: privacyScroll.contentY + privacyScroll.height < privacyScroll.contentHeight - 1
                    gradient: Gradient {
                        GradientStop {
                            position: 0.0
                            color: Qt.rgba(docSheet.foldColor.r, docSheet.foldColor.g,
                                           docSheet.foldColor.b, 0)
                        }
                        GradientStop { position: 1.0; color: docSheet.foldColor }
                    }
                }
            }
            Item {
                objectName: "Item2"
                anchors.fill: parent
                anchors.bottomMargin: 100
                visible: false
                Text {
                    id: agreementTitle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    property string textKey: "minor_agreement_title"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                // A long document scrolls inside the sheet instead of running out of it.
                ScrollView {
                    id: agreementScroll
                    anchors.top: agreementTitle.bottom
                    anchors.topMargin: 20
                    anchors.bottom: parent.bottom
                    width: parent.width
                    Text {
                        id: agreementBody
                        width: parent.width
                        wrapMode: Text.WordWrap
                        lineHeight: 1.25
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small
                        textFormat: Text.PlainText
                        property string textKey: "minor_agreement_text"
                    }
                }
                // The lines below the fold fade into the paper, so a cut line reads as more to come.
                Rectangle {
                    anchors.left: agreementScroll.left
                    anchors.right: agreementScroll.right
                    anchors.bottom: agreementScroll.bottom
                    height: 48
                    visible: agreementScroll.contentY + agreementScroll.height < agreementScroll.contentHeight - 1
                    gradient: Gradient {
                        GradientStop {
                            position: 0.0
                            color: Qt.rgba(docSheet.foldColor.r, docSheet.foldColor.g,
                                           docSheet.foldColor.b, 0)
                        }
                        GradientStop { position: 1.0; color: docSheet.foldColor }
                    }
                }
            }
            Button {
                objectName: "backBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 260
                textKey: "minor_document_back"
            }
        }
    }
}
