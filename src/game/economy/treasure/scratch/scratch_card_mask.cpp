/*
 * Turns drags into brush stamps on the cover and into marks on the grid, and fades the node out
 * once enough is marked. Enabling or resizing runs Reload, which sizes the grid, the mask texture
 * and the brush; drags are ignored until texture and brush exist. HandleDrag calls DrawAt along
 * the stroke, and a newly marked cell sends RevealProgressChanged, which ScratchCardDissolve
 * listens to on the same node.
 */
#include "game/economy/treasure/scratch/scratch_card_mask.h"

#include <algorithm>
#include <cmath>

#include "base/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace ScratchCard {

namespace {

// A begin-drag at the very origin leaves the previous point unset: no stroke to fill in.
constexpr float kOriginEpsilon = 9.99999944e-11f;
constexpr base::Color kOpaqueWhite{1, 1, 1, 1};

engine::ScratchMask FindCover(const engine::Node& node) {
    if (auto own = engine::ScratchMask::Of(node); own.IsValid()) {
        return own;
    }
    for (const auto& child : node.Children()) {
        if (auto cover = engine::ScratchMask::Of(*child); cover.IsValid()) {
            return cover;
        }
    }
    return {};
}

}  // namespace

void ScratchCardMask::OnRevealProgressChanged() {
    const float progress = GetRevealProgress();
    if (!RevealProgressChanged.Empty()) {
        RevealProgressChanged.Emit(progress, progress >= revealedAt);
    }
}

void ScratchCardImageMask::OnCreate() {
    mImage = FindCover(GetNode());
    SaveBaseTexture();
    auto& pointer = GetNode().GetOrAddComponent<engine::PointerTarget>();
    Listen(pointer.onBeginDrag, &ScratchCardImageMask::HandleBeginDrag);
    Listen(pointer.onDrag, &ScratchCardImageMask::HandleDrag);
    Listen(pointer.onEndDrag, [this](const engine::PointerEvent& e) { OnEndDragEvent.Emit(e); });
    Listen(pointer.onDown, [this](const engine::PointerEvent& e) { OnPointerDownEvent.Emit(e); });
    Listen(pointer.onUp, [this](const engine::PointerEvent& e) { OnPointerUpEvent.Emit(e); });
}

void ScratchCardImageMask::OnEnable() {
    Reload();
}

void ScratchCardImageMask::OnDisable() {
    DisposeTargetTexture();
    DisposeBrush();
    // Generate keeps a grid of unchanged size with its marks, so without this a card switched off
    // and on would have a fresh cover but its old progress.
    mGrid.ClearVisited();
}

void ScratchCardImageMask::OnLateFrame(double /*dt*/) {
    const base::Vec2 size = GetNode().Size();
    if (size.x != mLoadedSize.x || size.y != mLoadedSize.y) {
        SaveBaseTexture();
        Reload();
    }
}

void ScratchCardImageMask::SaveBaseTexture() {
    if (mBaseTextureSaved) {
        return;
    }
    mBaseTextureSaved = true;
    if (mImage.IsValid() && mImage.HasBase()) {
        mBaseTexture = "base";
    }
}

void ScratchCardImageMask::Reload() {
    const engine::Rect rect = GetNode().LocalRect();
    // Recorded before the early return, so an empty rectangle counts as loaded and OnLateFrame
    // does not reload on every frame.
    mLoadedSize = {rect.width, rect.height};
    if (rect.width <= 0 || rect.height <= 0) {
        return;
    }
    mGrid = ScratchCardGrid::Generate(rect, brushScale, std::max(gridScale, 1), mGrid);
    AcquireTargetTexture(rect);
    CreateBrush();
}

void ScratchCardImageMask::CreateBrush() {
    if (brushMaterial.empty()) {
        brushMaterial = kDefaultBrush;
    }
    DisposeBrush();
    mImage.SetBrush(brushMaterial);
    mHasBrush = mImage.IsValid();
}

void ScratchCardImageMask::DisposeBrush() {
    mHasBrush = false;
}

// The cap limits the width, and the height follows the card's aspect: 1024 by 512 at scale 1 gives
// 512 by 256. A texture that already has this size is kept with its strokes; a new one starts from
// ClearTexture.
void ScratchCardImageMask::AcquireTargetTexture(const engine::Rect& rect) {
    const auto width =
        static_cast<int>(std::min(maxMaskTextureSize, rect.width * maskTextureScale));
    const auto height = static_cast<int>(rect.height / rect.width * static_cast<float>(width));
    if (HasTargetTexture() &&
        (static_cast<int>(mTargetSize.x) != width || static_cast<int>(mTargetSize.y) != height)) {
        DisposeTargetTexture();
    }
    if (!HasTargetTexture() && mImage.IsValid() && width > 0 && height > 0) {
        mImage.SetMaskSize(width, height);
        mTargetSize = {static_cast<float>(width), static_cast<float>(height)};
        ClearTexture();
    }
}

void ScratchCardImageMask::DisposeTargetTexture() {
    if (HasTargetTexture()) {
        mImage.SetMaskSize(0, 0);
    }
    mTargetSize = {0, 0};
}

void ScratchCardImageMask::ClearTexture() {
    if (!HasTargetTexture()) {
        return;
    }
    if (mBaseTexture.empty()) {
        ClearTargetWithColor(kOpaqueWhite);
    } else {
        ClearTargetWithColor({0, 0, 0, 0});
        mImage.ClearToBase();
    }
}

void ScratchCardImageMask::ClearTargetWithColor(base::Color color) {
    mImage.Clear(color);
}

// The marks are cleared before the signal goes out, so listeners read a progress of 0 and a
// dissolved cover can return.
void ScratchCardImageMask::Restore() {
    if (mGrid.Valid()) {
        mGrid.ClearVisited();
    }
    ClearTexture();
    OnRevealProgressChanged();
}

base::Vec2 ScratchCardImageMask::ScreenToGraphicLocalPoint(const engine::Node& graphic,
                                                           base::Vec2 screenPoint) {
    return graphic.SceneToLocal(screenPoint);
}

// Both scales are relative to the card's height, so equal values give a square stamp. On a 400 by
// 200 card with scale 0.25 and the point at the centre, sx is 0.125, the stamp is 50 by 50 units
// and the result is 0.4375, 0.375, 8, 4.
std::array<float, 4> ScratchCardImageMask::CalculateOffsetScale(const engine::Rect& rt,
                                                                base::Vec2 localPoint,
                                                                base::Vec2 scale) {
    const float w = rt.width;
    const float h = rt.height;
    const base::Vec2 pivot{-rt.xMin / w, -rt.yMin / h};
    const float sx = scale.x * (h / w);
    return {(localPoint.x + w * pivot.x) / w - sx / 2,
            (localPoint.y + h * pivot.y) / h - scale.y / 2, 1 / sx, 1 / scale.y};
}

// A stamp marks only the cell under its centre, however many cells the brush covers. The brush is
// drawn for points off the card too, since its footprint can still overlap the edge; those points
// mark no cell.
bool ScratchCardImageMask::DrawAt(base::Vec2 screenPoint) {
    const engine::Rect rect = GetNode().LocalRect();
    const base::Vec2 local = ScreenToGraphicLocalPoint(GetNode(), screenPoint);
    const auto [column, row] = mGrid.LocalPointToCell(rect, local);
    const bool visited = mGrid.SetVisited(column, row, true);
    if (rect.width > 0 && rect.height > 0) {
        mImage.DrawBrush(CalculateOffsetScale(rect, local, brushScale));
    }
    return visited;
}

void ScratchCardImageMask::HandleBeginDrag(const engine::PointerEvent& event) {
    mPrevDrawPosition = event.position;
    OnBeginDragEvent.Emit(event);
}

void ScratchCardImageMask::HandleDrag(const engine::PointerEvent& event) {
    if (!HasTargetTexture() || !mHasBrush) {
        return;
    }
    const base::Vec2 p = event.position;
    const base::Vec2 d = p - mPrevDrawPosition;
    // This equals minus the previous position, so the test below asks whether that position is at
    // the origin.
    const base::Vec2 fromOrigin = d - p;
    bool changed = false;
    if (fromOrigin.x * fromOrigin.x + fromOrigin.y * fromOrigin.y >= kOriginEpsilon &&
        interpolationMinDistance > 0) {
        const int length = static_cast<int>(std::sqrt(d.x * d.x + d.y * d.y));
        // A move of 30 with a minimum distance of 8 gives n = 3: stamps at one and two thirds,
        // then the end point below. Moves shorter than 16 get the end stamp alone, and the default
        // cap of 4 allows at most three in between.
        const int n = std::min(interpolationMaxCount, length / interpolationMinDistance);
        if (n >= 2) {
            for (int i = 1; i < n; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(n);
                changed |= DrawAt(mPrevDrawPosition + d * t);
            }
        }
    }
    changed |= DrawAt(p);
    mPrevDrawPosition = p;
    // A listener may end the game here and switch the card off; nothing below touches the cover.
    if (changed) {
        OnRevealProgressChanged();
    }
    OnDragEvent.Emit(event);
}

void ScratchCardDissolve::OnEnable() {
    mMask = GetNode().GetComponent<ScratchCardMask>();
    if (!mMask) {
        return;
    }
    mListen = mMask->RevealProgressChanged.Connect(
        [this](float progress, bool isRevealed) { OnProgress(progress, isRevealed); });
    // The starting state is applied without a fade, and later signals are compared with it, so
    // only a crossing of the threshold acts.
    mWasRevealed = mMask->IsRevealed();
    GetNode().SetOpacity(mWasRevealed ? 0.f : 1.f);
}

void ScratchCardDissolve::OnDisable() {
    mListen.Disconnect();
    mDissolveRoutine.reset();
}

void ScratchCardDissolve::OnProgress(float /*progress*/, bool isRevealed) {
    if (isRevealed == mWasRevealed) {
        return;
    }
    if (isRevealed) {
        mDissolveRoutine = StartRoutine(Dissolve());
    } else {
        GetNode().SetOpacity(1);
        if (mDissolveRoutine) {
            // Left running, the fade would lower the opacity again on its next frame.
            StopRoutine(*mDissolveRoutine);
            mDissolveRoutine.reset();
        }
    }
    mWasRevealed = isRevealed;
}

// With duration 0.5 and frames of 0.125 seconds the opacity goes 0.75, 0.5, 0.25, 0. The end is
// tested after the wait, so the node stays at 0 for a frame before Fading turns false. The lower
// limit on duration avoids a division by zero.
base::Routine ScratchCardDissolve::Dissolve() {
    float elapsed = 0;
    for (;;) {
        elapsed = std::clamp(
            elapsed + static_cast<float>(GetScene().DeltaTime()) / std::max(duration, 0.001f), 0.f,
            1.f);
        GetNode().SetOpacity(1 - elapsed);
        co_await base::NextFrame{};
        if (elapsed >= 1) {
            break;
        }
    }
    mDissolveRoutine.reset();
}

}  // namespace ScratchCard
