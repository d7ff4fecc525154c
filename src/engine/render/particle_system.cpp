/*
 * Gives game code a handle to a particle item without owning it. Every call locks the weak pointer
 * first; once the item is gone, commands do nothing and queries return false, zero or default
 * settings. Commands that take withChildren go through the item's ForEach, which applies them to
 * the systems below as well.
 */
#include "engine/render/particle_system.h"
#include <QQuickItem>
#include "engine/scene/node.h"

#include "engine/render/particle_system_item.h"
#include "engine/render/qt_convert.h"

namespace engine {

using render::ParticleSystemItem;

// A null object or one of another type fails the cast and leaves an invalid handle.
ParticleSystem::ParticleSystem(QObject* item) {
    if (auto* system = qobject_cast<ParticleSystemItem*>(item)) {
        mItem = std::static_pointer_cast<ParticleSystemItem>(system->Handle().lock());
    }
}

bool ParticleSystem::IsValid() const {
    return !mItem.expired();
}

void ParticleSystem::Play(bool withChildren) {
    if (const auto item = mItem.lock()) {
        item->ForEach(withChildren, [](ParticleSystemItem& s) { s.Simulation().Play(); });
    }
}

void ParticleSystem::Stop(bool withChildren) {
    if (const auto item = mItem.lock()) {
        item->ForEach(withChildren, [](ParticleSystemItem& s) { s.Simulation().Stop(); });
    }
}

void ParticleSystem::StopAndClear(bool withChildren) {
    if (const auto item = mItem.lock()) {
        item->ForEach(withChildren, [](ParticleSystemItem& s) {
            s.Simulation().StopAndClear();
            // The item's own Simulate asks for a redraw only while it emits or has particles.
            // After this call neither holds, so without the request the old particles would stay
            // on screen.
            s.Invalidate();
        });
    }
}

void ParticleSystem::Clear(bool withChildren) {
    if (const auto item = mItem.lock()) {
        item->ForEach(withChildren, [](ParticleSystemItem& s) {
            s.Simulation().Clear();
            s.Invalidate();
        });
    }
}

void ParticleSystem::Pause(bool withChildren) {
    if (const auto item = mItem.lock()) {
        item->ForEach(withChildren, [](ParticleSystemItem& s) { s.Simulation().Pause(); });
    }
}

void ParticleSystem::Resume(bool withChildren) {
    if (const auto item = mItem.lock()) {
        item->ForEach(withChildren, [](ParticleSystemItem& s) { s.Simulation().Resume(); });
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    if (const auto item = mItem.lock()) {
        item->ForEach(withChildren,
                      [&alive](ParticleSystemItem& s) { alive |= s.Simulation().IsAlive(); });
    }
    return alive;
}

// Pausing does not change the emission state, so a paused system can still report true here.
bool ParticleSystem::IsEmitting() const {
    const auto item = mItem.lock();
    return item && item->Simulation().IsEmitting();
}

bool ParticleSystem::IsPaused() const {
    const auto item = mItem.lock();
    return item && item->Simulation().IsPaused();
}

int ParticleSystem::ParticleCount() const {
    const auto item = mItem.lock();
    return item ? static_cast<int>(item->Simulation().Particles().size()) : 0;
}

void ParticleSystem::Simulate(double dt) {
    if (const auto item = mItem.lock()) {
        // Goes through the item, not straight to its simulation, so that the picture is
        // invalidated too.
        item->Simulate(dt);
    }
}

void ParticleSystem::StepAll(double dt) {
    ParticleSystemItem::StepAll(dt);
}

void ParticleSystem::SetFinishedHandler(std::function<void()> handler) {
    if (const auto item = mItem.lock()) {
        item->Simulation().SetFinishedHandler(std::move(handler));
    }
}

ParticleSettings ParticleSystem::Settings() const {
    const auto item = mItem.lock();
    return item ? item->Simulation().Settings() : ParticleSettings{};
}

void ParticleSystem::SetSettings(const ParticleSettings& settings) {
    if (const auto item = mItem.lock()) {
        // Replaces everything at once, past the item's setters, so the signal is emitted here.
        // Live particles keep their drawn start values but follow the new gravity and lifetime
        // keys.
        item->Simulation().Settings() = settings;
        emit item->settingsChanged();
    }
}

void ParticleSystem::SetStartColor(base::Color color) {
    if (const auto item = mItem.lock()) {
        item->SetStartColor(render::ToQColor(color));
    }
}

void ParticleSystem::SetEndColor(base::Color color) {
    if (const auto item = mItem.lock()) {
        item->SetEndColor(render::ToQColor(color));
    }
}

void ParticleSystem::SetSeed(std::uint32_t seed) {
    if (const auto item = mItem.lock()) {
        // The item casts the value back to unsigned, so large seeds survive. Setting the seed it
        // already has does not restart the random sequence.
        item->SetSeed(static_cast<int>(seed));
    }
}

ParticleSystem ParticleSystem::Of(const Node& node) {
    return ParticleSystem(node.Item());
}

}  // namespace engine
