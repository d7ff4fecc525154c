#pragma once
// One rating row: its label and as many lit stars as the score.

#include <string>

#include "engine/ui/view.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class Label;
}

namespace Tolvo {

class ScoreViewEntry : public engine::View {
public:
    engine::Label* label = nullptr;
    std::string displayName;  // a text key, set by the template
    UIItemPool pool;

    void SetUp(int score);

protected:
    void Bind(engine::Binder& b) override;
};

}  // namespace Tolvo
