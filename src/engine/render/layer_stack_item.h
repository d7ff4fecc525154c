#pragma once
// Drawn pictures stacked into one: the looks of its drawn children, in their order, placed by
// their position and faded by their opacity, are blended once into a single picture that is
// rebuilt only when one of them changes. Still layers such as a landscape then cost one picture
// a frame instead of one per layer. Children that are not drawn items are drawn as usual, over
// the stack.

#include "engine/render/composed_item.h"

namespace engine::render {

class LayerStackItem : public ComposedItem {
    Q_OBJECT
public:
    explicit LayerStackItem(QQuickItem* parent = nullptr);

    // How many times the stacked picture has been built.
    int Builds() const { return mBuilds; }

protected:
    bool DrawsChildren() const override { return true; }
    Frame Compose(qreal devicePixelRatio) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    int mBuilds = 0;
};

}  // namespace engine::render
