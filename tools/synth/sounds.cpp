/*
 * Renders short interface and fight effects from fixed numbers, and holds the table that ties
 * resource names to recipes. A recipe here sizes a mono buffer, sums its layers into it and hands
 * it to Mono for the closing fade. Those that use noise seed their own, so repeated calls give the
 * same samples whatever ran before. Gains matter only relative to each other within a recipe when
 * the caller levels the peak afterwards, as the command-line tool does.
 */
#include "sounds.h"

#include <algorithm>
#include <cmath>

#include "sample_buffer.h"
#include "sound_parts.h"

namespace synth {

Sound ButtonClick() {
    // A soft wooden tap: a small block's low modes, damped fast.
    Noise noise(11);
    std::vector<float> out(Frames(0.09f));
    // The longest mode decays in 18 ms, so the 90 ms buffer holds five of its decays and leaves
    // under 1% of it at the end.
    Strike(out, 0.f, {{1180.f, 1.f, 0.018f}, {2630.f, 0.42f, 0.009f}, {3950.f, 0.16f, 0.006f}}, 1.f,
           3000.f, 0.6f, noise);
    return Mono(std::move(out));
}

Sound UiSwitch() {
    // Paper sliding: a rising band of noise with a few crinkles.
    constexpr float kLength = 0.22f;
    Noise noise(23);
    std::vector<float> out(Frames(kLength));
    // The band climbs from 1800 to 5200 Hz. The swell's 0.07 s rise and 0.15 s fall add up to
    // `kLength`, so a new length needs new swell times too.
    SweptNoise(
        out, 0.9f, 1.f, [&](float t) { return 1800.f + 3400.f * t / kLength; },
        [](float t) { return std::pow(Swell(t, 0.07f, 0.15f), 1.5f); }, noise);
    Svf crisp;
    crisp.Set(4500.f, 0.8f);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Noise passes 0.985 about 0.75% of the time, some 80 crinkles in this sound. A second
        // draw then gives each its own size and sign. The filter is also fed the zeros between
        // them, so it can ring on.
        const float impulse = noise.Next() > 0.985f ? noise.Next() : 0.f;
        out[i] += 1.2f * Swell(Seconds(i), 0.07f, 0.15f) * crisp.Process(impulse).high;
    }
    return Mono(std::move(out));
}

Sound Toast() {
    // Two small bells a fifth apart.
    auto bell = [](float hz, float scale) {
        return std::vector<Mode>{{hz, 1.f, 0.55f * scale},
                                 {2.f * hz, 0.3f, 0.3f * scale},
                                 {2.76f * hz, 0.45f, 0.25f * scale},
                                 {4.07f * hz, 0.15f, 0.12f * scale}};
    };
    std::vector<float> out(Frames(1.1f));
    // The first bell is still ringing when the second enters 85 ms later, and the two sum. The
    // smaller scale on the higher bell makes it die sooner.
    AddModes(out, 0, bell(1760.f, 0.7f), 0.8f, 0.002f);
    AddModes(out, Frames(0.085f), bell(2637.f, 0.6f), 0.7f, 0.002f);
    return Mono(std::move(out));
}

Sound Error() {
    // Two muffled knocks on a closed door, the second lower.
    Noise noise(37);
    std::vector<float> out(Frames(0.33f));
    Svf thump;
    thump.Set(500.f, 0.7f);
    struct Knock {
        float at, pitch, gain;
    };
    // The first knock falls from 170 towards 115 Hz, the second from about 150 towards 101 Hz. By
    // 0.12 s the first body has decayed to about 5%, so the knocks stay distinct.
    for (const Knock knock : {Knock{0.f, 1.f, 1.f}, Knock{0.12f, 0.88f, 0.85f}}) {
        float phase = 0.f;
        for (std::size_t i = Frames(knock.at); i < out.size(); ++i) {
            const float t = Seconds(i) - knock.at;
            const float hz = knock.pitch * (115.f + 55.f * std::exp(-t / 0.02f));
            // Summing the phase keeps the sine smooth while its pitch drops.
            phase += kTwoPi * hz / kRate;
            const float attack = std::min(1.f, t / 0.002f);
            const float body = attack * std::exp(-t / 0.04f) * std::sin(phase);
            const float thud =
                0.6f * attack * std::exp(-t / 0.008f) * thump.Process(noise.Next()).low;
            out[i] += knock.gain * (body + thud);
        }
    }
    return Mono(std::move(out));
}

Sound SwordSwing() {
    // Air parted by a blade: a band of noise that climbs as it passes and falls away.
    constexpr float kLength = 0.4f, kPass = 0.18f;
    Noise noise(41);
    std::vector<float> out(Frames(kLength));
    // Squaring the swell narrows it around `kPass`, the moment the band below reaches its highest
    // pitch, so the loudest and brightest points coincide.
    auto envelope = [&](float t) { return std::pow(Swell(t, kPass, kLength - kPass), 2.f); };
    SweptNoise(
        out, 1.8f, 1.f,
        [&](float t) {
            // Rises from 500 to 2600 Hz, then falls to 900 Hz at the end. Both branches give 2600
            // at `kPass`; if one number changes alone, the pitch jumps there.
            return t < kPass ? 500.f + 2100.f * t / kPass
                             : 2600.f - 1700.f * (t - kPass) / (kLength - kPass);
        },
        envelope, noise);
    // A steady, wide hiss under the same envelope. It draws fresh noise after the first layer, so
    // the two do not share a waveform.
    SweptNoise(
        out, 0.7f, 0.3f, [](float) { return 6500.f; }, envelope, noise);
    return Mono(std::move(out));
}

Sound Coin() {
    // A small metal disc struck twice: bright inharmonic modes that beat.
    auto disc = [](float hz) {
        std::vector<Mode> modes;
        constexpr float kRatios[] = {1.f, 1.59f, 2.14f, 2.9f, 3.63f};
        constexpr float kLevels[] = {1.f, 0.6f, 0.5f, 0.35f, 0.2f};
        constexpr float kDecays[] = {0.32f, 0.24f, 0.2f, 0.14f, 0.1f};
        // The count must match the three tables above, which are read in step.
        for (int i = 0; i < 5; ++i) {
            modes.push_back({hz * kRatios[i], kLevels[i], kDecays[i]});
            // The twin is 0.25% sharper, so the 2350 Hz mode beats about 6 times a second.
            modes.push_back({hz * kRatios[i] * 1.0025f, 0.5f * kLevels[i], kDecays[i]});
        }
        return modes;
    };
    Noise noise(53);
    std::vector<float> out(Frames(0.65f));
    Strike(out, 0.f, disc(2350.f), 0.6f, 7000.f, 0.8f, noise);
    // The second strike is about four semitones above the first (2961 / 2350 = 1.26) and lands 75
    // ms later, over its ringing.
    Strike(out, 0.075f, disc(2961.f), 0.45f, 7000.f, 0.6f, noise);
    return Mono(std::move(out));
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. It stores function pointers, so nothing is rendered here. Names become file names
// in the command-line tool, so they must be unique or one sound would overwrite another.
const std::vector<SoundRecipe>& AllSounds() {
    static const std::vector<SoundRecipe> kSounds{
        // The long music loops first, so they start rendering first.
        {"bgm_main", MainMusic},
        {"bgm_boss_battle", BossMusic},
        {"bgm_relics", RelicMusic},
        {"sfx_btn_common", ButtonClick},
        {"sfx_ui_switch", UiSwitch},
        {"sfx_ui_open", UiOpen},
        {"sfx_toast", Toast},
        {"sfx_error", Error},
        {"sfx_warn", Warn},
        {"sfx_coin", Coin},
        {"sfx_coin_click", CoinClick},
        {"sfx_coin_collect", CoinCollect},
        {"sfx_quest_done", QuestDone},
        {"sfx_upgrade", Upgrade},
        {"sfx_equip", Equip},
        {"sfx_bubble", Bubble},
        {"sfx_door_open", DoorOpen},
        {"sfx_craft", Craft},
        {"sfx_craft_fail", CraftFail},
        {"sfx_craft_protect", CraftProtect},
        {"sfx_relic_craft", RelicCraft},
        {"sfx_polish", Polish},
        {"sfx_building", Building},
        {"sfx_guqin", GuqinPhrase},
        {"sfx_heavy_bell", HeavyBell},
        {"sfx_sword_swing", SwordSwing},
        {"sfx_sword_critical", SwordCritical},
        {"sfx_fist_critical", FistCritical},
        {"sfx_parry", Parry},
        {"sfx_parry_perfect", ParryPerfect},
        {"sfx_lightning", Lightning},
        {"sfx_spell_critical", SpellCritical},
        {"sfx_enemy_dead", EnemyDead},
        {"sfx_boss_win", BossWin},
        {"sfx_boss_fail", BossFail},
        {"sfx_punch_1", Punch},
        {"sfx_punch_2", PunchHeavy},
        {"sfx_sword_cut_1", SwordCut},
        {"sfx_sword_cut_2", SwordCutBack},
        {"sfx_spell_shoot_1", SpellShoot},
        {"sfx_spell_shoot_2", SpellShootSwift},
        {"sfx_spell_hit_1", SpellHit},
        {"sfx_spell_hit_2", SpellHitSharp},
    };
    return kSounds;
}

}  // namespace synth
