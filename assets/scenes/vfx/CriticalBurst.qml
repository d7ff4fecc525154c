import QtQuick
import Moxian.Engine

// A critical strike: a cinnabar brush ring snaps open, glints fly wide and ink splatters.
ParticleSystem {
    width: 60
    height: 60
    duration: 0.1
    emissionRate: 0
    bursts: [{time: 0, count: 1}]
    lifetimeMin: 0.38
    lifetimeMax: 0.38
    speedMin: 0
    speedMax: 0
    sizeMin: 90
    sizeMax: 90
    rotationMin: 0
    rotationMax: 360
    spinMin: 120
    spinMax: 180
    startColor: "#d8644f"
    colorOverLifetime: ["#ffffff", "#ffb38a3c", "#00b5392a"]
    sizeOverLifetime: [0.35, 1.6, 2.1]
    source: "qrc:/art/vfx/brush_ring.svg"

    ParticleSystem {
        anchors.centerIn: parent
        width: 60
        height: 60
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 22}]
        lifetimeMin: 0.25
        lifetimeMax: 0.45
        speedMin: 260
        speedMax: 480
        sizeMin: 14
        sizeMax: 28
        rotationMax: 90
        shape: ParticleSystem.Circle
        radius: 8
        startColor: "#f4d27a"
        colorOverLifetime: ["#ffffff", "#e09a4a", "#00b5392a"]
        sizeOverLifetime: [1, 0.6, 0.1]
        source: "qrc:/art/vfx/spark.svg"
    }
    ParticleSystem {
        anchors.centerIn: parent
        width: 60
        height: 60
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 9}]
        lifetimeMin: 0.4
        lifetimeMax: 0.6
        speedMin: 120
        speedMax: 240
        sizeMin: 12
        sizeMax: 26
        rotationMax: 360
        shape: ParticleSystem.Circle
        radius: 10
        gravity: Qt.point(0, -600)
        startColor: "#2b2621"
        colorOverLifetime: ["#ffffff", "#ffffff", "#00ffffff"]
        sizeOverLifetime: [0.6, 1, 1]
        source: "qrc:/art/vfx/ink_dot.svg"
    }
}
