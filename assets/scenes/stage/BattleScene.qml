import QtQuick
import Moxian.Engine
import Moxian.Kit

// The battle stage, drawn by the world camera behind the main screen: the landscape, the enemy
// with its shadow, the hero's weapon families, the loot and the hidden pool templates. Distances
// of the designer values below are stage units (a hundred canvas units each).
Item {
    id: stage
    width: parent ? parent.width : 700
    height: parent ? parent.height : 1500

    // The landscape of each stretch of the campaign: landscapeNames[i] from level landscapeFrom[i]
    // on. A landscape is the pictures art/battle/<name>_sky, _far, _near and _ground, and
    // _foreground where one is drawn; the path below the clearing is plain ink otherwise.
    property var landscapeFrom: [1, 7, 13, 19]
    property var landscapeNames: ["bamboo", "snow", "fire", "cloud"]

    // Sky over the whole stage, then the far hills, the near ridge, the ground, the path and the
    // foreground: still pictures, stacked into one that is drawn again only when the landscape
    // changes.
    LayerStack {
        id: landscape
        anchors.fill: parent
        Sprite {
            id: landscapeSky
            anchors.fill: parent
            aspect: Sprite.Crop
            source: "qrc:/art/battle/bamboo_sky.svg"
        }
        Sprite {
            id: landscapeFar
            x: (stage.width - 896) / 2
            y: 96
            width: 896
            height: 900
            source: "qrc:/art/battle/bamboo_far.svg"
        }
        Sprite {
            id: landscapeNear
            x: (stage.width - 896) / 2
            y: 96
            width: 896
            height: 900
            source: "qrc:/art/battle/bamboo_near.svg"
        }
        Sprite {
            id: landscapeGround
            x: (stage.width - 896) / 2
            y: 96
            width: 896
            height: 900
            source: "qrc:/art/battle/bamboo_ground.svg"
        }
        // Below the clearing, down to the screen's edge: the path towards the viewer.
        Sprite {
            y: 996
            width: parent.width
            height: parent.height - 996
            source: "qrc:/art/battle/path_ink.svg"
        }
        Sprite {
            id: landscapeForeground
            x: (stage.width - 896) / 2
            y: 996
            width: 896
            height: 520
            source: "qrc:/art/battle/bamboo_foreground.svg"
        }
    }

    // The ground the loot lands on, and where it starts.
    Item { id: groundLine; x: 0; y: 880; width: 1; height: 1 }
    Item { id: dropPivot; x: stage.width / 2 + 120; y: 700; width: 1; height: 1 }

    // The minion, centred where the table's placement (0, 0) puts it.
    Item {
        id: minion
        x: stage.width / 2 + 120 - 150
        y: 556
        width: 300
        height: 300
        property real hitShakeTime: 0.1
        property real hitShakeAmount: 0.12
        property point hitPunchScale: Qt.point(0.1, -0.1)

        Item {
            id: minionShadowRoot
            anchors.centerIn: parent
            width: 100
            height: 100
            RoundRect {
                id: minionShadow
                anchors.fill: parent
                corner: width / 2
                color: "#402b2621"
            }
        }
        Item {
            id: minionT1
            anchors.fill: parent
            Item {
                id: minionT2
                anchors.fill: parent
                Sprite {
                    id: minionModel
                    anchors.fill: parent
                    aspect: Sprite.Fit
                    source: "qrc:/art/enemies/fox_spirit.svg"
                }
            }
        }
        Item { id: minionFxPivot; anchors.centerIn: parent; width: 1; height: 1 }
    }

    // The boss, larger, in the same place.
    Item {
        id: boss
        x: stage.width / 2 + 100 - 170
        y: 520
        width: 340
        height: 340
        property real hitShakeTime: 0.1
        property real hitShakeAmount: 0.08

        Item {
            id: bossShadowRoot
            anchors.centerIn: parent
            width: 100
            height: 100
            RoundRect {
                id: bossShadow
                anchors.fill: parent
                corner: width / 2
                color: "#502b2621"
            }
        }
        Item {
            id: bossT1
            anchors.fill: parent
            Item {
                id: bossT2
                anchors.fill: parent
                Sprite {
                    id: bossModel
                    anchors.fill: parent
                    aspect: Sprite.Fit
                    source: "qrc:/art/enemies/boss_demon_general.svg"
                }
            }
        }
        Item { id: bossFxPivot; anchors.centerIn: parent; width: 1; height: 1 }
    }

    // Flying swords: five hovering slots left of the enemy.
    Item {
        id: swordModFormation
        anchors.fill: parent
        property string fxAtkCommon: "fx_hit_sword"
        property string fxAtkCritical: "fx_hit_sword_critical"
        property string sfx_cut: "sfx_sword_cut"
        property string sfx_cut_critical: "sfx_sword_critical"
        property real flySpeed: 22
        property real flyDistance: 9
        property real reloadTime: 0.5
        property real hitRandomRadius: 0.32
        property real hitOffsetV: 0.1
        property point uniqueCreateRange: Qt.point(3, 4.5)
        property real uniqueSwordSpeedFactor: 0.5

        Item {
            id: formationSlots
            anchors.fill: parent
            Item { x: 34; y: 516; width: 88; height: 88 }
            Item { x: 96; y: 444; width: 88; height: 88 }
            Item { x: 178; y: 402; width: 88; height: 88 }
            Item { x: 64; y: 636; width: 88; height: 88 }
            Item { x: 156; y: 558; width: 88; height: 88 }
        }
        Item { id: swordLayer; anchors.fill: parent }
        Component {
            id: swordTemplate
            Sprite {
                id: swordTemplateRoot
                width: 88
                height: 88
                aspect: Sprite.Fit
                burnColor: "#ffb347"
                glowColor: "#80f4d27a"
                glowRadius: 6
                source: "qrc:/art/items/sword_jade.svg"
                property real burnReloadInitScale: 2.2
            }
        }
    }

    // The unused caster's layer.
    Item {
        id: swordModCaster
        anchors.fill: parent
        property string fxAtkCommon: "fx_hit_sword"
        property string fxAtkCritical: "fx_hit_sword_critical"
        property string sfx_cut: "sfx_sword_cut"
        property string sfx_cut_critical: "sfx_sword_critical"
        Item { id: casterLayer; anchors.fill: parent }
        Component {
            id: casterSwordTemplate
            Sprite {
                id: casterSwordTemplateRoot
                width: 88
                height: 88
                aspect: Sprite.Fit
                source: "qrc:/art/items/sword_jade.svg"
            }
        }
    }

    // Fists: a blow, a brush stroke and the phantom fist from beyond the screen's edge.
    Item {
        id: fistAttacker
        anchors.fill: parent
        property string fx_hit_common: "fx_hit_fist"
        property string fx_hit_critical: "fx_hit_fist_critical"
        property string fx_hit_stroke: "fx_hit_stroke"
        property string sfx_punch: "sfx_punch"
        property string sfx_punch_critical: "sfx_fist_critical"
        property point strikeAngleRange: Qt.point(10, 60)
        property point createOffset: Qt.point(0, 0.2)
        property real hitRandomRadius: 0.25
        property real hitOffsetV: 0.1
        property bool enablePhantom: true
        property real flyDuration: 0.22
        property real flyDistance: 4.4

        Item { id: phantomLayer; anchors.fill: parent }
        Component {
            id: phantomTemplate
            Item {
                id: phantomTemplateRoot
                width: 150
                height: 150
                property bool useParams: true
                property real blurAmount: 0.8
                property real spawnFixedY: -0.8
                property real spawnOffsetX: 0.9
                property real fadeDelay: 0.12
                property real fadeDuration: 0.3
                property point startScale: Qt.point(0.7, 0.7)
                property point endScale: Qt.point(1.15, 1.15)
                property real scaleDuration: 0.2
                Item {
                    id: phantomWrapper
                    anchors.fill: parent
                    rotation: 12
                    Sprite {
                        anchors.fill: parent
                        aspect: Sprite.Fit
                        color: "#e6fff6dc"
                        glowColor: "#a0f4d27a"
                        glowRadius: 10
                        source: "qrc:/art/main/phantom_fist.svg"
                    }
                }
            }
        }
    }

    // The artifact floats over the caster's palm and fires coloured bullets.
    Item {
        id: spellAttacker
        anchors.fill: parent
        property string fxHitCommon: "fx_hit_spell"
        property string fxHitCritical: "fx_hit_spell_critical"
        property string fxMuzzle: "fx_spell_muzzle"
        property string sfxShoot: "sfx_spell_shoot"
        property string sfxHit: "sfx_spell_hit"
        property string sfxHitCritical: "sfx_spell_critical"
        property var colorOptions: ["#7fd6c2", "#f4d27a", "#d8644f", "#a98bd8"]
        property real hitRandomRadius: 0.32
        property real hitOffsetV: 0.1
        property int trajectory: 7
        property real sine_amp: 0.4
        property real bezier_curvature: 0.35

        Item {
            id: palm
            x: 60
            y: 600
            width: 180
            height: 180
            Sprite {
                anchors.fill: parent
                aspect: Sprite.Fit
                source: "qrc:/art/main/caster_palm.svg"
            }
        }
        Item {
            id: artifactRoot
            x: 90
            y: 450
            width: 130
            height: 130
            Sprite {
                id: artifactModel
                anchors.fill: parent
                aspect: Sprite.Fit
                source: "qrc:/art/items/artifact_gourd.svg"
            }
        }
        Item {
            id: castPoints
            Item { x: 150; y: 470; width: 1; height: 1 }
            Item { x: 190; y: 520; width: 1; height: 1 }
        }
        Item { id: bulletLayer; anchors.fill: parent }
        Component {
            id: bulletTemplate
            Item {
                id: bulletTemplateRoot
                width: 60
                height: 60
                property point scaleByPerspective: Qt.point(1.4, 0.8)
                Sprite {
                    anchors.centerIn: parent
                    width: 70
                    height: 70
                    aspect: Sprite.Fit
                    glowColor: "#c0fff6dc"
                    glowRadius: 12
                    source: "qrc:/art/main/spell_bullet.svg"
                }
                ParticleSystem {
                    anchors.centerIn: parent
                    width: 60
                    height: 60
                    looping: true
                    duration: 1
                    emissionRate: 40
                    maxParticles: 30
                    lifetimeMin: 0.15
                    lifetimeMax: 0.25
                    speedMin: 0
                    speedMax: 20
                    sizeMin: 40
                    sizeMax: 56
                    startColor: "#fff6dc"
                    colorOverLifetime: ["#ffffff", "#00ffffff"]
                    source: "qrc:/art/main/spell_bullet.svg"
                }
                ParticleSystem {
                    anchors.centerIn: parent
                    width: 60
                    height: 60
                    looping: true
                    duration: 1
                    emissionRate: 60
                    maxParticles: 40
                    lifetimeMin: 0.2
                    lifetimeMax: 0.35
                    speedMin: 10
                    speedMax: 40
                    direction: 270
                    sizeMin: 14
                    sizeMax: 24
                    startColor: "#ffffff"
                    colorOverLifetime: ["#ffffff", "#7fd6c2"]
                    sizeOverLifetime: [1, 0.3]
                    source: "qrc:/art/vfx/mote.svg"
                }
            }
        }
    }

    // Loot sprites fly above everything else on the stage.
    Item { id: lootLayer; anchors.fill: parent }
    Component {
        id: lootTemplate
        Sprite {
            id: lootTemplateRoot
            width: 52
            height: 52
            aspect: Sprite.Fit
            glowColor: "#90f4d27a"
            glowRadius: 8
            source: "qrc:/art/vfx/coin.svg"
        }
    }
    Component {
        id: treasureLootTemplate
        Sprite {
            id: treasureLootTemplateRoot
            width: 60
            height: 60
            aspect: Sprite.Fit
            glowColor: "#a07fd6c2"
            glowRadius: 10
            source: "qrc:/art/items/treasure_stone.svg"
        }
    }

    // Numbers of the designer values the loot controller reads.
    property point dropRange: Qt.point(0.8, 2.2)
    property real bigJumpPower: 1.6
    property point bigJumpTime: Qt.point(0.4, 0.6)
    property real landJumpPower: 0.3
    property real landJumpTime: 0.25
    property real bigJumpXRatio: 0.9
}
