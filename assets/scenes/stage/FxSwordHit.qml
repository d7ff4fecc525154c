import QtQuick
import Moxian.Engine

// A sword's cut: a pale jade slash with glints thrown off along it.
ParticleSystem {
    width: 60
    height: 60
    duration: 0.1
    emissionRate: 0
    bursts: [{time: 0, count: 1}]
    lifetimeMin: 0.22
    lifetimeMax: 0.22
    speedMin: 0
    speedMax: 0
    sizeMin: 170
    sizeMax: 170
    rotationMin: -35
    rotationMax: 35
    startColor: "#d9f2e6"
    colorOverLifetime: ["#ffffff", "#c07fd6c2", "#007fd6c2"]
    sizeOverLifetime: [0.6, 1.15, 1.25]
    source: "qrc:/art/vfx/brush_slash.svg"

    ParticleSystem {
        anchors.centerIn: parent
        width: 60
        height: 60
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 12}]
        lifetimeMin: 0.18
        lifetimeMax: 0.32
        speedMin: 200
        speedMax: 380
        sizeMin: 12
        sizeMax: 24
        rotationMax: 90
        shape: ParticleSystem.Circle
        radius: 6
        startColor: "#f4d27a"
        colorOverLifetime: ["#ffffff", "#7fd6c2", "#007fd6c2"]
        sizeOverLifetime: [1, 0.7, 0.2]
        source: "qrc:/art/vfx/spark.svg"
    }
}
