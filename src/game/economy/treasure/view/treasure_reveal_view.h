#pragma once
// The picture under the appraisal panel's cover: placed, tilted and tinted at random, duller and
// more flawed at a lower grade, and brought to rest once the card is revealed.

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/ui/view.h"

namespace Tolvo {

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

}  // namespace Tolvo
