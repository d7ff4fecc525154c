#pragma once
// A scratch-off layer over a picture. The player drags across it, a brush erases the cover where
// the pointer passes, and a coarse grid counts the scratched share; at `revealedAt` the card is
// revealed. The image mask sits on a pointer area whose child is the engine's erasable cover.
// The dissolve fades the cover out once revealed. Main thread only.

#include <array>
#include <string>

#include "base/math.h"
#include "base/signal.h"
#include "engine/render/scratch_mask.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"
#include "game/economy/treasure/scratch/scratch_card_grid.h"

namespace ScratchCard {

class ScratchCardMask : public engine::Component {
public:
    base::Signal<float, bool> RevealProgressChanged;
    float revealedAt = 0.75f;

    bool IsRevealed() const { return GetRevealProgress() >= revealedAt; }
    float RevealedAt() const { return revealedAt; }
    virtual float GetRevealProgress() const = 0;
    void OnRevealProgressChanged();
};

class ScratchCardImageMask : public ScratchCardMask {
public:
    // The brush used when none is set.
    static constexpr const char* kDefaultBrush = "qrc:/art/treasure/scratch_brush.svg";

    base::Signal<const engine::PointerEvent&> OnBeginDragEvent;
    base::Signal<const engine::PointerEvent&> OnDragEvent;
    base::Signal<const engine::PointerEvent&> OnEndDragEvent;
    base::Signal<const engine::PointerEvent&> OnPointerDownEvent;
    base::Signal<const engine::PointerEvent&> OnPointerUpEvent;

    std::string brushMaterial;  // the brush picture; empty: the default
    base::Vec2 brushScale{0.25f, 0.25f};
    int interpolationMaxCount = 4;
    int interpolationMinDistance = 8;
    float maskTextureScale = 1;
    float maxMaskTextureSize = 512;
    int gridScale = 2;

    const engine::ScratchMask& Image() const { return mImage; }
    const ScratchCardGrid& Grid() const { return mGrid; }
    engine::Node& RectTransform() const { return GetNode(); }

    float GetRevealProgress() const override { return mGrid.GetVisitedPercent(); }
    void Restore();
    void Reload();
    void SaveBaseTexture();
    void CreateBrush();
    void DisposeBrush();
    void AcquireTargetTexture(const engine::Rect& rect);
    void DisposeTargetTexture();
    void ClearTexture();
    void ClearTargetWithColor(base::Color color);
    // Stamps the brush at a scene point; true when a grid cell was newly visited.
    bool DrawAt(base::Vec2 screenPoint);
    static base::Vec2 ScreenToGraphicLocalPoint(const engine::Node& graphic,
                                                base::Vec2 screenPoint);
    // (x, y, 1 / width, 1 / height) of the brush footprint in the mask's [0, 1] coordinates,
    // y up, for a point in the rectangle's local coordinates (pivot at the centre).
    static std::array<float, 4> CalculateOffsetScale(const engine::Rect& rt, base::Vec2 localPoint,
                                                     base::Vec2 scale);

    bool HasTargetTexture() const { return mTargetSize.x > 0; }
    bool HasBrush() const { return mHasBrush; }
    base::Vec2 TargetTextureSize() const { return mTargetSize; }

    void HandleBeginDrag(const engine::PointerEvent& event);
    void HandleDrag(const engine::PointerEvent& event);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame(double dt) override;

private:
    engine::ScratchMask mImage;
    ScratchCardGrid mGrid;
    std::string mBaseTexture;
    bool mBaseTextureSaved = false;
    bool mHasBrush = false;
    base::Vec2 mTargetSize{0, 0};
    base::Vec2 mPrevDrawPosition{0, 0};
    base::Vec2 mLoadedSize{0, 0};
};

class ScratchCardDissolve : public engine::Component {
public:
    float duration = 0.5f;
    bool Fading() const { return mDissolveRoutine.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProgress(float progress, bool isRevealed);
    base::Routine Dissolve();

    ScratchCardMask* mMask = nullptr;
    base::Connection mListen;
    std::optional<base::RoutineId> mDissolveRoutine;
    bool mWasRevealed = false;
};

}  // namespace ScratchCard
