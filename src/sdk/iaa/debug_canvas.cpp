#include "sdk/iaa/debug_canvas.h"

#include <algorithm>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/iaa.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra::DebugCanvas {

namespace {

struct CanvasState {
    // Weak, so the registration does not keep the canvas alive; Instance yields null once the
    // canvas is gone.
    std::weak_ptr<DebugCanvas> instance;
};

// Returns a pointer into the configuration's own list, so it should be used at once and not
// stored. Null covers a missing runtime, a missing configuration and an unknown label alike.
const CustomAdIdConfig* FindCustomAd(const std::string& label) {
    if (Runtime::Current() == nullptr) {
        return nullptr;
    }
    RemoteConfig* config = RemoteConfig::Instance();
    if (config == nullptr || !config->adIdConfig) {
        return nullptr;
    }
    for (const CustomAdIdConfig& entry : config->adIdConfig->customAdIds) {
        if (entry.label == label) {
            return &entry;
        }
    }
    return nullptr;
}

// Places a node by its top-left corner (canvas units from the top left, y down) and its size.
void Place(engine::Node& node, base::Vec2 topLeft, base::Vec2 size) {
    const base::Vec2 canvas = node.GetScene().DesignSize();
    node.SetSize(size);
    // Turns a y-down corner into the y-up position of the centre. On a 720 x 1280 canvas, corner
    // (60, 25) with size (600, 200) gives x = 60 + 300 = 360 and y = 1280 - (25 + 100) = 1155.
    node.SetWorldPosition({topLeft.x + size.x / 2, canvas.y - (topLeft.y + size.y / 2)});
}

}  // namespace

// Displays.

void RewardedVideoAdDebugDisplay::Bind(engine::Binder& b) {
    b.Required(btnComplete, "btnComplete");
    b.Required(btnCancel, "btnCancel");
    // Handlers are connected only if both buttons were found, so a template lacking one of them
    // leaves the other without effect.
    if (btnComplete != nullptr && btnCancel != nullptr) {
        mComplete = btnComplete->onClick.Connect([this] { Complete(); });
        mCancel = btnCancel->onClick.Connect([this] { Cancel(); });
    }
}

// Replaces any callback still stored from an earlier show, which is then dropped without being
// called.
void RewardedVideoAdDebugDisplay::Show(Action<bool> close) {
    onClose = std::move(close);
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
}

void RewardedVideoAdDebugDisplay::Complete() {
    // The callback is moved out and the display hidden before the call. The callback may then show
    // this same display again: hiding afterwards would close the new showing, and clearing
    // afterwards would lose its callback.
    const Action<bool> close = std::exchange(onClose, nullptr);
    GetNode().SetActive(false);
    close(true);
}

void RewardedVideoAdDebugDisplay::Cancel() {
    const Action<bool> close = std::exchange(onClose, nullptr);
    GetNode().SetActive(false);
    close(false);
}

void InterstitialAdDebugDisplay::Bind(engine::Binder& b) {
    b.Required(btnClose, "btnClose");
    if (btnClose != nullptr) {
        mClose = btnClose->onClick.Connect([this] { Close(); });
    }
}

void InterstitialAdDebugDisplay::Show(Action<> close) {
    onCloseAction = std::move(close);
    GetNode().SetActive(true);
    GetNode().SetAsLastSibling();
}

void InterstitialAdDebugDisplay::Close() {
    // Same order as for the rewarded display: empty the field, hide, then call, so that the
    // callback can open the next interstitial on this display.
    const Action<> close = std::exchange(onCloseAction, nullptr);
    GetNode().SetActive(false);
    close();
}

void BannerAdDebugDisplay::SetWidth(std::int32_t value) {
    // A nominal screen narrower than the smallest banner caps it at the screen's width.
    const std::int32_t widest = IAA::IAA::ScreenWidth();
    // The lower bound is reduced to the screen's width because std::clamp requires low <= high. On
    // a 360-wide screen a value of 100 becomes 300 and 500 becomes 360; on a 250-wide screen every
    // value becomes 250. The height is then derived and truncated: 300 * 0.347 = 104.1 gives 104.
    width = std::clamp(value, std::min(MinWidth, widest), widest);
    height = static_cast<std::int32_t>(static_cast<float>(width) * Aspect);
    UpdateSizeAndPosition();
}

void BannerAdDebugDisplay::SetLeft(std::int32_t value) {
    left = value;
    UpdateSizeAndPosition();
}

void BannerAdDebugDisplay::SetTop(std::int32_t value) {
    top = value;
    UpdateSizeAndPosition();
}

void BannerAdDebugDisplay::SetStyle(std::int32_t l, std::int32_t t, std::int32_t w,
                                    std::int32_t h) {
    // Takes the four values as they are, without SetWidth's limits or its aspect ratio. A later
    // SetWidth overwrites the height given here.
    left = l;
    top = t;
    width = w;
    height = h;
    UpdateSizeAndPosition();
}

// The height follows the horizontal scale too, so a banner keeps its shape on a tall canvas.
void BannerAdDebugDisplay::UpdateSizeAndPosition() {
    const base::Vec2 canvas = GetNode().GetScene().DesignSize();
    const float sx = canvas.x / static_cast<float>(IAA::IAA::ScreenWidth());
    const float sy = canvas.y / static_cast<float>(IAA::IAA::ScreenHeight());
    // With a nominal screen of 360 x 640 on a 720 x 1600 canvas, sx is 2 and sy is 2.5: left 30,
    // top 10 and size 300 x 100 become corner (60, 25) and size 600 x 200.
    anchoredPosition = {sx * static_cast<float>(left), sy * static_cast<float>(top)};
    size = {sx * static_cast<float>(width), sx * static_cast<float>(height)};
    Place(GetNode(), anchoredPosition, size);
}

void CustomAdDebugDisplay::Bind(engine::Binder& b) {
    b.Required(closeButton, "closeButton");
}

void CustomAdDebugDisplay::ShowCloseButton() {
    if (closeButton != nullptr) {
        closeButton->SetActive(true);
    }
}

void CustomAdDebugDisplay::HideCloseButton() {
    if (closeButton != nullptr) {
        closeButton->SetActive(false);
    }
}

bool CustomAdDebugDisplay::CloseButtonShown() const {
    return closeButton != nullptr && closeButton->ActiveSelf();
}

void CustomAdDebugDisplay::SetPositionAndSize(base::Vec2 p, base::Vec2 displaySize) {
    anchoredPosition = p;
    size = displaySize;
    const base::Vec2 canvas = GetNode().GetScene().DesignSize();
    // p.y counts up from the bottom while Place counts down from the top, hence the flip: on a
    // canvas 1280 high, p.y = 300 is passed as 980. anchoredPosition keeps the unflipped value.
    Place(GetNode(), {p.x, canvas.y - p.y}, displaySize);
}

void MidasPaymentDebugDisplay::Bind(engine::Binder& b) {
    b.Required(btnPay, "btnPay");
    // The template's name for this button is btnPayCancel, which differs from the field's name.
    b.Required(btnCancel, "btnPayCancel");
    if (btnPay != nullptr && btnCancel != nullptr) {
        mPay = btnPay->onClick.Connect([this] { CompletePayment(); });
        mCancel = btnCancel->onClick.Connect([this] { CancelPayment(); });
    }
}

void MidasPaymentDebugDisplay::Show(Action<> success, Action<> fail) {
    onSuccess = std::move(success);
    onFail = std::move(fail);
    GetNode().SetActive(true);
}

void MidasPaymentDebugDisplay::CompletePayment() {
    GetNode().SetActive(false);
    // The callback is copied, not moved out as in the ad displays, so both callbacks stay stored
    // until the next Show. The copy lets the callback call Show and replace the fields while it
    // runs.
    const Action<> success = onSuccess;
    success();
}

void MidasPaymentDebugDisplay::CancelPayment() {
    GetNode().SetActive(false);
    const Action<> fail = onFail;
    fail();
}

// The canvas.

DebugCanvas* DebugCanvas::Instance() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return nullptr;
    }
    auto canvas = runtime->State<CanvasState>().instance.lock();
    // A canvas that reports Deaf() counts as absent, so callers get null and OnBound may register
    // a successor. The raw pointer does not extend the canvas's life.
    return canvas && !canvas->Deaf() ? canvas.get() : nullptr;
}

DebugCanvas* DebugCanvas::Build(engine::Scene& scene) {
    engine::Node* root = scene.Instantiate(kTemplate);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& canvas = root->AddComponent<DebugCanvas>();
    // A root whose required parts were not all bound is destroyed at once, so no half-working
    // canvas stays in the scene.
    if (!canvas.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &canvas;
}

void DebugCanvas::Bind(engine::Binder& b) {
    b.Required(bannerAdLayer, "bannerAdLayer");
    b.Required(customAdLayer, "customAdLayer");
    b.Required(interstitialAdLayer, "interstitialAdLayer");
    b.Required(rewardedVideoAdLayer, "rewardedVideoAdLayer");
    b.Required(midasPaymentDebugDisplay, "midasPaymentDebugDisplay");
}

void DebugCanvas::OnBound() {
    // Registers only while no usable canvas is registered; a further canvas still works for
    // whoever built it but is not returned by Instance.
    if (Runtime* runtime = Runtime::Current(); runtime != nullptr && Instance() == nullptr) {
        runtime->State<CanvasState>().instance = WeakAs<DebugCanvas>();
    }
    midasPaymentDebugDisplay->GetNode().SetActive(false);
    GetNode().SetAsLastSibling();
}

// Whatever the game raises later (its loading view, its block mask), the canvas stays on top.
void DebugCanvas::OnFrame(double /*dt*/) {
    engine::Node& node = GetNode();
    // Reorders only when something lies above the canvas. With five siblings, index 4 gives 4 + 1
    // == 5 and nothing happens, while index 3 triggers the move.
    if (node.Parent() != nullptr &&
        node.SiblingIndex() + 1 != static_cast<int>(node.Parent()->ChildCount())) {
        node.SetAsLastSibling();
    }
}

// Shared path for the ad displays: instantiate under the layer, fill in the texts, add the
// component and check its binding. On failure the node is destroyed and null returned, so the
// callers test the result before using it.
template <class T>
T* DebugCanvas::CreateDisplay(std::string_view templateName, engine::Node* layer) {
    engine::Node* node = GetScene().Instantiate(templateName, layer);
    if (node == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*node);
    auto& display = node->AddComponent<T>();
    if (!display.Bound()) {
        node->Destroy();
        return nullptr;
    }
    return &display;
}

RewardedVideoAdDebugDisplay* DebugCanvas::CreateRewardedVideoAd() {
    auto* display = CreateDisplay<RewardedVideoAdDebugDisplay>(
        RewardedVideoAdDebugDisplay::kTemplate, rewardedVideoAdLayer);
    // Starts hidden; the display's own Show activates it once there is a callback to store.
    if (display != nullptr) {
        display->GetNode().SetActive(false);
    }
    return display;
}

InterstitialAdDebugDisplay* DebugCanvas::CreateInterstitialAd() {
    auto* display = CreateDisplay<InterstitialAdDebugDisplay>(InterstitialAdDebugDisplay::kTemplate,
                                                              interstitialAdLayer);
    if (display != nullptr) {
        display->GetNode().SetActive(false);
    }
    return display;
}

BannerAdDebugDisplay* DebugCanvas::CreateBannerAd(IAA::BannerAdSize bannerAdSize) {
    auto* display =
        CreateDisplay<BannerAdDebugDisplay>(BannerAdDebugDisplay::kTemplate, bannerAdLayer);
    if (display == nullptr) {
        return nullptr;
    }
    const std::int32_t screenWidth = IAA::IAA::ScreenWidth();
    // The large banner spans the nominal width at height 130. The small one is 300 x 100 and
    // centred: on a 360-wide screen its left edge is (360 - 300) / 2 = 30. Unlike the other ad
    // displays, a banner is not hidden here.
    if (bannerAdSize == IAA::BannerAdSize::MaxSizeBanner) {
        display->SetStyle(0, 0, screenWidth, 130);
    } else {
        display->SetStyle((screenWidth - 300) / 2, 0, 300, 100);
    }
    return display;
}

CustomAdDebugDisplay* DebugCanvas::CreateCustomAd(const std::string& label, base::Vec2 sp,
                                                  base::Vec2 size) {
    auto* display =
        CreateDisplay<CustomAdDebugDisplay>(CustomAdDebugDisplay::kTemplate, customAdLayer);
    if (display == nullptr) {
        return nullptr;
    }
    const float w = CanvasSize().x;
    // The position arrives in window pixels and the size in nominal units, so each needs its own
    // scale. At 1.5 pixels per unit, (150, 600) becomes (100, 400); with a 720-wide canvas and a
    // 360-wide nominal screen, a 68 x 106 ad becomes 136 x 212.
    const float positionScale = 1.0f / PixelsPerUnit();
    const float sizeScale = w / static_cast<float>(IAA::IAA::ScreenWidth());
    display->SetPositionAndSize(sp * positionScale, size * sizeScale);
    const CustomAdIdConfig* config = FindCustomAd(label);
    // An unknown label is not an error: the display is still created, just without a close button.
    if (config != nullptr && config->type == CustomAdType::Matrix) {
        display->ShowCloseButton();
    } else {
        display->HideCloseButton();
    }
    display->GetNode().SetActive(false);
    // try_emplace keeps the first display registered under a label; a later one with the same
    // label is returned to the caller but not entered in the map.
    customAdMap.try_emplace(label, display);
    return display;
}

void DebugCanvas::ShowMidasPayment(Action<> onSuccess, Action<> onFail) {
    midasPaymentDebugDisplay->Show(std::move(onSuccess), std::move(onFail));
}

void DebugCanvas::ShowShare(const Action<>& onSuccess, const Action<>& /*onFail*/) {
    // Sharing has no display to answer it, so it succeeds immediately, before this call returns.
    onSuccess();
}

base::Vec2 DebugCanvas::CanvasSize() const {
    return GetScene().DesignSize();
}

float DebugCanvas::PixelsPerUnit() const {
    const engine::Scene& scene = GetScene();
    // Measures one canvas unit in the window; taking the difference of two points cancels the
    // canvas's offset. A result that is not positive falls back to 1, which keeps CreateCustomAd's
    // division valid.
    const float pixels = (scene.SceneToWindow({1, 0}) - scene.SceneToWindow({0, 0})).x;
    return pixels > 0 ? pixels : 1.0f;
}

// The placeholder.

void CustomAdPlaceholder::OnCreate() {
    if (engine::Node* image = GetNode().Find("image")) {
        image->SetActive(false);
    }
}

const CustomAdIdConfig* CustomAdPlaceholder::GetConfig() const {
    RemoteConfig* config = RemoteConfig::Instance();
    // Both ends are checked, since the index is set from outside: with three entries, 0 to 2 are
    // accepted, and -1 or 3 yields null.
    if (config == nullptr || !config->adIdConfig || configIdx < 0 ||
        configIdx >= static_cast<std::int32_t>(config->adIdConfig->customAdIds.size())) {
        return nullptr;
    }
    return &config->adIdConfig->customAdIds[static_cast<std::size_t>(configIdx)];
}

namespace {

// Scene coordinates (design canvas, y up) to screen pixels from the canvas's bottom left.
base::Vec2 ScenePointToScreen(const engine::Scene& scene, base::Vec2 point) {
    const float pixels = (scene.SceneToWindow({1, 0}) - scene.SceneToWindow({0, 0})).x;
    // The horizontal scale is applied to both axes and the window offset is left out, so the
    // result counts from the canvas's corner. CreateCustomAd divides by the same factor to get
    // back to canvas units.
    return point * (pixels > 0 ? pixels : 1.0f);
}

}  // namespace

bool CustomAdPlaceholder::GetTopLeftCorner(base::Vec2& topLeft) const {
    const engine::Node& node = GetNode();
    const std::optional<ContainingCanvas> canvas = Utils::GetContainingCanvas(node);
    if (!canvas || canvas->mode == ContainingCanvas::Mode::WorldSpace) {
        return false;
    }
    const engine::Rect rect = node.LocalRect();
    // With y up, the top edge is yMax. The corner is converted from the node's local space to the
    // scene and then to pixels; on a false return topLeft is left untouched.
    topLeft = ScenePointToScreen(node.GetScene(), node.LocalToScene({rect.xMin, rect.yMax()}));
    return true;
}

void CustomAdPlaceholder::Show() {
    const CustomAdIdConfig* config = GetConfig();
    base::Vec2 corner;
    // Does nothing without a valid configuration entry or a fixed screen place, for example inside
    // a camera's world layer.
    if (config != nullptr && GetTopLeftCorner(corner)) {
        IAA::IAA::ShowCustomAd(config->label, corner);
    }
}

void CustomAdPlaceholder::Hide() {
    if (const CustomAdIdConfig* config = GetConfig()) {
        IAA::IAA::HideCustomAd(config->label);
    }
}

void CustomAdPlaceholder::Test() {
    base::Vec2 corner;
    static_cast<void>(GetTopLeftCorner(corner));
}

std::optional<ContainingCanvas> Utils::GetContainingCanvas(const engine::Node& node) {
    engine::Scene& scene = node.GetScene();
    std::vector<engine::Camera*> cameras;
    scene.Root().GetComponentsInChildren(cameras);
    // Climbs from the node itself towards the root and stops at the first match. Cameras are
    // compared before the root at each level, so a node inside a world layer is not mistaken for
    // one on the screen canvas, although the root lies above both.
    for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        for (engine::Camera* camera : cameras) {
            if (camera->World() == at) {
                return ContainingCanvas{camera->World(), camera,
                                        ContainingCanvas::Mode::WorldSpace};
            }
        }
        if (at == &scene.Root()) {
            return ContainingCanvas{&scene.Root(), nullptr, ContainingCanvas::Mode::ScreenOverlay};
        }
    }
    // The climb ended without meeting the scene's root, so the node is detached from the tree.
    return std::nullopt;
}

bool Utils::GetScreenPos(const engine::Node& node, base::Vec2& p) {
    const std::optional<ContainingCanvas> canvas = GetContainingCanvas(node);
    if (!canvas || canvas->mode == ContainingCanvas::Mode::WorldSpace) {
        return false;
    }
    p = ScenePointToScreen(node.GetScene(), node.WorldPosition());
    return true;
}

base::Vec2 Utils::GetCustomAdSize(const CustomAdIdConfig& config) {
    switch (config.type) {
        case CustomAdType::Single:
            return {68, 106};
        case CustomAdType::Multiple:
            // The added constant is a fixed part of the height, independent of the rows: 3 columns
            // and 2 rows give 3 * 72 = 216 by 2 * 82 + 28 = 192. A matrix ignores its columns and
            // takes the full nominal width; 2 rows give 2 * 84 + 69 = 237.
            return {static_cast<float>(config.columns * 72),
                    static_cast<float>(config.rows * 82 + 28)};
        case CustomAdType::Matrix:
            return {static_cast<float>(IAA::IAA::ScreenWidth()),
                    static_cast<float>(config.rows * 84 + 69)};
    }
    // Reached only if the type holds a value outside the handled cases; the ad then has no area.
    return {0, 0};
}

}  // namespace Veltra::DebugCanvas
