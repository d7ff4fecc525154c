#pragma once
// Every sound the game ships, rendered from nothing but arithmetic.

#include <string>
#include <vector>

namespace synth {

struct Sound {
    int channels = 1;
    std::vector<float> samples;  // Interleaved at kRate.
};

struct SoundRecipe {
    const char* name;
    Sound (*render)();
};

// Every sound by its resource name, the longest to render first.
const std::vector<SoundRecipe>& AllSounds();

// The screens.
Sound ButtonClick();
Sound UiSwitch();
Sound UiOpen();
Sound Toast();
Sound Error();
Sound Warn();
Sound Coin();
Sound CoinClick();
Sound CoinCollect();
Sound QuestDone();
Sound Upgrade();
Sound Equip();
Sound Bubble();
Sound DoorOpen();
// Making things.
Sound Craft();
Sound CraftFail();
Sound CraftProtect();
Sound RelicCraft();
Sound Polish();
Sound Building();
Sound GuqinPhrase();
Sound HeavyBell();
// The fight.
Sound SwordSwing();
Sound SwordCritical();
Sound FistCritical();
Sound Parry();
Sound ParryPerfect();
Sound Lightning();
Sound SpellCritical();
Sound EnemyDead();
Sound BossWin();
Sound BossFail();
// The everyday blows, two takes each.
Sound Punch();
Sound PunchHeavy();
Sound SwordCut();
Sound SwordCutBack();
Sound SpellShoot();
Sound SpellShootSwift();
Sound SpellHit();
Sound SpellHitSharp();
// Music loops.
Sound MainMusic();
Sound BossMusic();
Sound RelicMusic();

}  // namespace synth
