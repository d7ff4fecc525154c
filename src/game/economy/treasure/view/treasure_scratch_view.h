#pragma once
// The appraisal panel inside the treasure screen: the player scratches the cover off the stone
// just spent, the value counts up with the scratched share, and once the card is revealed a
// result board plays out and offers the sale, once or doubled after an advertisement. The
// picture under the cover is a TreasureRevealView. The rules are the TreasureManager's.

#include <optional>
#include <string>

#include "base/math.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/pointer.h"
#include "engine/ui/view.h"
#include "game/economy/treasure/treasure_manager.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace ScratchCard {
class ScratchCardImageMask;
}

namespace Tolvo {

class TreasureRevealView;
class UIButton;

class TreasureScratchView : public engine::View {
public:
    engine::Label* costAmount = nullptr;                          // optional
    engine::Label* valueAmount = nullptr;                         // optional
    engine::Label* progressText = nullptr;                        // optional
    engine::Sprite workProgress;                                  // optional
    TreasureRevealView* revealItem = nullptr;                     // optional
    ScratchCard::ScratchCardImageMask* faceController = nullptr;  // optional
    engine::Node* scraper = nullptr;                              // optional
    engine::Node* scraperOriginalPivot = nullptr;                 // optional
    engine::Node* scratchHint = nullptr;                          // optional
    engine::CanvasGroup* resultRoot = nullptr;
    engine::Sprite typeLabel;
    engine::Label* typeName = nullptr;
    engine::Node* resultBoard = nullptr;
    engine::Label* treasureDesc = nullptr;
    engine::Label* gradeDesc = nullptr;
    engine::Node* finalValueRoot = nullptr;
    engine::Label* finalValueAmount = nullptr;
    engine::Node* newFoundLabel = nullptr;
    engine::Label* newBonus = nullptr;  // optional
    engine::Node* glow = nullptr;
    UIButton* btnSell = nullptr;
    UIButton* btnDoubleSell = nullptr;  // optional
    float valueUpdateCD = 0.5f;

    std::optional<TreasureRevealResult> BindingResult;

    void Show();
    void Hide();
    bool Initialize();
    void ResetResultWidgets();
    void ToggleGameInteraction(bool active);
    void OnRevealProgressChanged(float progress, bool isRevealed);
    void UpdateValueDisplay(float progress);
    void OnScratchComplete();
    void OnSell();
    void OnDoubleSell();
    void OnScratchPointerDown(const engine::PointerEvent& event);
    void OnScratchDrag(const engine::PointerEvent& event);
    void OnScratchPointerUp(const engine::PointerEvent& event);
    void UpdateScraperPosition(base::Vec2 screenPosition);

    bool IsScratching() const { return mIsScratching; }
    bool IsDone() const { return mIsDone; }
    double FinalValue() const { return mFinalValue; }
    bool ResultPlaying() const { return mResultWorkflow.IsActive(); }

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnDestroy() override;

private:
    void PlaySold(bool paid);
    double StartCost() const;

    double mFinalValue = 0;
    bool mIsScratching = false;
    bool mIsDone = false;
    bool mWasLocked = false;
    double mLastUpdateTime = 0;
    engine::SequenceHandle mResultWorkflow;
    engine::Node* mGameRoot = nullptr;
    engine::Node* mTypeLabelNode = nullptr;
};

}  // namespace Tolvo
