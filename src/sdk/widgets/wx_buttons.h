#pragma once
// Places for buttons that a mini-game host draws itself (its game club, its message
// subscription). This build has no such host: they remember their settings and draw nothing.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace Veltra {

class WxGameClubButton final : public engine::Component {
public:
    static constexpr std::string_view Tag = "[WxGameClubButton]";

    // The icon whose place the host's button takes.
    engine::Node* iconRectTransform = nullptr;
    engine::Node* rootCanvas = nullptr;
    float canvasScale = 1;
    // The camera the root canvas is drawn through; this engine draws without one.
    const void* uiCamera = nullptr;

    // The icon's size and its centre on the screen, read when the button was made.
    base::Vec2 IconSize() const { return mIconSize; }
    base::Vec2 IconScreenPosition() const { return mIconScreen; }

    void CreateGameClubButton() {}
    void Show() {}
    void Hide() {}

protected:
    void OnCreate() override;

private:
    base::Vec2 mIconSize{};
    base::Vec2 mIconScreen{};
};

class WxSubscribeButton final : public engine::Component {
public:
    static constexpr std::string_view Tag = "[WxSubscribeButton]";

    std::vector<std::string> templateIds;
    bool hideOnOtherPlatforms = false;
    std::function<void(bool)> onSuccess;

    void SetSubscribeAction(std::function<void(bool)> success) { onSuccess = std::move(success); }
    void OnPointerDown() {}
    void OnPointerEnter() {}
    void OnPointerExit() {}

protected:
    void OnStart() override;
};

}  // namespace Veltra
