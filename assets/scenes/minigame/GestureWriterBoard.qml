import QtQuick
import Moxian.Engine
import Moxian.Kit

// The template writer: a square of rice paper to draw on, the mode switch above it and the
// recording or recognizing controls below. Results sit on an ink strip so that the bright
// feedback colours read.
Item {
    id: board
    // The page spans the window; its column keeps the designed width in the middle.
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: Theme.mist }
            GradientStop { position: 1.0; color: Theme.paperShade }
        }
    }

    // Heading: a cinnabar seal and the title between gold rules.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 70
        spacing: 16
        RoundRect {
            anchors.verticalCenter: parent.verticalCenter
            width: 60; height: 60; corner: 8
            color: Theme.cinnabar
            border.color: Theme.cinnabarLight
            border.width: 2
            Text {
                anchors.centerIn: parent
                text: "符"
                color: Theme.paper
                font.family: Theme.fontFamily
                font.pixelSize: 36
                font.bold: true
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "笔势录 · Gesture Writer"
            color: Theme.ink
            font.family: Theme.fontFamily
            font.pixelSize: Theme.heading
            font.bold: true
        }
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter; y: 156; width: 600; height: 2
        color: Theme.gold
        opacity: 0.7
    }

    // The mode: the switch (on records) and its label.
    Item {
        anchors.horizontalCenter: parent.horizontalCenter; y: 182; width: 600; height: Theme.touch
        Toggle {
            id: modeToggle
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: "录制 Record"
        }
        RoundRect {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 220; height: 60; corner: Theme.radius
            color: Theme.night
            border.color: Theme.gold
            border.width: 1
            Text {
                id: modeTxt
                anchors.centerIn: parent
                color: "#ff0000"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                font.bold: true
            }
        }
    }

    // The drawing surface: 600 units square, the same surface the templates were drawn on.
    RoundRect {
        anchors.horizontalCenter: parent.horizontalCenter; y: 274; width: 612; height: 612
        color: Theme.paper
        border.color: Theme.gold
        border.width: 3
        corner: 6
        // A faint nine-square grid, as on a calligraphy sheet.
        Repeater {
            model: 2
            Rectangle {
                x: 6 + (index + 1) * 200; y: 12; width: 1; height: 588
                color: Theme.cinnabar
                opacity: 0.25
            }
        }
        Repeater {
            model: 2
            Rectangle {
                x: 12; y: 6 + (index + 1) * 200; width: 588; height: 1
                color: Theme.cinnabar
                opacity: 0.25
            }
        }
        PointerArea {
            id: drawSurface
            x: 6; y: 6; width: 600; height: 600
            Polyline {
                id: lineRenderer
                anchors.fill: parent
                lineWidth: 14
                color: Theme.ink
            }
        }
    }

    // Recording: the name to record under, the record button and its feedback.
    Column {
        id: recordRoot
        anchors.horizontalCenter: parent.horizontalCenter; y: 910; width: 600
        spacing: 16
        Row {
            spacing: Theme.gap
            InputField {
                id: inpGestureName
                width: 364
                placeholder: "名字 Name"
            }
            Button {
                id: btnRecord
                width: 220
                text: "录制 Record"
            }
        }
        RoundRect {
            width: 600; height: 64; corner: Theme.radius
            color: Theme.night
            border.color: Theme.gold
            border.width: 1
            Text {
                id: recordResult
                anchors.fill: parent
                anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.paper
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                elide: Text.ElideRight
            }
        }
    }

    // Recognizing: the best match and its score.
    Item {
        id: recognizeRoot
        anchors.horizontalCenter: parent.horizontalCenter; y: 910; width: 600; height: 160
        RoundRect {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 64; corner: Theme.radius
            color: Theme.night
            border.color: Theme.gold
            border.width: 1
            Text {
                id: recognizeResult
                anchors.fill: parent
                anchors.margins: 8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.paper
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                elide: Text.ElideRight
            }
        }
    }

    // Clearing the board, and keeping the database where the host stores it.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter; y: 1110
        spacing: Theme.gap
        Button {
            id: btnClear
            width: 292
            style: "cinnabar"
            text: "清除 Clear"
        }
        Button {
            id: btnSave
            width: 292
            text: "保存 Save"
        }
    }
    RoundRect {
        anchors.horizontalCenter: parent.horizontalCenter; y: 1210; width: 600; height: 64; corner: Theme.radius
        color: Theme.night
        border.color: Theme.gold
        border.width: 1
        Text {
            id: saveResult
            anchors.fill: parent
            anchors.margins: 8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: Theme.paper
            font.family: Theme.fontFamily
            font.pixelSize: Theme.small
            elide: Text.ElideMiddle
        }
    }
}
