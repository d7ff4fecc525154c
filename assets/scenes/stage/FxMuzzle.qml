import QtQuick
import Moxian.Engine

// The artifact looses a bolt: a small flash and motes in the bolt's colour.
ParticleSystem {
    width: 40
    height: 40
    duration: 0.1
    emissionRate: 0
    bursts: [{time: 0, count: 10}]
    lifetimeMin: 0.15
    lifetimeMax: 0.3
    speedMin: 60
    speedMax: 160
    sizeMin: 10
    sizeMax: 20
    shape: ParticleSystem.Circle
    radius: 6
    startColor: "#ffffff"
    colorOverLifetime: ["#ffffff", "#7fd6c2", "#007fd6c2"]
    sizeOverLifetime: [1, 0.5, 0.1]
    source: "qrc:/art/vfx/mote.svg"

    ParticleSystem {
        anchors.centerIn: parent
        width: 40
        height: 40
        duration: 0.1
        emissionRate: 0
        bursts: [{time: 0, count: 1}]
        lifetimeMin: 0.12
        lifetimeMax: 0.12
        speedMin: 0
        speedMax: 0
        sizeMin: 80
        sizeMax: 80
        startColor: "#fff6dc"
        colorOverLifetime: ["#ffffff", "#00ffffff"]
        sizeOverLifetime: [0.5, 1.2]
        source: "qrc:/art/main/muzzle_flash.svg"
    }
}
