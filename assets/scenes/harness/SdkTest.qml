import QtQuick
import Moxian.Engine
import Moxian.Kit

// The older all-in-one test screen: four tab pages whose buttons call the screen's operations
// directly, with the dialogs that show a downloaded picture or play a downloaded sound.
PointerArea {
    id: root
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.paper }
            GradientStop { position: 1.0; color: Theme.paperShade }
        }
    }
    Text {
        x: 24; y: 20
        property string textKey: "sdk_harness_legacy"
        text: "旧版测试屏 · SdkTest"
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pixelSize: Theme.heading
        font.bold: true
    }
    Button {
        objectName: "btnLegacyClose"
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 12
        width: 150
        style: "ink"
        text: "Close"
    }

    Row {
        id: tabBar
        x: 14; y: 100
        spacing: 8
        Repeater {
            model: ["SDK", "Ads", "HTTP", "System"]
            PointerArea {
                objectName: "tab" + index
                width: 162; height: 76
                Sprite {
                    objectName: "face"
                    anchors.fill: parent
                    source: "qrc:/art/harness/tab_face.svg"
                }
                Text {
                    anchors.centerIn: parent
                    text: modelData
                    color: Theme.ink
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
            }
        }
    }

    Item {
        id: pages
        x: 20; y: 196
        width: 660
        height: 1280

        Flow {
            objectName: "page0"
            anchors.fill: parent
            spacing: 12
            Button { objectName: "btnInitSDK"; width: 320; text: "Init SDK" }
            Dropdown { id: messageDropdown; width: 320 }
            Dropdown { id: numDropdown; width: 320 }
            Button { objectName: "btnSave"; width: 320; text: "Cloud Save" }
            Button { objectName: "btnLoad"; width: 320; text: "Cloud Load" }
            Button { objectName: "btnIAP"; width: 320; text: "Purchase" }
            Button { objectName: "btnCreateOrder"; width: 320; text: "Create Order" }
            Button { objectName: "btnPullBack"; width: 320; style: "ink"; text: "Pull Back" }
            Button { objectName: "btnShare"; width: 320; style: "ink"; text: "Share" }
            Button { objectName: "btnGameClub"; width: 320; style: "ink"; text: "Game Club" }
            Button { objectName: "btnCustomerService"; width: 320; style: "ink"; text: "Service" }
            Button { objectName: "btnIosPayment"; width: 320; style: "ink"; text: "iOS Payment" }
            Button { objectName: "btnPaidOrders"; width: 320; style: "ink"; text: "Paid Orders" }
            Button { objectName: "btnCompleteOrders"; width: 320; style: "ink"; text: "Complete" }
            Button { objectName: "btnTestAA"; width: 320; style: "ink"; text: "Size Image" }
            Sprite {
                id: aaImage
                width: 104; height: 65
                source: "qrc:/art/harness/test_texture.svg"
            }
        }
        Flow {
            objectName: "page1"
            anchors.fill: parent
            spacing: 12
            Dropdown { id: eventNameDropdown; width: 320 }
            Dropdown { id: logLevelDropdown; width: 320 }
            Button { objectName: "btnLogEvent"; width: 320; text: "Log Event" }
            Button { objectName: "btnShowBanner"; width: 320; text: "Show Banner" }
            Button { objectName: "btnHideBanner"; width: 320; style: "ink"; text: "Hide Banner" }
            Button { objectName: "btnInterstitial"; width: 320; text: "Interstitial" }
            Button { objectName: "btnRewarded"; width: 320; text: "Rewarded Video" }
        }
        Flow {
            objectName: "page2"
            anchors.fill: parent
            spacing: 12
            Button { objectName: "btnGetCoroutine"; width: 320; style: "ink"; text: "GET routine" }
            Button { objectName: "btnGetAsync"; width: 320; text: "GET awaited" }
            Button { objectName: "btnPostCoroutine"; width: 320; style: "ink"; text: "POST routine" }
            Button { objectName: "btnPostAsync"; width: 320; text: "POST awaited" }
            Button { objectName: "btnPutCoroutine"; width: 320; style: "ink"; text: "PUT routine" }
            Button { objectName: "btnPutAsync"; width: 320; text: "PUT awaited" }
            Button { objectName: "btnDeleteCoroutine"; width: 320; style: "ink"; text: "DELETE routine" }
            Button { objectName: "btnDeleteAsync"; width: 320; text: "DELETE awaited" }
            Button { objectName: "btnTextureCoroutine"; width: 320; style: "ink"; text: "Picture routine" }
            Button { objectName: "btnTextureAsync"; width: 320; text: "Picture awaited" }
            Button { objectName: "btnAudioCoroutine"; width: 320; style: "ink"; text: "Sound routine" }
            Button { objectName: "btnAudioAsync"; width: 320; text: "Sound awaited" }
        }
        Column {
            objectName: "page3"
            anchors.fill: parent
            spacing: 10
            Repeater {
                model: [["brand", "Brand"], ["model", "Model"], ["pixelRatio", "Pixel ratio"],
                        ["screenSize", "Screen"], ["windowSize", "Window"], ["system", "System"],
                        ["platform", "Platform"], ["benchmarkLevel", "Benchmark"],
                        ["safeArea", "Safe area"], ["screenSizeAlt", "Screen (2)"]]
                Text {
                    objectName: modelData[0]
                    width: 660
                    text: modelData[1] + ": —"
                    color: Theme.inkSoft
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.body
                }
            }
        }
    }

    // Do not modify the following parts: code reaches them by id.
    PointerArea {
        id: modal
        objectName: "purchaseModal"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.55 }
        Text {
            anchors.centerIn: parent
            text: "Purchasing…"
            color: Theme.paper
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
        }
    }
    PointerArea {
        id: waitingModal
        objectName: "waitingModal"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.5 }
        Sprite {
            objectName: "waitingSpinner"
            anchors.centerIn: parent
            width: 128; height: 128
            source: "qrc:/art/ui/ink_spinner.svg"
        }
    }
    PointerArea {
        id: textureDialog
        objectName: "textureDialog"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.7 }
        Sprite {
            id: image
            objectName: "downloadedImage"
            anchors.centerIn: parent
            width: 100; height: 100
        }
        Button {
            objectName: "btnCloseTexture"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 160
            width: 220
            style: "ink"
            text: "Close"
        }
    }
    PointerArea {
        id: audioClipDialog
        objectName: "audioClipDialog"
        anchors.fill: parent
        Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.7 }
        Panel {
            anchors.centerIn: parent
            width: 520; height: 300
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                text: "Playing the downloaded sound"
                color: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
            }
            Button {
                objectName: "btnCloseAudio"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 220
                style: "ink"
                text: "Close"
            }
        }
    }
}
