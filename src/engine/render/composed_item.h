#pragma once
// Base of the engine's drawn items: each builds its look as one picture on the CPU and shows it
// through an image node, so the software renderer, the GPU renderer and tests see the same pixels.

#include <QImage>
#include <QQuickItem>
#include <QRect>
#include <memory>

namespace engine::render {

class ComposedItem : public QQuickItem {
    Q_OBJECT
public:
    explicit ComposedItem(QQuickItem* parent = nullptr);
    ~ComposedItem() override;

    // Expires with the item; facades hold it weakly, so a call on a dead item does nothing.
    std::weak_ptr<ComposedItem> Handle() const { return mHandle; }
    // Rebuilds the look before the next frame; in a stack, the stack's too.
    void Invalidate();

protected:
    struct Frame {
        QImage image;  // premultiplied ARGB; shown as opaque when no pixel is see-through
        QRectF rect;   // where the image lies, in item coordinates; may reach past the item
    };

    // Builds the look at `devicePixelRatio` pixels per item unit (PictureScale: the window's
    // pixels, not the design size's); runs only after Invalidate, when the item is about to be
    // drawn and is visible (a hidden item builds it once it shows).
    virtual Frame Compose(qreal devicePixelRatio) = 0;
    // True for an item whose look holds the looks of its drawn children: they draw nothing
    // themselves, and a change to one rebuilds the parent's look.
    virtual bool DrawsChildren() const { return false; }

    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // A hidden look at least this big is let go and built again when the item shows: a closed
    // page's backdrops, panels and rows would otherwise stay in memory for as long as the page
    // exists. Icon-sized looks stay, so an item that blinks does not rebuild its look each time.
    static constexpr qsizetype kLargestLookKeptHidden = qsizetype{16} * 1024;

    bool KeepsWhileHidden() const;
    QSGNode* UpdateNode(QSGNode* old);

    friend class LayerStackItem;

    // A child's look, for the parent that draws it.
    Frame ComposeLayer(qreal devicePixelRatio) { return Compose(devicePixelRatio); }
    // The parent that draws this item's look, if any.
    ComposedItem* Stack() const;
    void FindStack(QQuickItem* parent);

    std::shared_ptr<ComposedItem> mHandle;
    ComposedItem* mStack = nullptr;
    Frame mFrame;
    QRect mShownPart;  // the part of mFrame.image that the node draws: its visible pixels
    qint64 mUploadedKey = 0;
    bool mDirty = true;
};

}  // namespace engine::render
