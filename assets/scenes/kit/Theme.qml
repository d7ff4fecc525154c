pragma Singleton
import QtQuick

// The one theme of every screen: rice paper, ink, thin gold, jade for the main action and
// cinnabar for seals and warnings.
QtObject {
    readonly property color paper: "#f3ead8"
    readonly property color paperShade: "#e6d8bb"
    readonly property color paperDeep: "#d6c39c"
    readonly property color ink: "#2b2621"
    readonly property color inkSoft: "#5e554b"
    readonly property color inkFaint: "#8d8275"
    readonly property color gold: "#b38a3c"
    readonly property color goldLight: "#e0c47f"
    readonly property color jade: "#3d8b73"
    readonly property color jadeLight: "#6fb59b"
    readonly property color jadeDeep: "#25604e"
    readonly property color cinnabar: "#b5392a"
    readonly property color cinnabarLight: "#d8644f"
    readonly property color mist: "#dfe6e1"
    readonly property color night: "#1d2224"

    readonly property string fontFamily: "LXGW WenKai Game"
    readonly property int small: 22
    readonly property int body: 28
    readonly property int heading: 36
    readonly property int title: 48

    readonly property int touch: 72
    // The corner of a RoundRect, which rounds it only while it shows.
    readonly property int radius: 10
    readonly property int gap: 16

    // The main screen's tab bar along the bottom edge. A panel over the main screen ends at its
    // top, so the tabs show whole below it.
    readonly property int tabBarHeight: 128
}
