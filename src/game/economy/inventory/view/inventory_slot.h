#pragma once
// One cell of the inventory grid: empty, locked beyond the capacity, or showing an owned item
// with its quality frame, name, equipped mark and new-item badge. A tap that is not the end of
// a scroll goes to the screen.

#include <optional>
#include <string>

#include "base/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/inventory/item.h"

namespace engine {
class Label;
}

namespace Tolvo {

class AlertViewUI;
class InventoryView;
class UIButton;

class InventorySlot : public engine::View {
public:
    enum class State { Locked = 0, Empty = 1, Filled = 2 };

    engine::Sprite iconImage;
    engine::Sprite qualityFrame;
    engine::Node* selectionHighlight = nullptr;
    engine::Node* slotBase = nullptr;
    engine::Node* lockMask = nullptr;
    engine::Node* nameLabel = nullptr;
    engine::Label* nameTxt = nullptr;
    engine::Node* stateLabel = nullptr;
    engine::Label* stateTxt = nullptr;
    AlertViewUI* newItemAlert = nullptr;  // optional
    int Index = 0;
    ItemPtr BindingItem;
    State CurrentState = State::Empty;

    // Fills the cell; true when that changed what it shows.
    bool Setup(InventoryView* owner, int index, ItemPtr item, State state);
    void OnSelect();
    void OnDeselect();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    // What the cell shows, so that a refill that changes nothing touches none of its parts.
    struct Drawn {
        State state = State::Empty;
        const ItemData* prototype = nullptr;
        ItemQuality quality = ItemQuality::None;
        std::string icon;
        std::string name;
        std::string equipped;  // empty while not worn
        bool operator==(const Drawn&) const = default;
    };
    Drawn Wanted() const;
    void Draw(const Drawn& drawn);
    bool Redraw();
    void ShowNewBadge(bool shown);

    InventoryView* _owner = nullptr;
    engine::Node* mIconNode = nullptr;
    engine::Node* mFrameNode = nullptr;
    UIButton* mTouch = nullptr;
    base::ScopedConnection mClick;
    std::optional<Drawn> mDrawn;
};

}  // namespace Tolvo
