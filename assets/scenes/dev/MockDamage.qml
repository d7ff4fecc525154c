import QtQuick
import Moxian.Kit

// A damage number of the mock stage: warm white with an ink outline, so it reads on snow as on
// night; a critical hit larger in cinnabar edged with gold.
Text {
    property bool crit: false
    color: crit ? Theme.cinnabar : "#fff1c9"
    style: Text.Outline
    styleColor: crit ? Theme.goldLight : Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: crit ? 56 : 38
    font.bold: true
}
