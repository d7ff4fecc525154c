import QtQuick
import Moxian.Engine
import Moxian.Kit

// The feedback panel: a shade, and a rice-paper plate whose page first offers the categories;
// the form (FeedbackContent, made by code inside FeedbackContainer) covers them once one is
// chosen. A category's "typeName" is what the service receives; its seal is a picture and its
// title a keyed text beside it, so both scripts read it.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    PointerArea {
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
    }

    Panel {
        id: plate
        anchors.centerIn: parent
        width: 640
        height: 860
        padding: 32

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            spacing: 14
            RoundRect {
                anchors.verticalCenter: parent.verticalCenter
                width: 52; height: 52; corner: 8
                color: Theme.jade
                border.color: Theme.goldLight
                border.width: 2
                Text {
                    anchors.centerIn: parent
                    property string textKey: "sdk_feedback_seal"
                    color: Theme.paper
                    font.family: Theme.fontFamily
                    font.pixelSize: 32
                    font.bold: true
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                property string textKey: "sdk_feedback_title"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.title
                font.bold: true
            }
        }
        Button {
            id: btnClose
            objectName: "btnClose"
            x: parent.width - width + 8
            y: -10
            width: 80
            implicitWidth: 80
            style: "ink"
            text: "×"
            fontSize: Theme.heading
        }
        Rectangle { x: 0; y: 80; width: parent.width; height: 2; color: Theme.gold; opacity: 0.7 }

        Item {
            id: feedbackPage
            objectName: "FeedbackPage"
            x: 0
            y: 100
            width: parent.width
            height: parent.height - 100

            Item {
                id: feedbackTypePage
                objectName: "FeedbackTypePage"
                anchors.fill: parent
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    property string textKey: "sdk_feedback_pick_type"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Column {
                    id: feedbackTypes
                    objectName: "FeedbackTypes"
                    y: 70
                    width: parent.width
                    spacing: 20
                    Repeater {
                        model: [
                            { name: "游戏问题", picture: "qrc:/art/sdk/feedback_type_game.svg", textKey: "sdk_feedback_type_game", hintKey: "sdk_feedback_hint_game" },
                            { name: "充值问题", picture: "qrc:/art/sdk/feedback_type_pay.svg", textKey: "sdk_feedback_type_pay", hintKey: "sdk_feedback_hint_pay" },
                            { name: "建议反馈", picture: "qrc:/art/sdk/feedback_type_advice.svg", textKey: "sdk_feedback_type_advice", hintKey: "sdk_feedback_hint_advice" },
                            { name: "其他问题", picture: "qrc:/art/sdk/feedback_type_other.svg", textKey: "sdk_feedback_type_other", hintKey: "sdk_feedback_hint_other" }
                        ]
                        delegate: PointerArea {
                            objectName: "FeedbackType" + index
                            property string typeName: modelData.name
                            property string titleKey: modelData.textKey
                            width: feedbackTypes.width
                            height: 120
                            RoundRect {
                                anchors.fill: parent
                                corner: Theme.radius
                                color: "#fbf7ee"
                                border.color: Theme.gold
                                border.width: 2
                            }
                            Sprite {
                                objectName: "NameImage"
                                x: 20
                                anchors.verticalCenter: parent.verticalCenter
                                width: 80
                                height: 80
                                source: modelData.picture
                            }
                            Text {
                                objectName: "NameTitle"
                                x: 116
                                anchors.verticalCenter: parent.verticalCenter
                                property string textKey: modelData.textKey
                                color: Theme.ink
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.heading
                                font.bold: true
                            }
                            Text {
                                anchors.right: parent.right
                                anchors.rightMargin: 28
                                anchors.verticalCenter: parent.verticalCenter
                                property string textKey: modelData.hintKey
                                color: Theme.inkFaint
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.small
                            }
                        }
                    }
                }
            }

            Item {
                id: feedbackContainer
                objectName: "FeedbackContainer"
                anchors.fill: parent
            }

            Sprite {
                id: loading
                objectName: "Loading"
                anchors.centerIn: parent
                width: 112
                height: 112
                source: "qrc:/art/ui/ink_spinner.svg"
            }
        }
    }

    // The form, made inside FeedbackContainer.
    Component {
        id: feedbackContent
        PointerArea {
            objectName: "FeedbackContent"
            width: 576
            // As tall as the page, so the form's paper ends inside the plate's border.
            height: 696
            RoundRect {
                anchors.fill: parent
                color: Theme.paper
                corner: Theme.radius
            }
            Column {
                width: parent.width
                spacing: 16
                Row {
                    spacing: 16
                    Sprite {
                        objectName: "FeedbackTypeImage"
                        width: 80
                        height: 80
                    }
                    Text {
                        objectName: "FeedbackTypeTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                }
                Item {
                    width: parent.width
                    height: 220
                    FeedbackTextBox {
                        objectName: "DetailInputField"
                        anchors.fill: parent
                    }
                    Text {
                        objectName: "DetailInputPlaceHolder"
                        x: 20
                        y: 18
                        width: parent.width - 40
                        wrapMode: Text.WordWrap
                        property string textKey: "sdk_feedback_detail_placeholder"
                        color: Theme.inkFaint
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                    }
                }
                Text {
                    property string textKey: "sdk_feedback_contact_title"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                Item {
                    width: parent.width
                    height: Theme.touch
                    InputField {
                        objectName: "NumberInputField"
                        anchors.fill: parent
                    }
                    Text {
                        objectName: "NumberInputPlaceHolder"
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        property string textKey: "sdk_feedback_contact_placeholder"
                        color: Theme.inkFaint
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.body
                    }
                }
                Item { width: 1; height: 40 }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 28
                    Button {
                        objectName: "btnBack"
                        width: 220
                        style: "ink"
                        textKey: "sdk_back"
                    }
                    Button {
                        objectName: "btnSubmit"
                        width: 220
                        textKey: "sdk_feedback_submit"
                    }
                }
            }
        }
    }
}
