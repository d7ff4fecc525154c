#pragma once
// The result of a breakthrough over the cultivation screen: the old and the new realm with the
// power the new step offers, or the failure seal; it hides itself after its show time, counted
// again from the latest result.

#include <vector>

#include "engine/ui/view.h"
#include "game/combat/stat_id.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

namespace Tolvo {

struct EvtArg_CultivationChange;

class CultivationUpgradeBanner : public engine::View {
public:
    struct BonusItem {
        StatID id = StatID::None;  // not read
        engine::Label* label = nullptr;
    };

    engine::Animator* anim = nullptr;
    float animTime = 3;
    engine::Label* previousTitle = nullptr;
    engine::Label* newTitle = nullptr;
    std::vector<BonusItem> bonus;

    void Show(const EvtArg_CultivationChange& arg);
    void ShowFail(const EvtArg_CultivationChange& arg);
    void Hide();

protected:
    void Bind(engine::Binder& b) override;

private:
    base::Routine HideLater();
    void RestartHide();
};

}  // namespace Tolvo
