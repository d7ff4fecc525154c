#pragma once
// One short reward pop-up of the main screen's pool: the icon and "name+amount" of one line.

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/resource_entry.h"

namespace engine {
class Label;
}

namespace Tolvo {

class RewardPopup : public engine::View {
public:
    engine::Label* txt = nullptr;
    engine::Sprite icon;
    engine::Node* cg = nullptr;  // fades as one

    void Init(const ResourceEntry& data);

protected:
    void Bind(engine::Binder& b) override;
};

}  // namespace Tolvo
