#include "game/platform/minor/canvas_anti.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/item_layout.h"
#include "game/platform/minor/anti_controller.h"
#include "game/platform/minor/anti_descript.h"
#include "game/platform/minor/anti_view_support.h"
#include "game/platform/minor/antiaddiction.h"
#include "game/platform/minor/antiaddiction_failed.h"
#include "game/platform/minor/user_protocol.h"
#include "game/platform/minor/wait_loading.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "sdk/widgets/spinner.h"

namespace Tolvo::Anti {

CanvasAnti* CanvasAnti::Build(engine::Scene& scene, engine::Node* parent) {
    engine::Node* root = scene.Instantiate("minor/CanvasAnti", parent);
    if (!root) {
        base::LogError("[Anti] the gate's template is missing");
        return nullptr;
    }
    root->SetName("CanvasAnti");
    LocalizationSystem::TextLocalizationAdapter::AttachAll(*root);
    // Above every panel and the overlay.
    engine::SetStackingOrder(*root, 10000);
    root->AddComponent<MyCanvasMono>();
    auto& canvas = root->AddComponent<CanvasAnti>();
    canvas.antiPortrait = Child(*root, "antiPortrait");
    canvas.antiLandscape = Child(*root, "antiLandscape");
    canvas.antiTip = Child(*root, "antiTip");
    for (const auto& arrangement : {canvas.antiPortrait, canvas.antiLandscape}) {
        engine::Node* layout = Lock(arrangement);
        if (!layout) {
            continue;
        }
        // The form first: the canvas and the form start before the notice, in this order.
        if (auto* form = layout->FindRecursive("Anti")) {
            form->AddComponent<Antiaddiction>();
        }
        if (auto* notice = layout->FindRecursive("AntiDescript")) {
            notice->AddComponent<AntiDescript>();
        }
        if (auto* viewer = layout->FindRecursive("UserProtocol")) {
            viewer->AddComponent<UserProtocol>();
            if (auto* sheet = viewer->FindRecursive("Sheet")) {
                sheet->AddComponent<UserProtocolScreen>();
            }
        }
        if (auto* failed = layout->FindRecursive("FailTip")) {
            failed->AddComponent<AntiaddictionFailed>();
        }
        if (auto* spinner = layout->FindRecursive("Spinner")) {
            spinner->AddComponent<Veltra::TickingSpinner>();
        }
    }
    if (auto* wait = root->FindRecursive("WaitLoading")) {
        auto& loading = wait->AddComponent<WaitLoading>();
        loading.view = Child(*wait, "view");
        if (auto* spinner = wait->FindRecursive("Spinner")) {
            spinner->AddComponent<Veltra::TickingSpinner>();
        }
    }
    canvas.SpanWindow();
    canvas.darken = Child(*root, "antiPortrait/Darken");
    if (auto* quit = Part<UIButton>(*root, "antiTip/quitBtn")) {
        canvas.mQuit = quit->AddCallback([weak = canvas.WeakAs<CanvasAnti>()] {
            if (auto self = weak.lock()) {
                self->GetScene().NotifyQuit();
            }
        });
    }
    return &canvas;
}

void CanvasAnti::OnStart() {
    ShowAnti();
}

void CanvasAnti::UseArrangement(bool landscape) {
    SetActive(antiLandscape, landscape);
    SetActive(antiPortrait, !landscape);
    darken = Child(GetNode(), landscape ? "antiLandscape/Darken" : "antiPortrait/Darken");
}

// Drawn in a layer of the window's own above the canvas, which clips to the game's width, and the
// gate is as large as the window in the layer's units. Upright, the layer is scaled as the
// canvas is; turned, the canvas shrinks its tall design into the short side, so the layer takes
// the scale of that design laid on its side instead, and the landscape sheets keep the size the
// portrait ones have. Positions still map to the scene's coordinates, so taps and layout read the
// gate's parts as before.
void CanvasAnti::SpanWindow() {
    // The layer takes the gate's stacking order: above the canvas, as the gate is above every
    // panel.
    const std::optional<base::Vec2> layer =
        mLayer.Hold(GetNode(), engine::WindowLayer::Scaling::UprightOrTurned);
    if (!layer) {
        return;
    }
    const base::Vec2 span = *layer;
    const base::Vec2 now = GetNode().Size();
    if (now.x != span.x || now.y != span.y) {
        GetNode().SetSize(span);
        GetNode().SetLocalPosition({0, 0});
    }
}

void CanvasAnti::OnDestroy() {
    mLayer.Release();
}

void CanvasAnti::ShowAnti() {
    SpanWindow();
    // The screen's own shape: the canvas keeps its designed height whatever the window is.
    const base::Vec2 window = engine::WindowSize(GetScene());
    UseArrangement(window.x > window.y);
    SetActive(darken, true);
    AntiController::Instance().isWaitAntiaddiction = false;
}

void CanvasAnti::OnFrame(double) {
    SpanWindow();
    if (AntiController::Instance().isWaitAntiaddiction &&
        LocalNow(GetScene().Clock()).hour != AntiController::kPermittedHour) {
        SetActive(antiTip, true);
    }
}

void MyCanvasMono::OnStart() {
    GetNode().SetLocalScale(ScaleFactor());
}

}  // namespace Tolvo::Anti
