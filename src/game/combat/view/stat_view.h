#pragma once
// One stat row: its name and icon from the stat table and its value as a whole number, read
// afresh from the attribute manager on each refresh. The boss preview reuses it as a labelled
// value row and writes the value text itself.

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/combat/stat_id.h"

namespace engine {
class Label;
}

namespace Tolvo {

class StatView : public engine::View {
public:
    engine::Label* title = nullptr;
    engine::Label* value = nullptr;
    engine::Sprite icon;

    StatID Id() const { return mStatID; }
    // Binds the row to a stat: its title and icon once, then its value.
    void Setup(StatID id);
    void Refresh();

protected:
    void Bind(engine::Binder& b) override;

private:
    StatID mStatID = StatID::None;
};

// A row of the attribute summary, in display order.
struct StatViewEntry {
    StatID id = StatID::None;
    StatView* view = nullptr;
};

}  // namespace Tolvo
