#pragma once
// One drifting experience bubble of the cultivation screen: it fades in at a random place,
// breathes in scale and alpha, and when the screen pops it for a gain it hides and comes back
// after a random wait. Its ranges are designer values of its template.

#include "base/math.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"

namespace Tolvo {

class CultivationBubble : public engine::View {
public:
    // A closed range of floats.
    struct Range {
        float min = 0;
        float max = 0;
    };

    static constexpr float kFadeInSeconds = 0.4f;

    engine::Sprite icon;
    engine::Node* transRoot = nullptr;
    Range respawnTimeRange{1, 2};
    Range respawnOffsetRangeX{-200, 200};
    Range respawnOffsetRangeY{-200, 200};
    Range scalerTime{1, 2};
    Range breathTime{1, 2};
    float minScale = 1;
    float maxScale = 2;
    float minAlpha = 0.3f;
    float maxAlpha = 1;

    void Init();
    void StartNewScaleCycle();
    void StartNewAlphaCycle();
    void HideAndRespawn();
    void StopAll();
    bool IsActive() const;
    bool IsHiding() const { return mIsHiding; }

protected:
    void Bind(engine::Binder& b) override;
    void OnFrame(double dt) override;

private:
    base::Routine Respawn(float wait);
    void StepScale(float dt);
    void StepAlpha(float dt);

    float mScaleTimer = 0;
    float mScaleDuration = 0;
    bool mScaleForward = true;
    float mAlphaTimer = 0;
    float mAlphaDuration = 0;
    bool mAlphaForward = true;
    bool mIsHiding = false;
    // The fade-in after a (re)spawn; a pop or a stop ends it.
    bool mFading = false;
    float mFadeElapsed = 0;
};

}  // namespace Tolvo
