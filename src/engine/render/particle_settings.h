#pragma once
// What a particle system emits and how its particles move, grow and colour over their lives.
// Positions and directions are the game's: y up, angles counter-clockwise in degrees, lengths in
// item units, times in seconds.

#include <cstdint>
#include <vector>

#include "base/math.h"

namespace engine {

// A value drawn uniformly between the two bounds.
struct FloatRange {
    float min = 0;
    float max = 0;
};

enum class EmitterShape {
    Cone,    // from a line `radius` long across `direction`, within `coneAngle` of it
    Circle,  // from inside a circle of `radius` (or its rim), flying outwards
    Box,     // from inside `boxSize`, within `coneAngle` of `direction`
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

struct ParticleSettings {
    float duration = 1;  // length of one emission cycle
    bool looping = false;
    float emissionRate = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
    int maxParticles = 100;

    FloatRange lifetime{1, 1};
    FloatRange startSpeed{60, 60};
    FloatRange startSize{16, 16};
    FloatRange startRotation{0, 0};
    FloatRange angularSpeed{0, 0};  // degrees per second

    EmitterShape shape = EmitterShape::Cone;
    float direction = 90;
    float coneAngle = 25;  // half the opening
    float radius = 0;
    bool emitFromEdge = false;
    base::Vec2 boxSize{0, 0};
    base::Vec2 gravity{0, 0};  // units per second squared

    base::Color startColor = base::Color::White();
    // Multiplies the start colour; keys spread evenly over the life. Empty means white.
    std::vector<base::Color> colorOverLifetime;
    // Multiplies the start size; keys spread evenly over the life. Empty means 1.
    std::vector<float> sizeOverLifetime;
};

}  // namespace engine
