import QtQuick
import Moxian.Engine
import Moxian.Kit

// One rating row: its name, then the lit stars.
Item {
    id: scoreRow
    // The text key of the row's name.
    property string displayName: ""
    width: 300
    height: 40
    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        text: ""
        fontSize: Theme.small
        color: Theme.inkSoft
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
    }
    Row {
        id: pool
        x: 116
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Component { id: starTemplate; Star {} }
    }
}
