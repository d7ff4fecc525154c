#pragma once
// The appraisal panel inside the treasure screen: the player scratches the cover off the stone
// just spent, the value counts up with the scratched share, and once the card is revealed a
// result board plays out and offers the sale, once or doubled after an advertisement. The
// picture under the cover is placed, tilted and tinted at random, duller and more flawed at a
// lower grade. The rules are the TreasureManager's.

#include <optional>
#include <string>
#include <vector>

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

class UIButton;

class TreasureRevealView : public engine::View {
public:
    // Ranges as (minimum, maximum) pairs.
    struct TransformRandom {
        base::Vec2 scaleRange{1, 1};
        base::Vec2 rotationRange{0, 0};
        base::Vec2 positionRangeX{0, 0};
        base::Vec2 positionRangeY{0, 0};
    };

    engine::Node* model = nullptr;
    TransformRandom modelRandom;
    base::Color bestColor{1, 1, 1, 1};
    base::Color worstColor{0.5f, 0.5f, 0.5f, 1};
    engine::Node* flawArea = nullptr;  // optional
    std::vector<std::string> flawStyles;
    TransformRandom flawRandom;
    float flawStart = 0.8f;
    float flawStep = 0.1f;
    float CurrentGrade = 0;

    void Init(const std::string& icon, float grade);
    void OnReveal();
    static int FlawCount(float grade, float flawStart, float flawStep);
    int ShownFlaws() const;
    const std::vector<engine::Node*>& Flaws() const { return mFlaws; }

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    void Place(engine::Node& node, const TransformRandom& range);

    engine::Template mFlawTemplate;
    std::vector<engine::Node*> mFlaws;
};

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
