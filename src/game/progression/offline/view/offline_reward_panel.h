#pragma once
// The offline reward pop-up: the time away against the offline limit, what each producer earned,
// and a collect button. One-way platforms collect only through a rewarded advertisement, at the
// full amount; two-way platforms also offer a free collection at three quarters, and pay one and
// a half for the advertisement. The pop-up only picks the rate: Game collects. Closing it without
// collecting keeps the earnings pending and moves the launch queue on.

#include <vector>

#include "base/signal.h"
#include "game/platform/platform_types.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class OfflineRewardPanel : public UIPopPage {
public:
    static constexpr double kFreeCollectFactor = 0.75;
    static constexpr double kCollectOnSeparateFactor = 1.5;
    static constexpr double kOneWayFactor = 1.0;

    engine::Label* time = nullptr;
    engine::Label* battleReward = nullptr;
    engine::Label* marketReward = nullptr;
    engine::Label* shopReward = nullptr;
    engine::Label* cvReward = nullptr;  // optional; its parent is the row it shows or hides
    engine::Label* bonusDesc = nullptr;
    UIButton* btnCollect = nullptr;
    UIButton* btnFreeCollect = nullptr;
    // Designer data: the platforms that offer the free collection.
    std::vector<PlatformID> platformUsingTwoWayMode;

    void Show() override;
    void Close() override;
    bool UseTwoWayModeCollect() const;
    void OnClickCollect();
    void OnClickFreeCollect();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void CloseWithoutCollect();
    void Fill(bool twoWay);
    void FillRelicBonus();
};

}  // namespace Tolvo
