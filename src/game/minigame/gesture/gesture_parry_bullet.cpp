/*
 * Moves one pooled bullet through its states: Init sets it flying toward a fixed point, OnParry
 * turns it into a spinning deflected one, and Kill makes it idle and hands it back. OnFrame
 * advances the state that holds, and ends a deflection itself through Kill. The direction is fixed
 * at Init, so the bullet does not home in on a moving target.
 */
#include "game/minigame/gesture/gesture_parry_bullet.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/combat/stage/stage_units.h"
#include "game/combat/stage/stage_values.h"

namespace Tolvo {

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

}  // namespace

void GestureParryBullet::Bind(engine::Binder& binder) {
    binder.Required(modelTrans, "modelTrans");
    binder.Optional(glyphTrans, "glyphTrans");
    StageValues::Read(GetNode(), "deflectRange", deflectRange);
    StageValues::Read(GetNode(), "deflectSpeed", deflectSpeed);
    StageValues::Read(GetNode(), "deflectRot", deflectRot);
    StageValues::Read(GetNode(), "deflectDuration", deflectDuration);
}

void GestureParryBullet::Init(const GestureMetadata& data, float speed, float acceleration,
                              base::Vec2 startPos, base::Vec2 targetPos,
                              std::function<void(GestureParryBullet&)> recycleCallback) {
    BindingData = data;
    if (glyphTrans != nullptr) {
        engine::Sprite::Of(*glyphTrans).SetSource(data.glyph);
    }
    _speed = speed;
    _acceleration = acceleration;
    _onRecycle = std::move(recycleCallback);
    SetPosition(startPos);
    const base::Vec2 offset = targetPos - startPos;
    const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    // A start on top of the target gives no direction; the zero vector then avoids a division by
    // zero.
    _moveDir = distance > 1e-5f ? offset / distance : base::Vec2{};
    // The body's up axis points back along the flight, so the tail trails the head.
    const base::Vec2 up = -_moveDir;
    if (modelTrans != nullptr) {
        // This is the counter-clockwise turn from +y to up. For a flight along -x, up is (1, 0)
        // and the result is -90 degrees.
        modelTrans->SetLocalRotation(std::atan2(-up.x, up.y) * kDegrees);
    }
    // A reused bullet may come back with the glyph hidden by OnParry.
    if (glyphTrans != nullptr) {
        glyphTrans->SetActive(true);
    }
    State = BulletState::Flying;
    GetNode().SetActive(true);
}

void GestureParryBullet::OnParry() {
    State = BulletState::Deflected;
    _deflectTimer = 0;
    if (glyphTrans != nullptr) {
        glyphTrans->SetActive(false);
    }
    const float angle = GetScene().Random().Range(deflectRange.x, deflectRange.y) / kDegrees;
    _deflectDir = {std::cos(angle), std::sin(angle)};
}

void GestureParryBullet::Kill() {
    // Idle and hidden come before the callback, since a reuse inside it runs Init; setting them
    // afterwards would stop the new flight.
    State = BulletState::Idle;
    GetNode().SetActive(false);
    if (_onRecycle) {
        // The callback may hand the bullet to the pool and the pool may reuse it at once.
        auto recycle = _onRecycle;
        recycle(*this);
    }
}

void GestureParryBullet::SetPosition(base::Vec2 position) {
    _position = position;
    GetNode().SetLocalPosition(StageToWorld(position));
}

void GestureParryBullet::OnFrame(double frameDt) {
    const auto dt = static_cast<float>(std::min(frameDt, kMaxStep));
    switch (State) {
        case BulletState::Flying:
            // Speed grows before the move: with speed 0.5, acceleration 2 and a 0.1 second step it
            // becomes 0.7, and the bullet moves 0.07 units.
            _speed += _acceleration * dt;
            SetPosition(_position + _moveDir * (_speed * dt));
            break;
        case BulletState::Deflected:
            _deflectTimer += dt;
            SetPosition(_position + _deflectDir * (deflectSpeed * dt));
            if (modelTrans != nullptr) {
                modelTrans->SetLocalRotation(modelTrans->LocalRotation() + deflectRot * dt);
            }
            if (_deflectTimer >= deflectDuration) {
                Kill();
            }
            break;
        case BulletState::Idle:
            break;
    }
}

}  // namespace Tolvo
