#pragma once
// A glyph bullet of the gesture parry game: a pooled scene object that flies at the player,
// speeding up, until it hits, is deflected or the play ends. Killing it hands it back to whoever
// spawned it through the recycle callback. Positions are in play-field units (stage units); the
// node sits at the matching world position under the play field's root.

#include <functional>

#include "base/math.h"
#include "engine/ui/view.h"
#include "game/minigame/gesture/gesture_parry_config.h"

namespace Tolvo {

class GestureParryBullet : public engine::View {
public:
    enum class BulletState { Idle = 0, Flying = 1, Deflected = 2 };

    // Longest step a bullet moves by: a longer frame could carry it through the player unseen.
    static constexpr double kMaxStep = 0.1;

    engine::Node* modelTrans = nullptr;
    engine::Node* glyphTrans = nullptr;
    // Designer values, read from the template's root when it binds.
    base::Vec2 deflectRange{0, 0};  // degrees
    float deflectSpeed = 15;        // units/s
    float deflectRot = 1440;        // degrees/s
    float deflectDuration = 0.5f;   // seconds

    BulletState State = BulletState::Idle;
    GestureMetadata BindingData;

    void Init(const GestureMetadata& data, float speed, float acceleration, base::Vec2 startPos,
              base::Vec2 targetPos, std::function<void(GestureParryBullet&)> recycleCallback);
    void OnParry();
    void Kill();

    base::Vec2 Position() const { return _position; }
    base::Vec2 MoveDir() const { return _moveDir; }
    base::Vec2 DeflectDir() const { return _deflectDir; }
    float Speed() const { return _speed; }
    float Acceleration() const { return _acceleration; }

protected:
    void Bind(engine::Binder& binder) override;
    void OnFrame(double dt) override;

private:
    void SetPosition(base::Vec2 position);

    base::Vec2 _position;
    float _speed = 0;
    float _acceleration = 0;
    base::Vec2 _moveDir;
    base::Vec2 _deflectDir;
    float _deflectTimer = 0;
    std::function<void(GestureParryBullet&)> _onRecycle;
};

}  // namespace Tolvo
