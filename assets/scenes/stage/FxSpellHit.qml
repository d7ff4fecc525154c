import QtQuick
import Moxian.Engine

// A spell bolt lands: a star flashes, a ring of light opens and motes scatter.
ParticleSystem {
    width: 60
    height: 60
    duration: 0.1
    emissionRate: 0
    bursts: [{time: 0, count: 1}]
    lifetimeMin: 0.3
    lifetimeMax: 0.3
    speedMin: 0
    speedMax: 0
    sizeMin: 110
    sizeMax: 110
    rotationMax: 360
    startColor: "#bfeee2"
    colorOverLifetime: ["#ffffff", "#a07fd6c2", "#007fd6c2"]
    sizeOverLifetime: [0.3, 1.2, 1.5]
    source: "qrc:/art/vfx/brush_ring.svg"

    ParticleSystem {
        anchors.centerIn: parent
        width: 60
        height: 60
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 16}]
        lifetimeMin: 0.25
        lifetimeMax: 0.45
        speedMin: 120
        speedMax: 300
        sizeMin: 10
        sizeMax: 22
        shape: ParticleSystem.Circle
        radius: 8
        startColor: "#ffffff"
        colorOverLifetime: ["#ffffff", "#f4d27a", "#00f4d27a"]
        sizeOverLifetime: [1, 0.6, 0.1]
        source: "qrc:/art/vfx/mote.svg"
    }

    ParticleSystem {
        anchors.centerIn: parent
        width: 60
        height: 60
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 1}]
        lifetimeMin: 0.18
        lifetimeMax: 0.18
        speedMin: 0
        speedMax: 0
        sizeMin: 120
        sizeMax: 120
        rotationMax: 45
        startColor: "#ffffff"
        colorOverLifetime: ["#ffffff", "#00ffffff"]
        sizeOverLifetime: [0.6, 1.1]
        source: "qrc:/art/main/hit_spark.svg"
    }
}
