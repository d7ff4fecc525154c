#pragma once
// The framework's push button: a click sound, a press shrink, hold-to-repeat, a lock mask, and
// setters for its face, icon and caption. Built on the kit's Button template, whose parts it
// finds by id when created: "face" (the button's own picture), "icon", "caption" and
// "lockMask"; a missing part makes its setters do nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/math.h"
#include "base/signal.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Tolvo {

class UIButton : public engine::Button {
public:
    // Designer values.
    bool enableSFX = true;
    std::string sfx = "sfx_btn_common";
    bool enableShrinkEffect = true;
    float shrinkScale = 0.9f;
    bool enableHoldFire = false;
    float holdDelay = 0.5f;
    float holdInterval = 0.1f;

    // Optional parts; found in the template on creation, and replaceable by code.
    engine::Sprite icon;
    std::weak_ptr<engine::Label> label;
    engine::NodeRef lockMask;

    engine::Node& RT() const { return GetNode(); }

    base::Connection AddCallback(std::function<void()> action);
    // Calls the owner's handler at each click while the owner lives; once it is gone a click
    // does nothing, so the button may outlive the view that wired it.
    template <class Owner>
    base::Connection AddCallback(Owner& owner, void (std::type_identity_t<Owner>::*handler)()) {
        return AddCallback([weak = owner.template WeakAs<Owner>(), handler] {
            if (auto self = weak.lock()) {
                ((*self).*handler)();
            }
        });
    }
    void RemoveCallback(base::Connection& callback);
    void ClearCallback();

    // A picture path such as ":/art/ui/seal.svg".
    void SetMainTexture(std::string_view source);
    void SetMainColor(base::Color color);
    void SetIcon(std::string_view source);
    // Rich text with <color> and <size>; a text from a player goes through EscapeRichText first.
    void SetText(std::string_view text);
    void SetTextColor(base::Color color);
    // Shows the lock mask while the flag is true (the feature is still locked).
    void ToggleLockMask(bool locked);

    bool IsPointerDown() const { return mIsPointerDown; }

protected:
    void OnCreate() override;
    void OnFrame(double dt) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;

private:
    void PlaySound() const;

    engine::Sprite mMainTexture;
    bool mIsPointerDown = false;
    float mHoldTimer = 0;
};

}  // namespace Tolvo
