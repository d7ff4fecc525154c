/*
 * Finds the button's parts once at creation and passes later setter calls on to them. Pointer
 * events drive three effects: press and release change the scale, press, release and exit switch
 * the hold state, and a click plays the sound. While a hold lasts, the frame step counts a timer
 * down and fires further clicks.
 */
#include "game/ui/framework/ui_button.h"

#include "engine/scene/node.h"
#include "game/audio/sfx_manager.h"
#include "game/ui/framework/control_parts.h"

namespace Tolvo {

void UIButton::OnCreate() {
    Button::OnCreate();
    engine::Node& node = GetNode();
    mMainTexture = ControlParts::SpriteOf(ControlParts::Find(node, "face"));
    // Code may assign the icon, label or mask before creation; such a part is kept and the
    // template is not searched for it.
    if (!icon.IsValid()) {
        icon = ControlParts::SpriteOf(ControlParts::Find(node, "icon"));
    }
    if (label.expired()) {
        label = ControlParts::ComponentOf<engine::Label>(ControlParts::Find(node, "caption"));
    }
    if (lockMask.expired()) {
        if (engine::Node* mask = ControlParts::Find(node, "lockMask")) {
            lockMask = mask->Ref();
        }
    }
    // The mask starts hidden, whichever way it was found, until ToggleLockMask(true).
    if (const auto mask = lockMask.lock()) {
        mask->SetActive(false);
    }
}

base::Connection UIButton::AddCallback(std::function<void()> action) {
    return onClick.Connect(std::move(action));
}

void UIButton::RemoveCallback(base::Connection& callback) {
    callback.Disconnect();
}

// Drops handlers connected straight to onClick as well as those added through AddCallback.
void UIButton::ClearCallback() {
    onClick.DisconnectAll();
}

void UIButton::SetMainTexture(std::string_view source) {
    mMainTexture.SetSource(source);
}

void UIButton::SetMainColor(base::Color color) {
    mMainTexture.SetColor(color);
}

void UIButton::SetIcon(std::string_view source) {
    icon.SetSource(source);
}

void UIButton::SetText(std::string_view text) {
    if (const auto caption = label.lock()) {
        caption->SetText(text);
    }
}

void UIButton::SetTextColor(base::Color color) {
    if (const auto caption = label.lock()) {
        caption->SetColor(color);
    }
}

void UIButton::ToggleLockMask(bool locked) {
    if (const auto mask = lockMask.lock()) {
        mask->SetActive(locked);
    }
}

void UIButton::PlaySound() const {
    if (!enableSFX || sfx.empty()) {
        return;
    }
    if (auto* sounds = SFXManager::Instance()) {
        sounds->PlayClip(sfx);
    }
}

// The sound answers every click the button receives, interactable or not.
void UIButton::OnPointerClick(const engine::PointerEvent& event) {
    Button::OnPointerClick(event);
    PlaySound();
}

void UIButton::OnPointerDown(const engine::PointerEvent& event) {
    Button::OnPointerDown(event);
    if (enableShrinkEffect) {
        GetNode().SetLocalScale(shrinkScale);
    }
    mIsPointerDown = true;
    // The first repeat waits holdDelay and later ones holdInterval.
    mHoldTimer = holdDelay;
}

void UIButton::OnPointerUp(const engine::PointerEvent& event) {
    Button::OnPointerUp(event);
    if (enableShrinkEffect) {
        GetNode().SetLocalScale(1.f);
    }
    mIsPointerDown = false;
}

// Leaving ends the hold; the shrink stays until the pointer goes up.
void UIButton::OnPointerExit(const engine::PointerEvent& event) {
    Button::OnPointerExit(event);
    mIsPointerDown = false;
}

void UIButton::OnFrame(double dt) {
    if (!mIsPointerDown || !enableHoldFire) {
        return;
    }
    mHoldTimer -= static_cast<float>(dt);
    if (mHoldTimer <= 0) {
        // The timer is set afresh, so at most one click fires per frame and any overshoot is
        // dropped: with 0.1 s and frames of 0.04 s the click comes on the third frame, after 0.12
        // s.
        mHoldTimer = holdInterval;
        InvokeClick();
        PlaySound();
    }
}

}  // namespace Tolvo
