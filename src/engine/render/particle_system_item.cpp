/*
 * Draws a particle simulation in one of two ways. Normally updatePaintNode keeps a small chain of
 * scene graph nodes for each drawn particle and reuses the chains from frame to frame; an additive
 * system is instead painted by Compose into a single picture. Both ways take their sprites from
 * TintedSprite, which caches coloured copies of the source picture or of a soft dot. Simulate asks
 * for a redraw and then steps the simulation, and StepAll does this for each visible item in a
 * shared registry.
 */
#include "engine/render/particle_system_item.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>
#include <QSGNode>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/picture_cache.h"
#include "engine/render/picture_scale.h"
#include "engine/render/qt_convert.h"
#include "engine/render/sprite_effects.h"
#include "engine/render/visible_part.h"

namespace engine::render {
namespace {

constexpr int kMinSpriteSide = 8;
constexpr int kMaxSpriteSide = 256;
constexpr int kMaxTinted = 512;
constexpr int kColorLevels = 31;   // per channel, for the tinted sprite cache
constexpr qreal kMaxReach = 4096;  // item units around the emitter that are drawn
constexpr qreal kMaxScale = 1.0;
constexpr qreal kRotatedExtent = 0.75;  // half-diagonal of a unit square, with a little room

// The key of a tint in the tinted sprite cache: each channel in a few levels.
quint32 TintKey(const QColor& color) {
    // A level runs from 0 to 31 and fills five bits. Red 1, green 0.2, blue 0 gives levels 31, 6
    // and 0, so the key is 31744 + 192 = 31936. Alpha is left out because it is applied as opacity
    // when drawing.
    const auto level = [](qreal c) { return static_cast<quint32>(std::lround(c * kColorLevels)); };
    return level(color.redF()) << 10 | level(color.greenF()) << 5 | level(color.blueF());
}

std::vector<ParticleSystemItem*>& Registry() {
    static std::vector<ParticleSystemItem*> items;
    return items;
}

// White, so that a tint decides the colour, and fully clear at the rim, so that the square's edges
// do not show.
QImage SoftDot(int side) {
    QImage dot(side, side, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    QPainter painter(&dot);
    QRadialGradient gradient(QPointF(side, side) / 2, side / 2.0);
    gradient.setColorAt(0.0, QColor(255, 255, 255, 255));
    gradient.setColorAt(0.3, QColor(255, 255, 255, 200));
    gradient.setColorAt(0.65, QColor(255, 255, 255, 60));
    gradient.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(dot.rect(), gradient);
    return dot;
}

}  // namespace

ParticleSystemItem::ParticleSystemItem(QQuickItem* parent) : ComposedItem(parent) {
    Registry().push_back(this);
    // Connects the signal to Invalidate, so code that changes a look property only has to emit it.
    connect(this, &ParticleSystemItem::lookChanged, this, [this] { Invalidate(); });
}

ParticleSystemItem::~ParticleSystemItem() {
    // StepAll reads the registry's raw pointers, so an item must leave it before it is gone.
    std::erase(Registry(), this);
}

void ParticleSystemItem::ForEach(bool withChildren,
                                 const std::function<void(ParticleSystemItem&)>& action) {
    action(*this);
    if (!withChildren) {
        return;
    }
    // Walks the whole subtree with an explicit stack and also descends through items that are not
    // particle systems, so nested ones are found. The stack holds plain pointers: the action must
    // not delete items below this one.
    const auto children = childItems();
    std::vector<QQuickItem*> pending(children.begin(), children.end());
    while (!pending.empty()) {
        QQuickItem* item = pending.back();
        pending.pop_back();
        if (auto* system = qobject_cast<ParticleSystemItem*>(item)) {
            action(*system);
        }
        const auto below = item->childItems();
        pending.insert(pending.end(), below.begin(), below.end());
    }
}

void ParticleSystemItem::Simulate(double dt) {
    // Checked before the step, so the step in which the last particle dies still clears it from
    // the picture. A stopped, empty system asks for no redraw.
    if (!mSimulation.Particles().empty() || mSimulation.IsEmitting()) {
        Invalidate();
    }
    // Last: the finished notice may destroy this item.
    mSimulation.Simulate(dt);
}

void ParticleSystemItem::StepAll(double dt) {
    // A finished handler may create or destroy systems, which changes the registry during the
    // walk. The weak handles let items destroyed meanwhile be skipped, and systems created
    // meanwhile wait for the next call.
    std::vector<std::weak_ptr<ComposedItem>> snapshot;
    snapshot.reserve(Registry().size());
    for (ParticleSystemItem* item : Registry()) {
        snapshot.push_back(item->Handle());
    }
    for (const auto& handle : snapshot) {
        // Hidden systems are not stepped, so their particles stand still until they are shown
        // again.
        if (const auto item = handle.lock(); item && item->isVisible()) {
            static_cast<ParticleSystemItem&>(*item).Simulate(dt);
        }
    }
}

QVariantList ParticleSystemItem::Bursts() const {
    QVariantList list;
    for (const ParticleBurst& burst : S().bursts) {
        list.append(QVariantMap{{QStringLiteral("time"), burst.time},
                                {QStringLiteral("count"), burst.count}});
    }
    return list;
}

void ParticleSystemItem::SetBursts(const QVariantList& bursts) {
    std::vector<ParticleBurst> parsed;
    for (const QVariant& entry : bursts) {
        const QVariantMap map = entry.toMap();
        // A missing or unreadable entry converts to zero.
        parsed.push_back({map.value(QStringLiteral("time")).toFloat(),
                          map.value(QStringLiteral("count")).toInt()});
    }
    // The four-iterator form also compares lengths, so a list that only grew or shrank counts as
    // changed.
    const bool same = std::equal(
        parsed.begin(), parsed.end(), S().bursts.begin(), S().bursts.end(),
        [](const auto& a, const auto& b) { return a.time == b.time && a.count == b.count; });
    if (!same) {
        S().bursts = std::move(parsed);
        emit settingsChanged();
    }
}

void ParticleSystemItem::SetBoxSize(QSizeF v) {
    const base::Vec2 size{static_cast<float>(v.width()), static_cast<float>(v.height())};
    Set(S().boxSize, size);
}

// The value keeps the simulation's y-up direction: a positive y pulls particles up the screen,
// unlike Qt's own coordinates.
void ParticleSystemItem::SetGravity(QPointF v) {
    const base::Vec2 gravity{static_cast<float>(v.x()), static_cast<float>(v.y())};
    Set(S().gravity, gravity);
}

QColor ParticleSystemItem::StartColor() const {
    return ToQColor(S().startColor);
}

void ParticleSystemItem::SetStartColor(const QColor& v) {
    Set(S().startColor, ToColor(v));
}

QVariantList ParticleSystemItem::ColorOverLifetime() const {
    QVariantList list;
    for (const base::Color c : S().colorOverLifetime) {
        list.append(ToQColor(c));
    }
    return list;
}

void ParticleSystemItem::SetColorOverLifetime(const QVariantList& colors) {
    std::vector<base::Color> keys;
    for (const QVariant& c : colors) {
        keys.push_back(ToColor(c.value<QColor>()));
    }
    Set(S().colorOverLifetime, keys);
}

QColor ParticleSystemItem::EndColor() const {
    const auto& keys = S().colorOverLifetime;
    // White matches what the simulation uses when there are no keys.
    return keys.empty() ? QColor(Qt::white) : ToQColor(keys.back());
}

void ParticleSystemItem::SetEndColor(const QColor& v) {
    std::vector<base::Color> keys = S().colorOverLifetime;
    // An end colour needs a start to fade from. No keys become white and v, a single key is kept
    // as the start, and with two or more only the last is replaced.
    if (keys.size() < 2) {
        keys = {keys.empty() ? base::Color::White() : keys.front(), ToColor(v)};
    } else {
        keys.back() = ToColor(v);
    }
    Set(S().colorOverLifetime, keys);
}

QVariantList ParticleSystemItem::SizeOverLifetime() const {
    QVariantList list;
    for (const float v : S().sizeOverLifetime) {
        list.append(v);
    }
    return list;
}

void ParticleSystemItem::SetSizeOverLifetime(const QVariantList& sizes) {
    std::vector<float> keys;
    for (const QVariant& v : sizes) {
        keys.push_back(v.toFloat());
    }
    Set(S().sizeOverLifetime, keys);
}

void ParticleSystemItem::SetSeed(int seed) {
    if (seed != mSeed) {
        mSeed = seed;
        mSimulation.Reseed(static_cast<std::uint32_t>(seed));
        emit settingsChanged();
    }
}

void ParticleSystemItem::ForgetTints() {
    mTinted.clear();
    for (auto& [key, texture] : mTextures) {
        // Nodes from the previous frame may still point at these textures, so they are kept until
        // the next updatePaintNode rather than destroyed now.
        mRetired.push_back(std::move(texture));
    }
    mTextures.clear();
}

// Returns a reference into the cache, good only until a later call adds or clears entries. The
// call also brings mSprite and mSpriteBounds up to date, which DrawnRect relies on.
const QImage& ParticleSystemItem::TintedSprite(const QColor& color, int side) {
    if (mSprite.width() != side || mSpriteSource != mSource) {
        // Tinting needs an alpha channel, which an opaque picture comes without.
        mSprite = mSource.isEmpty() ? QImage()
                                    : Picture(mSource, QSize(side, side))
                                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (mSprite.isNull()) {
            mSprite = SoftDot(side);
        }
        mSpriteSource = mSource;
        mSpriteBounds = VisiblePart(mSprite);
        // The cached tints were made from the previous sprite and would show the wrong picture or
        // size.
        ForgetTints();
    }
    const quint32 key = TintKey(color);
    if (const auto found = mTinted.constFind(key); found != mTinted.constEnd()) {
        return *found;
    }
    // Colours that change over a lifetime can pass through many keys. A full cache is emptied as a
    // whole and refills with the tints in use.
    if (mTinted.size() >= kMaxTinted) {
        ForgetTints();
    }
    // Tinting works on a copy, so the plain sprite stays ready for the next colour.
    QImage tinted = mSprite.copy();
    const auto channel = [&](quint32 shift) {
        // The tint is rebuilt from the key, not from the colour passed in, so the entry does not
        // depend on which of the colours sharing it came first. Level 6 gives 6 / 31, about 0.194.
        return static_cast<double>((key >> shift) & 31u) / kColorLevels;
    };
    Tint(tinted, QColor::fromRgbF(static_cast<float>(channel(10)), static_cast<float>(channel(5)),
                                  static_cast<float>(channel(0))));
    return *mTinted.insert(key, tinted);
}

QSGTexture* ParticleSystemItem::TintedTexture(const QColor& color, int side) {
    // Must come before the lookup in mTextures: it may call ForgetTints, which empties that map
    // and would leave the reference below dangling.
    const QImage& tinted = TintedSprite(color, side);
    auto& texture = mTextures[TintKey(color)];
    if (!texture) {
        // The map owns the texture and the image nodes only borrow it, so particles with the same
        // key share one. This needs the item to be in a window.
        texture.reset(window()->createTextureFromImage(tinted));
        texture->setFiltering(QSGTexture::Linear);
    }
    return texture.get();
}

// The square is centred on zero, so the caller's transform turns a particle about its own middle.
// Call it after TintedSprite, whose sprite size and visible part it uses.
QRectF ParticleSystemItem::DrawnRect(qreal size) const {
    return PlaceOfPart(QRectF(-size / 2, -size / 2, size, size), mSprite.size(), mSpriteBounds);
}

bool ParticleSystemItem::IsDrawn(const Particle& p) const {
    return ToQColor(mSimulation.ColorOf(p)).alpha() > 0 && mSimulation.SizeOf(p) > 0 &&
           std::abs(p.position.x) <= kMaxReach && std::abs(p.position.y) <= kMaxReach;
}

// Works from the largest size the settings allow, not from the live particles, so the sprite is
// not rebuilt as they grow. A start size up to 40 with a peak growth of 1.5 gives 60 pixels at a
// ratio of 1 or more; beyond 256 the sprite is enlarged when drawn.
int ParticleSystemItem::SpriteSide(qreal devicePixelRatio) const {
    const qreal dpr = std::min(devicePixelRatio, kMaxScale);
    const auto& growth = S().sizeOverLifetime;
    const float largest =
        S().startSize.max *
        std::max(1.f, growth.empty() ? 1.f : *std::max_element(growth.begin(), growth.end()));
    return std::clamp(static_cast<int>(std::ceil(largest * dpr)), kMinSpriteSide, kMaxSpriteSide);
}

QSGNode* ParticleSystemItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    // Textures dropped a frame ago are no longer shown by any node.
    mRetired.clear();
    if (mAdditive || !isVisible()) {
        // The two ways of drawing build node trees of different shapes, so a tree left by the
        // other way is deleted, never reused. mNodesPerParticle records which one built it.
        if (mNodesPerParticle) {
            delete old;
            old = nullptr;
            mNodesPerParticle = false;
        }
        return ComposedItem::updatePaintNode(old, data);
    }
    if (!mNodesPerParticle) {
        delete old;
        old = nullptr;
        mNodesPerParticle = true;
    }
    // A system shown again builds its nodes anew, so they join the tree with the item's.
    if (old && mNodesStale) {
        delete old;
        old = nullptr;
    }
    mNodesStale = false;
    // The root is a transform node because the software renderer places a changed or added
    // node from the state it keeps for transform nodes only: under a plain node, each moved
    // particle would also mark the window's corner to be drawn again.
    QSGNode* root = old ? old : new QSGTransformNode;
    // The emitter sits at the item's centre, and particle positions are relative to it.
    const QPointF origin = boundingRect().center();
    const int side = SpriteSide(PictureScale(*window()));
    // Chains are matched by order, not by identity: the n-th drawn particle takes the n-th chain.
    // When one dies, those after it move up a chain, so everything a chain shows is brought up to
    // date below.
    QSGNode* next = root->firstChild();
    for (const Particle& p : mSimulation.Particles()) {
        if (!IsDrawn(p)) {
            continue;
        }
        const QColor color = ToQColor(mSimulation.ColorOf(p));
        const qreal size = mSimulation.SizeOf(p);
        QSGTexture* texture = TintedTexture(color, side);
        QMatrix4x4 matrix;
        // The vertical axis flips here, because the simulation counts y upwards and the item
        // downwards.
        matrix.translate(static_cast<float>(origin.x() + p.position.x),
                         static_cast<float>(origin.y() - p.position.y));
        // Negated for the same flip: a positive angle turns clockwise on screen in Qt, while
        // particles count counter-clockwise.
        matrix.rotate(-p.rotation, 0, 0, 1);
        const bool added = next == nullptr;
        if (added) {
            // A chain is a transform holding an opacity holding the image. The casts below depend
            // on exactly this nesting.
            auto* place = new QSGTransformNode;
            auto* fade = new QSGOpacityNode;
            QSGImageNode* image = window()->createImageNode();
            // The texture belongs to mTextures and may be shared, so deleting a node must not
            // delete it.
            image->setOwnsTexture(false);
            image->setFiltering(QSGTexture::Linear);
            fade->appendChildNode(image);
            place->appendChildNode(fade);
            next = place;
        }
        auto* place = static_cast<QSGTransformNode*>(next);
        auto* fade = static_cast<QSGOpacityNode*>(place->firstChild());
        auto* image = static_cast<QSGImageNode*>(fade->firstChild());
        // Each change marks the node for the renderer, which then works out what to repaint:
        // a still or unfaded particle is left alone.
        if (place->matrix() != matrix) {
            place->setMatrix(matrix);
        }
        fade->setOpacity(color.alphaF());
        // A new sprite comes with new textures, so its visible part is set with them.
        if (image->texture() != texture) {
            image->setTexture(texture);
            image->setSourceRect(QRectF(mSpriteBounds));
        }
        if (const QRectF rect = DrawnRect(size); image->rect() != rect) {
            image->setRect(rect);
        }
        if (added) {
            root->appendChildNode(place);
            // Stays null, so that the next drawn particle also gets a new chain.
            next = nullptr;
            continue;
        }
        next = next->nextSibling();
    }
    // Chains left over belong to particles that died or are no longer drawn. The sibling is read
    // before the node is unlinked, since the link is lost afterwards.
    while (next) {
        QSGNode* spare = next;
        next = next->nextSibling();
        root->removeChildNode(spare);
        delete spare;
    }
    return root;
}

void ParticleSystemItem::itemChange(ItemChange change, const ItemChangeData& value) {
    ComposedItem::itemChange(change, value);
    if (change == ItemVisibleHasChanged && value.boolValue && mNodesPerParticle) {
        mNodesStale = true;
        // Asks for a frame, so that updatePaintNode sees the flag and rebuilds the nodes.
        update();
    }
}

QRectF ParticleSystemItem::PixelFrame(const QRectF& bounds, qreal dpr) const {
    // Where the item's origin lands on the window, when the item is only moved there: the
    // frame then starts on a whole window pixel, so the picture is copied, not resampled.
    QPointF offset;
    const QPointF origin = mapToScene(QPointF(0, 0));
    // Holds for an item that is only moved. At twice the size the difference is (2, 2), the offset
    // stays zero and the frame snaps in the item's own units.
    if (mapToScene(QPointF(1, 1)) - origin == QPointF(1, 1)) {
        offset = origin;
    }
    const auto snap = [dpr](qreal v, qreal at, auto round) {
        // With an offset of 0.5 and dpr 1, a left edge of 10.3 becomes floor(10.8) - 0.5 = 9.5,
        // which is window position 10.
        return round((v + at) * dpr) / dpr - at;
    };
    const qreal left = snap(bounds.left(), offset.x(), [](qreal v) { return std::floor(v); });
    const qreal top = snap(bounds.top(), offset.y(), [](qreal v) { return std::floor(v); });
    const qreal right = snap(bounds.right(), offset.x(), [](qreal v) { return std::ceil(v); });
    const qreal bottom = snap(bounds.bottom(), offset.y(), [](qreal v) { return std::ceil(v); });
    return {left, top, right - left, bottom - top};
}

ComposedItem::Frame ParticleSystemItem::Compose(qreal devicePixelRatio) {
    // Soft particles gain nothing from device resolution, and a wide burst stays cheap.
    const qreal dpr = std::min(devicePixelRatio, kMaxScale);
    const auto particles = mSimulation.Particles();
    if (particles.empty()) {
        return {};
    }
    const QPointF origin = boundingRect().center();
    QRectF bounds;
    for (const Particle& p : particles) {
        // Allows for any rotation: a particle of size 40 reaches 30 units each way, and its
        // corners lie about 28.3 from its centre.
        const qreal half = mSimulation.SizeOf(p) * kRotatedExtent;
        const QPointF at = origin + QPointF(p.position.x, -p.position.y);
        bounds |= QRectF(at.x() - half, at.y() - half, 2 * half, 2 * half);
    }
    // Caps the picture at 8192 units a side, so a few particles that flew far off cannot demand a
    // huge image.
    bounds &= QRectF(origin.x() - kMaxReach, origin.y() - kMaxReach, 2 * kMaxReach, 2 * kMaxReach);
    if (bounds.isEmpty()) {
        return {};
    }
    const QRectF frame = PixelFrame(bounds, dpr);
    QImage image(std::max(1, qRound(frame.width() * dpr)),
                 std::max(1, qRound(frame.height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int side = SpriteSide(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (mAdditive) {
        // Overlapping particles add up their light instead of covering each other.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
    }
    QTransform base;
    // The transform made last applies first: a point is shifted by the frame's corner in item
    // units, then scaled to pixels.
    base.scale(dpr, dpr);
    base.translate(-frame.left(), -frame.top());
    for (const Particle& p : particles) {
        const QColor color = ToQColor(mSimulation.ColorOf(p));
        const qreal size = mSimulation.SizeOf(p);
        if (color.alpha() == 0 || size <= 0) {
            continue;
        }
        // Each particle starts again from the base, so its move and turn do not pile up on those
        // of the one before.
        QTransform at = base;
        at.translate(origin.x() + p.position.x, origin.y() - p.position.y);
        at.rotate(-p.rotation);
        painter.setTransform(at);
        painter.setOpacity(color.alphaF());
        // Fetched in its own statement before drawImage, because DrawnRect and the source
        // rectangle read the bounds this call may change.
        const QImage& sprite = TintedSprite(color, side);
        painter.drawImage(DrawnRect(size), sprite, QRectF(mSpriteBounds));
    }
    // Ended first: an image still being painted is copied whole when handed on.
    painter.end();
    return {image, frame};
}

}  // namespace engine::render
