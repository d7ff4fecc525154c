import QtQuick
import Moxian.Engine

// A blow lands: gold glints flare out and a few ink specks fall away.
ParticleSystem {
    width: 40
    height: 40
    duration: 0.1
    emissionRate: 0
    bursts: [{time: 0, count: 14}]
    maxParticles: 20
    lifetimeMin: 0.18
    lifetimeMax: 0.34
    speedMin: 180
    speedMax: 340
    sizeMin: 14
    sizeMax: 28
    rotationMin: 0
    rotationMax: 90
    shape: ParticleSystem.Circle
    radius: 6
    startColor: "#f4d27a"
    colorOverLifetime: ["#ffffff", "#d9a441", "#00b5392a"]
    sizeOverLifetime: [1, 0.75, 0.2]
    source: "qrc:/art/vfx/spark.svg"

    ParticleSystem {
        anchors.centerIn: parent
        width: 40
        height: 40
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 6}]
        lifetimeMin: 0.3
        lifetimeMax: 0.5
        speedMin: 70
        speedMax: 160
        sizeMin: 6
        sizeMax: 12
        rotationMax: 360
        shape: ParticleSystem.Circle
        radius: 4
        gravity: Qt.point(0, -520)
        startColor: "#2b2621"
        colorOverLifetime: ["#ffffff", "#ffffff", "#00ffffff"]
        source: "qrc:/art/vfx/ink_dot.svg"
    }
}
