#pragma once
// The QML side of engine::ParticleSystem. Unlike the other items its values are in the game's
// terms (y up, angles counter-clockwise), because they describe motion, not layout. The emitter
// sits at the item's centre; particles may fly past the item's edges.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSGTexture>
#include <QSizeF>
#include <QVariantList>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/composed_item.h"
#include "engine/render/particle_simulation.h"

namespace engine::render {

class ParticleSystemItem : public ComposedItem {
    Q_OBJECT
    Q_PROPERTY(qreal duration READ Duration WRITE SetDuration NOTIFY settingsChanged)
    Q_PROPERTY(bool looping READ Looping WRITE SetLooping NOTIFY settingsChanged)
    Q_PROPERTY(qreal emissionRate READ EmissionRate WRITE SetEmissionRate NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList bursts READ Bursts WRITE SetBursts NOTIFY settingsChanged)
    Q_PROPERTY(int maxParticles READ MaxParticles WRITE SetMaxParticles NOTIFY settingsChanged)
    Q_PROPERTY(qreal lifetimeMin READ LifetimeMin WRITE SetLifetimeMin NOTIFY settingsChanged)
    Q_PROPERTY(qreal lifetimeMax READ LifetimeMax WRITE SetLifetimeMax NOTIFY settingsChanged)
    Q_PROPERTY(qreal speedMin READ SpeedMin WRITE SetSpeedMin NOTIFY settingsChanged)
    Q_PROPERTY(qreal speedMax READ SpeedMax WRITE SetSpeedMax NOTIFY settingsChanged)
    Q_PROPERTY(qreal sizeMin READ SizeMin WRITE SetSizeMin NOTIFY settingsChanged)
    Q_PROPERTY(qreal sizeMax READ SizeMax WRITE SetSizeMax NOTIFY settingsChanged)
    Q_PROPERTY(qreal rotationMin READ RotationMin WRITE SetRotationMin NOTIFY settingsChanged)
    Q_PROPERTY(qreal rotationMax READ RotationMax WRITE SetRotationMax NOTIFY settingsChanged)
    Q_PROPERTY(qreal spinMin READ SpinMin WRITE SetSpinMin NOTIFY settingsChanged)
    Q_PROPERTY(qreal spinMax READ SpinMax WRITE SetSpinMax NOTIFY settingsChanged)
    Q_PROPERTY(Shape shape READ GetShape WRITE SetShape NOTIFY settingsChanged)
    Q_PROPERTY(qreal direction READ Direction WRITE SetDirection NOTIFY settingsChanged)
    Q_PROPERTY(qreal coneAngle READ ConeAngle WRITE SetConeAngle NOTIFY settingsChanged)
    Q_PROPERTY(qreal radius READ Radius WRITE SetRadius NOTIFY settingsChanged)
    Q_PROPERTY(bool emitFromEdge READ EmitFromEdge WRITE SetEmitFromEdge NOTIFY settingsChanged)
    Q_PROPERTY(QSizeF boxSize READ BoxSize WRITE SetBoxSize NOTIFY settingsChanged)
    Q_PROPERTY(QPointF gravity READ Gravity WRITE SetGravity NOTIFY settingsChanged)
    Q_PROPERTY(QColor startColor READ StartColor WRITE SetStartColor NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList colorOverLifetime READ ColorOverLifetime WRITE SetColorOverLifetime
                   NOTIFY settingsChanged)
    Q_PROPERTY(QColor endColor READ EndColor WRITE SetEndColor NOTIFY settingsChanged)
    Q_PROPERTY(QVariantList sizeOverLifetime READ SizeOverLifetime WRITE SetSizeOverLifetime NOTIFY
                   settingsChanged)
    Q_PROPERTY(QString source MEMBER mSource NOTIFY lookChanged)
    Q_PROPERTY(bool additive MEMBER mAdditive NOTIFY lookChanged)
    Q_PROPERTY(int seed READ Seed WRITE SetSeed NOTIFY settingsChanged)

public:
    enum class Shape { Cone, Circle, Box };
    Q_ENUM(Shape)

    explicit ParticleSystemItem(QQuickItem* parent = nullptr);
    ~ParticleSystemItem() override;

    ParticleSimulation& Simulation() { return mSimulation; }
    const ParticleSimulation& Simulation() const { return mSimulation; }

    // Runs `action` on this system and, when asked, on every particle system below it.
    void ForEach(bool withChildren, const std::function<void(ParticleSystemItem&)>& action);
    // Advances this system alone. May run the finished notice, which may destroy the item.
    void Simulate(double dt);
    // Advances every live, visible particle system once.
    static void StepAll(double dt);

    qreal Duration() const { return S().duration; }
    void SetDuration(qreal v) { Set(S().duration, v); }
    bool Looping() const { return S().looping; }
    void SetLooping(bool v) { Set(S().looping, v); }
    qreal EmissionRate() const { return S().emissionRate; }
    void SetEmissionRate(qreal v) { Set(S().emissionRate, v); }
    QVariantList Bursts() const;
    void SetBursts(const QVariantList& bursts);
    int MaxParticles() const { return S().maxParticles; }
    void SetMaxParticles(int v) { Set(S().maxParticles, v); }
    qreal LifetimeMin() const { return S().lifetime.min; }
    void SetLifetimeMin(qreal v) { Set(S().lifetime.min, v); }
    qreal LifetimeMax() const { return S().lifetime.max; }
    void SetLifetimeMax(qreal v) { Set(S().lifetime.max, v); }
    qreal SpeedMin() const { return S().startSpeed.min; }
    void SetSpeedMin(qreal v) { Set(S().startSpeed.min, v); }
    qreal SpeedMax() const { return S().startSpeed.max; }
    void SetSpeedMax(qreal v) { Set(S().startSpeed.max, v); }
    qreal SizeMin() const { return S().startSize.min; }
    void SetSizeMin(qreal v) { Set(S().startSize.min, v); }
    qreal SizeMax() const { return S().startSize.max; }
    void SetSizeMax(qreal v) { Set(S().startSize.max, v); }
    qreal RotationMin() const { return S().startRotation.min; }
    void SetRotationMin(qreal v) { Set(S().startRotation.min, v); }
    qreal RotationMax() const { return S().startRotation.max; }
    void SetRotationMax(qreal v) { Set(S().startRotation.max, v); }
    qreal SpinMin() const { return S().angularSpeed.min; }
    void SetSpinMin(qreal v) { Set(S().angularSpeed.min, v); }
    qreal SpinMax() const { return S().angularSpeed.max; }
    void SetSpinMax(qreal v) { Set(S().angularSpeed.max, v); }
    Shape GetShape() const { return static_cast<Shape>(S().shape); }
    void SetShape(Shape v) { Set(S().shape, static_cast<EmitterShape>(v)); }
    qreal Direction() const { return S().direction; }
    void SetDirection(qreal v) { Set(S().direction, v); }
    qreal ConeAngle() const { return S().coneAngle; }
    void SetConeAngle(qreal v) { Set(S().coneAngle, v); }
    qreal Radius() const { return S().radius; }
    void SetRadius(qreal v) { Set(S().radius, v); }
    bool EmitFromEdge() const { return S().emitFromEdge; }
    void SetEmitFromEdge(bool v) { Set(S().emitFromEdge, v); }
    QSizeF BoxSize() const { return {S().boxSize.x, S().boxSize.y}; }
    void SetBoxSize(QSizeF v);
    QPointF Gravity() const { return {S().gravity.x, S().gravity.y}; }
    void SetGravity(QPointF v);
    QColor StartColor() const;
    void SetStartColor(const QColor& v);
    QVariantList ColorOverLifetime() const;
    void SetColorOverLifetime(const QVariantList& colors);
    // The last key of the colour over lifetime; setting it adds a white first key when needed.
    QColor EndColor() const;
    void SetEndColor(const QColor& v);
    QVariantList SizeOverLifetime() const;
    void SetSizeOverLifetime(const QVariantList& sizes);
    int Seed() const { return mSeed; }
    void SetSeed(int seed);

signals:
    void settingsChanged();
    void lookChanged();

protected:
    // The particles as one picture; used for additive particles, which plain image nodes cannot
    // blend.
    Frame Compose(qreal devicePixelRatio) override;
    // Each particle is an image node of its own over a tinted sprite shared by every particle
    // of that tint, so nothing is painted into a picture on a frame.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    ParticleSettings& S() { return mSimulation.Settings(); }
    const ParticleSettings& S() const { return mSimulation.Settings(); }
    template <class T, class V>
    void Set(T& field, const V& value) {
        if (field != static_cast<T>(value)) {
            field = static_cast<T>(value);
            emit settingsChanged();
        }
    }
    const QImage& TintedSprite(const QColor& color, int side);
    QSGTexture* TintedTexture(const QColor& color, int side);
    // Where the visible part of the sprite lands for a particle of `size`, around its centre:
    // the clear rest of the sprite's square is neither drawn nor repainted.
    QRectF DrawnRect(qreal size) const;
    // Whether a particle is drawn at all: seen, of some size and within reach of the emitter.
    bool IsDrawn(const Particle& p) const;
    // The sprite's side in pixels, one for the whole life, so the tinted sprites stay cached.
    int SpriteSide(qreal devicePixelRatio) const;
    // Drops the tinted sprites; their textures go once no node shows them any more.
    void ForgetTints();
    // The whole-pixel rectangle, in item units, that holds `bounds`.
    QRectF PixelFrame(const QRectF& bounds, qreal dpr) const;

    ParticleSimulation mSimulation;
    QString mSource;
    bool mAdditive = false;
    int mSeed = 1;
    QImage mSprite;
    QString mSpriteSource;
    QRect mSpriteBounds;  // the part of mSprite with a visible pixel, in its texels
    QHash<quint32, QImage> mTinted;
    std::unordered_map<quint32, std::unique_ptr<QSGTexture>> mTextures;
    std::vector<std::unique_ptr<QSGTexture>> mRetired;
    bool mNodesPerParticle = false;  // what the last node tree was
    bool mNodesStale = false;        // shown again: the renderer needs the nodes anew
};

}  // namespace engine::render
