#pragma once
// The debug canvas: a full-screen layer above everything else (the SDK's loading view and the
// game's block mask included) on which the editor advertisements draw their placeholders, with
// one display per kind (rewarded, interstitial, banner, custom) and a payment step. The first
// canvas built registers itself and stays for the process. Sizes of the editor advertisements are
// nominal screen units: IAA::ScreenWidth x IAA::ScreenHeight, origin top left, y down; they are
// scaled onto the canvas's design rectangle. Main thread only.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/math.h"
#include "base/signal.h"
#include "engine/ui/view.h"
#include "sdk/core/action.h"
#include "sdk/iaa/ad_objects.h"

namespace engine {
class Button;
class Camera;
class Label;
class Node;
class Scene;
}  // namespace engine

namespace Veltra {
struct CustomAdIdConfig;
}

namespace Veltra::DebugCanvas {

class RewardedVideoAdDebugDisplay final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "sdk/RewardedVideoAdDebugDisplay";
    void Show(Action<bool> onClose);
    void Complete();
    void Cancel();
    Action<bool> onClose;

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Button* btnComplete = nullptr;
    engine::Button* btnCancel = nullptr;
    base::ScopedConnection mComplete;
    base::ScopedConnection mCancel;
};

class InterstitialAdDebugDisplay final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "sdk/InterstitialAdDebugDisplay";
    void Show(Action<> onClose);
    void Close();
    Action<> onCloseAction;

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Button* btnClose = nullptr;
    base::ScopedConnection mClose;
};

class BannerAdDebugDisplay final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "sdk/BannerAdDebugDisplay";
    static constexpr std::int32_t MinWidth = 300;
    static constexpr float Aspect = 0.347f;

    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;

    void SetWidth(std::int32_t value);
    void SetHeight(std::int32_t /*value*/) {}
    void SetLeft(std::int32_t value);
    void SetTop(std::int32_t value);
    void SetStyle(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h);
    // Places the display on its canvas from the nominal values.
    void UpdateSizeAndPosition();

    // Where it stands on the canvas: top-left corner from the canvas's top left, y down, and size.
    base::Vec2 anchoredPosition;
    base::Vec2 size;

protected:
    void Bind(engine::Binder& /*b*/) override {}
};

class CustomAdDebugDisplay final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "sdk/CustomAdDebugDisplay";
    void ShowCloseButton();
    void HideCloseButton();
    // Anchored at the canvas's bottom-left corner: p is the display's top-left corner, y up.
    void SetPositionAndSize(base::Vec2 p, base::Vec2 displaySize);
    bool CloseButtonShown() const;

    base::Vec2 anchoredPosition;
    base::Vec2 size;

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Node* closeButton = nullptr;
};

class MidasPaymentDebugDisplay final : public engine::View {
public:
    void Show(Action<> success, Action<> fail);
    void CompletePayment();
    void CancelPayment();
    Action<> onSuccess;
    Action<> onFail;

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Button* btnPay = nullptr;
    engine::Button* btnCancel = nullptr;
    base::ScopedConnection mPay;
    base::ScopedConnection mCancel;
};

class DebugCanvas final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "sdk/DebugCanvas";

    // The registered canvas, or null.
    static DebugCanvas* Instance();
    // Builds a canvas in the scene; the first one registers itself. Null when the template is
    // broken.
    static DebugCanvas* Build(engine::Scene& scene);

    RewardedVideoAdDebugDisplay* CreateRewardedVideoAd();
    InterstitialAdDebugDisplay* CreateInterstitialAd();
    BannerAdDebugDisplay* CreateBannerAd(IAA::BannerAdSize bannerAdSize);
    CustomAdDebugDisplay* CreateCustomAd(const std::string& label, base::Vec2 sp, base::Vec2 size);
    void ShowMidasPayment(Action<> onSuccess, Action<> onFail);
    void ShowShare(const Action<>& onSuccess, const Action<>& onFail);

    // The canvas's design size, and window pixels per canvas unit.
    base::Vec2 CanvasSize() const;
    float PixelsPerUnit() const;

    MidasPaymentDebugDisplay* midasPaymentDebugDisplay = nullptr;
    std::map<std::string, CustomAdDebugDisplay*> customAdMap;

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnFrame(double dt) override;

private:
    template <class T>
    T* CreateDisplay(std::string_view templateName, engine::Node* layer);

    engine::Node* bannerAdLayer = nullptr;
    engine::Node* customAdLayer = nullptr;
    engine::Node* interstitialAdLayer = nullptr;
    engine::Node* rewardedVideoAdLayer = nullptr;
};

// Marks in a screen layout where a configured custom ad belongs; its marker image hides at run
// time.
class CustomAdPlaceholder final : public engine::Component {
public:
    std::int32_t configIdx = 0;

    const CustomAdIdConfig* GetConfig() const;
    // The top-left corner in screen pixels (y up, from the canvas's bottom left).
    bool GetTopLeftCorner(base::Vec2& topLeft) const;
    void Show();
    void Hide();
    void Test();

protected:
    void OnCreate() override;
};

// The canvas a node is drawn on: the scene's screen canvas, which lies over the window, or the
// world layer of a camera, which moves with the camera and so has no fixed screen place.
struct ContainingCanvas {
    enum class Mode { ScreenOverlay, WorldSpace };
    engine::Node* node = nullptr;      // the scene's root, or the camera's world node
    engine::Camera* camera = nullptr;  // none for the screen canvas
    Mode mode = Mode::ScreenOverlay;
};

struct Utils {
    // Custom-ad sizes by type, in nominal units.
    static base::Vec2 GetCustomAdSize(const CustomAdIdConfig& config);
    // The nearest canvas at or above the node: a camera's world layer when the node is inside
    // one, else the screen canvas; none for a node outside its scene's tree.
    static std::optional<ContainingCanvas> GetContainingCanvas(const engine::Node& node);
    // The screen position of the node's pivot in window pixels (y up, from the canvas's bottom
    // left); false without a containing canvas or on a world layer.
    static bool GetScreenPos(const engine::Node& node, base::Vec2& p);
};

}  // namespace Veltra::DebugCanvas
