import QtQuick
import Moxian.Engine

// A breakthrough: jade and gold motes rise from the ground while a halo swells and a brush ring
// opens around it.
ParticleSystem {
    width: 200
    height: 40
    duration: 0.8
    emissionRate: 50
    maxParticles: 90
    lifetimeMin: 0.8
    lifetimeMax: 1.2
    speedMin: 70
    speedMax: 170
    sizeMin: 12
    sizeMax: 26
    shape: ParticleSystem.Box
    boxSize: Qt.size(170, 16)
    direction: 90
    coneAngle: 8
    gravity: Qt.point(0, 40)
    startColor: "#ffffff"
    colorOverLifetime: ["#00e0c47f", "#ffe0b24f", "#e03d8b73", "#003d8b73"]
    sizeOverLifetime: [0.6, 1, 0.4]
    source: "qrc:/art/vfx/mote.svg"

    ParticleSystem {
        anchors.centerIn: parent
        width: 40
        height: 40
        duration: 0.2
        emissionRate: 0
        bursts: [{time: 0, count: 1}]
        lifetimeMin: 1.1
        lifetimeMax: 1.1
        speedMin: 0
        speedMax: 0
        sizeMin: 260
        sizeMax: 260
        startColor: "#ffffff"
        colorOverLifetime: ["#00e0c47f", "#90e0c47f", "#506fb59b", "#006fb59b"]
        sizeOverLifetime: [0.3, 0.9, 1]
        source: "qrc:/art/vfx/mote.svg"
    }
    ParticleSystem {
        anchors.centerIn: parent
        width: 40
        height: 40
        duration: 0.2
        emissionRate: 0
        bursts: [{time: 0.1, count: 1}]
        lifetimeMin: 0.75
        lifetimeMax: 0.75
        speedMin: 0
        speedMax: 0
        sizeMin: 200
        sizeMax: 200
        rotationMax: 360
        spinMin: 60
        spinMax: 90
        startColor: "#ffffff"
        colorOverLifetime: ["#ff3d8b73", "#ffb38a3c", "#00b38a3c"]
        sizeOverLifetime: [0.2, 1, 1.25]
        source: "qrc:/art/vfx/brush_ring.svg"
    }
}
