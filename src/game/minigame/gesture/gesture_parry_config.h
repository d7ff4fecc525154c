#pragma once
// The settings of the gesture parry game, held by the mini-game table, and the glyph each gesture
// name prints on its bullets. A new record carries the defaults below.

#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "base/math.h"

namespace Tolvo {

struct GestureMetadata {
    std::string name;   // a gesture name of the gesture database
    std::string glyph;  // picture printed on bullets of that gesture, by resource path
};
BOOST_DESCRIBE_STRUCT(GestureMetadata, (), (name, glyph))

struct GestureParryConfig {
    // Core
    float recognizeScoreThreshold = 0.8f;
    float recognizeScoreFalloff = 0.1f;
    float gameTime = 120;  // seconds
    int maxHP = 5;
    int basicScore = 100;
    // Glyph
    std::vector<GestureMetadata> gestureConfigs;
    // Bullet, in units and seconds
    float bulletSpeed = 0.5f;
    float bulletAcceleration = 2;
    float maxBulletAcceleration = 8;
    // Collision
    float colliderRadius = 0.6f;
    std::string fxOnHurt = "fx_blood";
    std::string sfxOnHurt = "sfx_sword_critical";
    // Parry
    std::string fxParry = "fx_parry";
    std::string sfxParry = "sfx_parry";
    float commonParryTimeScale = 0.1f;
    float commonParrySlowDuration = 0.15f;  // 0 or less: no slow motion
    // Spawn
    float spawnInterval = 1.5f;
    float minSpawnInterval = 0.4f;
    int maxAmountForSameGesture = 3;
    float ddaResetTimeWindow = 0.1f;
    float burstPossibility = 0.12f;
    int burstAmount = 2;
    base::Vec2 spawnBoundary{8.3f, 11.68f};
    base::Vec2 boundaryOffet{0.5f, 0.5f};
    base::Vec2 spawnAngleRange{0, 88};  // degrees, counter-clockwise from +x
    // Challenge
    int minScoreToRaiseChallenge = 1000;
    int highScoreChallenge = 8000;
    int highComboChallenge = 0;         // kept in the table; nothing reads it
    int highPerfectParryChallenge = 0;  // kept in the table; nothing reads it
};
BOOST_DESCRIBE_STRUCT(GestureParryConfig, (),
                      (recognizeScoreThreshold, recognizeScoreFalloff, gameTime, maxHP, basicScore,
                       gestureConfigs, bulletSpeed, bulletAcceleration, maxBulletAcceleration,
                       colliderRadius, fxOnHurt, sfxOnHurt, fxParry, sfxParry, commonParryTimeScale,
                       commonParrySlowDuration, spawnInterval, minSpawnInterval,
                       maxAmountForSameGesture, ddaResetTimeWindow, burstPossibility, burstAmount,
                       spawnBoundary, boundaryOffet, spawnAngleRange, minScoreToRaiseChallenge,
                       highScoreChallenge, highComboChallenge, highPerfectParryChallenge))

}  // namespace Tolvo
