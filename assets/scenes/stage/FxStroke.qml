import QtQuick
import Moxian.Engine

// A fist's blow: one ink brush stroke sweeps across the hit, turned to the strike's angle.
ParticleSystem {
    width: 80
    height: 80
    duration: 0.1
    emissionRate: 0
    bursts: [{time: 0, count: 1}]
    lifetimeMin: 0.26
    lifetimeMax: 0.26
    speedMin: 0
    speedMax: 0
    sizeMin: 210
    sizeMax: 210
    rotationMin: 0
    rotationMax: 0
    startColor: "#2b2621"
    colorOverLifetime: ["#ffffff", "#e6ffffff", "#00ffffff"]
    sizeOverLifetime: [0.55, 1.1, 1.2]
    source: "qrc:/art/vfx/brush_slash.svg"
}
