import QtQuick
import Moxian.Engine

// A critical blow on screen: a broad ink stroke slashes across the middle of the view.
ParticleSystem {
    width: 100
    height: 100
    duration: 0.1
    emissionRate: 0
    bursts: [{time: 0, count: 1}]
    lifetimeMin: 0.35
    lifetimeMax: 0.35
    speedMin: 0
    speedMax: 0
    sizeMin: 620
    sizeMax: 620
    rotationMin: -25
    rotationMax: -15
    startColor: "#2b2621"
    colorOverLifetime: ["#e0ffffff", "#b0ffffff", "#00ffffff"]
    sizeOverLifetime: [0.7, 1.05, 1.1]
    source: "qrc:/art/vfx/screen_stroke.svg"
}
