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
            Rectangle { anchors.fill: parent; color: Theme.mist }
            // The picture carries its own sky, so it fills the whole backdrop without a seam.
            Sprite {
                anchors.fill: parent
                aspect: Sprite.Crop
                source: "qrc:/art/bg/mountains.svg"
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
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 52; height: 52; radius: 8
                        color: Theme.cinnabar
                        border.color: Theme.cinnabarLight
                        border.width: 2
                        Text {
                            anchors.centerIn: parent
                            text: "实"
                            color: Theme.paper
                            font.family: Theme.fontFamily
                            font.pixelSize: 32
                            font.bold: true
                        }
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "实名认证"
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
                    text: "根据国家有关规定，进入游戏前须完成实名认证。所填信息仅用于身份核验，本游戏不保存您的姓名与身份证号。"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    textFormat: Text.PlainText
                }
                Text {
                    text: "真实姓名"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
                InputField {
                    objectName: "Realname"
                    width: parent.width
                    placeholder: "请输入身份证上的姓名"
                }
                Text {
                    text: "身份证号"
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
                        placeholder: "请输入18位身份证号"
                    }
                    Button {
                        objectName: "Clear"
                        anchors.right: parent.right
                        width: 76
                        implicitWidth: 76
                        style: "ink"
                        text: "清"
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
                        Rectangle {
                            anchors.centerIn: parent
                            width: 42; height: 42; radius: 6
                            color: "#fbf7ee"
                            border.color: Theme.gold
                            border.width: 2
                            Rectangle {
                                objectName: "point"
                                anchors.centerIn: parent
                                width: 26; height: 26; radius: 4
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
                            text: "我已阅读并同意"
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
                                text: "《用户协议》"
                                color: Theme.jadeDeep
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.small
                                font.underline: true
                            }
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "及"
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
                                text: "《隐私政策》"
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
                        text: "暂不认证"
                    }
                    Button {
                        objectName: "Commit"
                        width: 250
                        text: "提交认证"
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
                        text: "实名认证已完成"
                        color: Theme.jadeDeep
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                    Button {
                        objectName: "okObj"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 240
                        text: "确定"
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
                    text: "认证未通过"
                    color: Theme.cinnabar
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Item {
                    objectName: "MidBg"
                    width: parent.width
                    height: failText.implicitHeight + 32
                    Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.paperShade }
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
                        text: "填写说明"
                    }
                    Button {
                        objectName: "closeBtn"
                        width: 220
                        text: "返回修改"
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
                        text: "填写说明"
                        color: Theme.ink
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.heading
                        font.bold: true
                    }
                    Text {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        lineHeight: 1.3
                        text: "1. 姓名须与身份证一致，少数民族姓名中的间隔号请输入“·”。\n2. 身份证号为18位，末位为X时大小写均可。\n3. 每台设备每天可认证3次，次日恢复。"
                        color: Theme.inkSoft
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.small
                        textFormat: Text.PlainText
                    }
                    Button {
                        objectName: "guideBack"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 220
                        text: "知道了"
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
            Rectangle { anchors.fill: parent; color: Theme.mist }
            // The picture carries its own sky, so it fills the whole backdrop without a seam.
            Sprite {
                anchors.fill: parent
                aspect: Sprite.Crop
                source: "qrc:/art/bg/mountains.svg"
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
                    text: "用户协议与隐私政策"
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
                    text: "欢迎来到墨仙录。开始之前，请仔细阅读《用户协议》与《隐私政策》。我们只收集运行游戏所必需的信息，并依照国家规定对未成年人提供防沉迷保护。点击“同意并继续”即表示您已阅读并同意上述内容。"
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
                        text: "《用户协议》"
                    }
                    Button {
                        objectName: "privacyPolice"
                        width: 260
                        style: "ink"
                        text: "《隐私政策》"
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 20
                    Button {
                        objectName: "reject"
                        width: 260
                        style: "cinnabar"
                        text: "不同意"
                    }
                    Button {
                        objectName: "agree"
                        width: 260
                        text: "同意并继续"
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
            objectName: "Sheet"
            x: (parent.width - width) / 2
            y: layout.docInset
            width: layout.landscape ? Math.min(parent.width - 48, 1100) : parent.width - 48
            height: parent.height - 2 * layout.docInset
            padding: 32
            Item {
                objectName: "Item1"
                anchors.fill: parent
                anchors.bottomMargin: 100
                visible: false
                Text {
                    id: privacyTitle
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "隐私政策"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Text {
                    objectName: "privacyPolicy"
                    anchors.top: privacyTitle.bottom
                    anchors.topMargin: 20
                    width: parent.width
                    wrapMode: Text.WordWrap
                    lineHeight: 1.25
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    textFormat: Text.PlainText
                    text: "《游戏名运行时自动修改》隐私政策\n\n一、我们收集的信息\n为运行游戏与保存进度，我们会使用设备型号、系统版本、语言与游戏内的账号编号。进行实名认证时，您填写的姓名与身份证号仅发送至认证服务用于核验，游戏不在设备或服务器上保存这两项信息，也不写入任何日志；设备上只保存认证结果与当日剩余认证次数。\n\n二、信息的使用\n上述信息仅用于提供游戏功能、同步存档、统计游戏运行状况与落实未成年人保护，不会出售给任何第三方。\n\n三、未成年人保护\n未满十八周岁的玩家仅可在周五、周六、周日及法定节假日的20时至21时进入游戏。\n\n四、您的权利\n您可以在设置中删除账号，删除后云端存档随之清除。\n\n五、联系我们\n如对本政策有疑问，可通过设置中的意见反馈与《游戏名运行时自动修改》团队联系。"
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
                    text: "用户协议"
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.heading
                    font.bold: true
                }
                Text {
                    anchors.top: agreementTitle.bottom
                    anchors.topMargin: 20
                    width: parent.width
                    wrapMode: Text.WordWrap
                    lineHeight: 1.25
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.small
                    textFormat: Text.PlainText
                    text: "一、协议的范围\n本协议是您与游戏运营方之间关于使用本游戏的约定。开始游戏即表示您同意本协议。\n\n二、账号与实名\n您应使用本人真实身份信息完成实名认证。冒用他人身份信息的，运营方有权限制账号的使用。\n\n三、游戏行为\n请勿利用外挂、漏洞或其他不正当方式影响游戏公平；请勿发布违法或侵害他人权益的内容。\n\n四、虚拟物品\n游戏内的灵石、道具等虚拟物品仅限在游戏中使用，不得私下交易。\n\n五、服务的变更与中止\n运营方可能因维护或升级暂停部分服务，并会尽量提前告知。\n\n六、未成年人\n未成年人应在监护人指导下游戏，并遵守防沉迷时段的限制。\n\n七、其他\n本协议的解释与争议解决适用中华人民共和国法律。"
                }
            }
            Button {
                objectName: "backBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 260
                text: "返回"
            }
        }
    }
}
