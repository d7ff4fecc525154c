#pragma once
// One relic on the board: its name and icon over an ink wash, a veil while it is not owned, and
// the wash breathing while it is selected.

#include <functional>

#include "base/math.h"
#include "base/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/ui/framework/ui_button.h"

namespace engine {
class Label;
}

namespace Tolvo {

struct RelicItem;

class RelicItemView : public engine::View {
public:
    engine::Label* nameText = nullptr;
    engine::Sprite icon;
    engine::Sprite inkBg;
    engine::Node* mask = nullptr;
    UIButton* btnSelect = nullptr;
    // Designer colours: the wash of the selected relic and the name of one not yet owned.
    base::Color highlightColor{0.24f, 0.55f, 0.45f, 1};
    base::Color defaultNameColor{0.55f, 0.51f, 0.46f, 1};

    const RelicItem* BindingData = nullptr;
    std::function<void()> onSelect;  // the board's handler of a tap on this relic

    // Before the template is bound the relic is kept and shown once it is.
    void Init(const RelicItem& relic);
    void RefreshOwnershipState();
    void SetSelected(bool selected);
    bool IsSelected() const { return mSelected; }

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnDestroy() override;

private:
    base::ScopedConnection mSelect;
    engine::Node* mInkNode = nullptr;
    engine::Node* mIconNode = nullptr;
    bool mSelected = false;
};

// One line of the owned-effects list.
class RelicEffectEntryView : public engine::View {
public:
    engine::Sprite icon;
    engine::Label* functionDesc = nullptr;

    void Init(const RelicItem& relic);
    const RelicItem* Data() const { return mDataCache; }

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    const RelicItem* mDataCache = nullptr;
};

}  // namespace Tolvo
