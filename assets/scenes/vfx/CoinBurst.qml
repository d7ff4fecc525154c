import QtQuick
import Moxian.Engine

// Coins leap up, tumble and fall, with a spray of small gold glints.
ParticleSystem {
    width: 60
    height: 60
    duration: 0.15
    emissionRate: 0
    bursts: [{time: 0, count: 8}, {time: 0.08, count: 5}]
    lifetimeMin: 0.85
    lifetimeMax: 1.05
    speedMin: 480
    speedMax: 700
    sizeMin: 26
    sizeMax: 34
    rotationMin: -30
    rotationMax: 30
    spinMin: -360
    spinMax: 360
    direction: 90
    coneAngle: 38
    radius: 24
    gravity: Qt.point(0, -1600)
    colorOverLifetime: ["#ffffff", "#ffffff", "#ffffff", "#00ffffff"]
    source: "qrc:/art/vfx/coin.svg"

    ParticleSystem {
        anchors.centerIn: parent
        width: 60
        height: 60
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 12}]
        lifetimeMin: 0.25
        lifetimeMax: 0.45
        speedMin: 120
        speedMax: 260
        sizeMin: 8
        sizeMax: 16
        rotationMax: 90
        direction: 90
        coneAngle: 70
        startColor: "#f4d27a"
        colorOverLifetime: ["#ffffff", "#d9a441", "#00b38a3c"]
        sizeOverLifetime: [1, 0.4]
        source: "qrc:/art/vfx/spark.svg"
    }
}
