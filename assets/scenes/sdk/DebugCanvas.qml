import QtQuick
import Moxian.Engine
import Moxian.Kit

// The debug canvas: the layers on which the simulated advertisements draw, in drawing order
// (banners, custom ads, interstitials, rewarded videos), and the simulated payment step. It lies
// over the whole game; outside a shown display every touch goes through.
Item {
    id: root
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    Item { id: bannerAdLayer; anchors.fill: parent }
    Item { id: customAdLayer; anchors.fill: parent }
    Item { id: interstitialAdLayer; anchors.fill: parent }
    Item { id: rewardedVideoAdLayer; anchors.fill: parent }

    Item {
        id: midasPaymentDebugDisplay
        anchors.fill: parent

        PointerArea {
            anchors.fill: parent
            Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.6 }
        }
        Panel {
            anchors.centerIn: parent
            width: 560
            height: 420

            Column {
                anchors.centerIn: parent
                spacing: 28
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "sdk_pay_mock_title"
                    fontSize: Theme.heading
                    font.bold: true
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    textKey: "sdk_pay_mock_hint"
                    fontSize: Theme.small
                    color: Theme.inkSoft
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 24
                    Button { id: btnPayCancel; textKey: "sdk_cancel"; style: "ink"; width: 200 }
                    Button { id: btnPay; textKey: "sdk_pay_mock_complete"; width: 220 }
                }
            }
        }
    }
}
