#pragma once
// The settings of the gesture parry game, held by the mini-game table, and the glyph each gesture
// name prints on its bullets. A new record carries the defaults below.

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <vector>

#include "base/math.h"

namespace Tolvo {

struct GestureMetadata {
    std::string name;   // a gesture name of the gesture database
    std::string glyph;  // picture printed on bullets of that gesture, by resource path
};
BOOST_DESCRIBE_STRUCT(GestureMetadata, (), (name, glyph))

class GestureParryRuntime;

// Combos: parries in quick succession raise a bonus and shorten the spawn interval. The record
// also carries the combo of the play in progress, reset when each play starts.
struct GPCombo {
    struct DDAConfig {
        int threshold = 0;           // combo count from which the step applies
        float intervalDiscount = 1;  // factor on the spawn interval
        float bonusFactor = 0;       // added to the score factor
    };

    bool enable = false;
    double continuousTime = 0;  // seconds allowed between parries
    int triggerCount = 0;       // count from which it shows as a combo and earns a bonus
    std::vector<DDAConfig> ddaConfigs;

    // The play's combo.
    double ContinueTimer = 0;
    int ComboCount = 0;
    int MaxCombo = 0;
    GestureParryRuntime* Root = nullptr;

    void Init(GestureParryRuntime* root);
    void Tick(float dt);
    void ResetCombo();
    void AddCombo();
    float GetBonus() const;
    float GetIntervalDiscount() const;
    bool IsComboBonus() const { return ComboCount >= triggerCount; }

private:
    // The step of the highest threshold reached, the first of equal thresholds.
    const DDAConfig* PickStep() const;
};
BOOST_DESCRIBE_STRUCT(GPCombo::DDAConfig, (), (threshold, intervalDiscount, bonusFactor))
BOOST_DESCRIBE_STRUCT(GPCombo, (), (enable, continuousTime, triggerCount, ddaConfigs))

// Every bullet of the drawn gesture at once, with a bonus by their number.
struct GPMultiParry {
    bool enable = false;
    std::vector<float> bonusFactors;  // indexed by the number of bullets deflected

    float GetBonus(int count) const;
};
BOOST_DESCRIBE_STRUCT(GPMultiParry, (), (enable, bonusFactors))

// A deflection close to the player, with its own bonus, effects and slow motion.
struct GPPerfectParry {
    bool enable = false;
    float radius = 0;
    std::string fx;
    std::string sfx;
    float bulletTimeDuration = 0;
    float bulletTimeScale = 1;
    float bonusFactor = 0;

    float GetBonus() const { return bonusFactor; }
};
BOOST_DESCRIBE_STRUCT(GPPerfectParry, (),
                      (enable, radius, fx, sfx, bulletTimeDuration, bulletTimeScale, bonusFactor))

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
    // Mechanics; none turns each off
    std::optional<GPPerfectParry> perfectParry;
    std::optional<GPCombo> combo;
    std::optional<GPMultiParry> multiParry;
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
                       spawnBoundary, boundaryOffet, spawnAngleRange, perfectParry, combo,
                       multiParry, minScoreToRaiseChallenge, highScoreChallenge, highComboChallenge,
                       highPerfectParryChallenge))

}  // namespace Tolvo
