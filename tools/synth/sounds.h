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

// Every sound by its resource name, in the order the tool writes them.
const std::vector<SoundRecipe>& AllSounds();

Sound ButtonClick();
Sound UiSwitch();
Sound Toast();
Sound Error();
Sound SwordSwing();
Sound Coin();
Sound MainMusic();

}  // namespace synth
