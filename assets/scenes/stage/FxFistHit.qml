import QtQuick
import Moxian.Engine

// A fist lands: a white-gold star bursts on the blow and ink specks fly off.
ParticleSystem {
    width: 60
    height: 60
    duration: 0.1
    emissionRate: 0
    bursts: [{time: 0, count: 1}]
    lifetimeMin: 0.2
    lifetimeMax: 0.2
    speedMin: 0
    speedMax: 0
    sizeMin: 150
    sizeMax: 150
    rotationMin: 0
    rotationMax: 45
    startColor: "#ffffff"
    colorOverLifetime: ["#ffffff", "#f0fff6dc", "#00f4d27a"]
    sizeOverLifetime: [0.5, 1.1, 0.8]
    source: "qrc:/art/main/hit_spark.svg"

    ParticleSystem {
        anchors.centerIn: parent
        width: 60
        height: 60
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 8}]
        lifetimeMin: 0.3
        lifetimeMax: 0.5
        speedMin: 90
        speedMax: 200
        sizeMin: 8
        sizeMax: 16
        rotationMax: 360
        shape: ParticleSystem.Circle
        radius: 6
        gravity: Qt.point(0, -520)
        startColor: "#2b2621"
        colorOverLifetime: ["#ffffff", "#ffffff", "#00ffffff"]
        source: "qrc:/art/vfx/ink_dot.svg"
    }
}
