#include "sdk/debug/sdk_screens.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/http/http_client.h"
#include "engine/http/http_transport.h"
#include "engine/resources/assets.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "sdk/config/ad_id_config.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/debug/debugging_ui.h"
#include "sdk/iaa/debug_canvas.h"
#include "sdk/iaa/iaa.h"
#include "sdk/panels/cdk_exchange.h"
#include "sdk/panels/feedback.h"
#include "sdk/panels/game_notice_canvas.h"
#include "sdk/panels/redeem.h"
#include "sdk/ui/sdk_texts.h"
#include "sdk/widgets/mini_game_safe_area.h"
#include "sdk/widgets/sidebar_guide.h"
#include "sdk/widgets/spinner.h"

namespace Veltra {

namespace {

// What a player types into the feedback form, in the script of the shot.
const char* TypedComplaint() {
    return Texts::CurrentScript() == Texts::Script::Traditional
               ? "儲值後靈石沒有到帳，請幫忙查一下"
               : "充值后灵石没有到账，请帮忙查一下";
}

// The pictures' own server: the notice service's answer and its sample pictures, from the
// program's assets, answered at once.
class SampleNoticeTransport final : public engine::HttpTransport {
public:
    void Start(engine::HttpRequestId, engine::HttpRequest request, Completion done) override {
        engine::HttpResponse reply;
        const std::string images =
            "https://" + std::string(ServiceHosts::kService) + "/game/notice/images/";
        if (request.url.find(GameNoticeCanvas::kPath) != std::string::npos) {
            reply.status = 200;
            const auto list = [&images](const char* suffix) {
                std::string text;
                for (const char* name : {"notice_update", "notice_event", "notice_service"}) {
                    text += (text.empty() ? "\"" : ",\"") + images + name + suffix + ".png\"";
                }
                return "[" + text + "]";
            };
            reply.body = R"({"errCode":0,"errMsg":"","data":{"images":)" + list("") +
                         R"(,"localizedImages":{"zh-Hant":)" + list("_hant") +
                         R"(},"createdAt":"2026-12-28T08:00:00Z"}})";
        } else if (const auto at = request.url.find("/game/notice/images/");
                   at != std::string::npos) {
            const std::string name = request.url.substr(at + 20);
            if (auto bytes = engine::ReadAsset("standins/notice/" + name)) {
                reply.status = 200;
                reply.body = std::move(*bytes);
            } else {
                reply.status = 404;
            }
        } else {
            reply.status = 404;
        }
        done(std::move(reply));
    }
    void Abort(engine::HttpRequestId) override {}
};

// The SDK's runtime for one picture, living as long as its scene.
class ShotSdk final : public engine::Component {
public:
    void Make(engine::Scene& scene, bool editor) {
        mClient = std::make_unique<engine::HttpClient>(std::make_unique<SampleNoticeTransport>());
        Environment env;
        env.scene = &scene;
        env.http = mClient.get();
        env.editor = editor;
        env.appVersion = "0.1.0";
        mRuntime = std::make_unique<Runtime>(std::move(env));
    }
    ~ShotSdk() override {
        mRuntime.reset();
        mClient.reset();
    }

protected:
    void OnFrame(double) override {
        if (mClient) {
            mClient->Poll();
        }
    }

private:
    std::unique_ptr<engine::HttpClient> mClient;
    std::unique_ptr<Runtime> mRuntime;
};

bool Backdrop(engine::testing::Driver& driver, bool editor = false) {
    engine::Scene& scene = driver.GetScene();
    engine::Node* backdrop = scene.Instantiate("sdk/SdkBackdrop");
    if (backdrop == nullptr) {
        return false;
    }
    Texts::ApplyUnder(*backdrop);
    backdrop->AddComponent<ShotSdk>().Make(scene, editor);
    driver.Step();
    return true;
}

// Lets the screen run for a while; true, so that it chains with the steps of a shot.
bool Settle(engine::testing::Driver& driver, double seconds) {
    driver.Run(seconds);
    return true;
}

// A shot of one SDK screen over the backdrop: `open` builds and drives the screen, false when
// it could not.
void BackdropShot(std::string name, std::function<bool(engine::testing::Driver&)> open,
                  bool editor = false) {
    engine::testing::RegisterScreen(
        std::move(name), [open = std::move(open), editor](engine::testing::Driver& driver) {
            return Backdrop(driver, editor) && open(driver);
        });
}

bool OpenFeedback(engine::testing::Driver& driver) {
    Feedback::Feedback* panel = Feedback::Feedback::Build(driver.GetScene());
    if (panel == nullptr) {
        return false;
    }
    panel->Init();
    return Settle(driver, 0.2);
}

}  // namespace

void RegisterSdkScreens() {
    engine::testing::RegisterScreen("sdk_debug_panel", [](engine::testing::Driver& driver) {
        engine::Scene& scene = driver.GetScene();
        if (scene.Instantiate("sdk/SdkBackdrop") == nullptr) {
            return false;
        }
        DebuggingUI* panel = DebuggingUI::Build(scene);
        if (panel == nullptr) {
            return false;
        }
        panel->ToggleShowHide();
        driver.Run(0.5);
        return true;
    });
    BackdropShot("sdk_notice", [](engine::testing::Driver& driver) {
        GameNoticeCanvas* board = GameNoticeCanvas::Build(driver.GetScene());
        for (int frame = 0; board != nullptr && frame < 120 && !board->Ready(); ++frame) {
            driver.Step();
        }
        driver.Run(0.2);
        return board != nullptr && board->Ready();
    });
    BackdropShot("sdk_redeem", [](engine::testing::Driver& driver) {
        return Redeem::RedeemCanvas::Build(driver.GetScene()) != nullptr && Settle(driver, 0.2) &&
               driver.Tap("RedeemInputField") && driver.Type("XIANYUAN2027") && Settle(driver, 0.1);
    });
    BackdropShot("sdk_cdk_exchange", [](engine::testing::Driver& driver) {
        return CDKExchange::Build(driver.GetScene()) != nullptr && Settle(driver, 0.2) &&
               driver.Tap("CDKInputField") && driver.Type("WRONG1") && driver.Tap("btnConfirm") &&
               Settle(driver, 0.2);
    });
    BackdropShot("sdk_feedback_types",
                 [](engine::testing::Driver& driver) { return OpenFeedback(driver); });
    BackdropShot("sdk_feedback_form", [](engine::testing::Driver& driver) {
        return OpenFeedback(driver) && driver.Tap("FeedbackType1") &&
               driver.Tap("DetailInputField") && driver.Type(TypedComplaint()) &&
               Settle(driver, 0.2);
    });
    // In the editor, where the guide shows itself.
    BackdropShot(
        "sdk_sidebar_guide",
        [](engine::testing::Driver& driver) {
            SidebarGuide* guide = SidebarGuide::Build(driver.GetScene());
            if (guide == nullptr) {
                return false;
            }
            guide->gameIcon = "qrc:/art/sdk/redeem_seal.svg";
            guide->gotoSidebar = true;
            driver.Run(0.2);
            guide->UpdateUI();
            return Settle(driver, 0.1);
        },
        true);
    BackdropShot("sdk_widgets", [](engine::testing::Driver& driver) {
        engine::Node* page = driver.GetScene().Instantiate("sdk/SdkWidgets");
        engine::Node* panel = page != nullptr ? page->FindRecursive("safePanel") : nullptr;
        engine::Node* spinner = page != nullptr ? page->FindRecursive("spinner") : nullptr;
        if (panel == nullptr || spinner == nullptr) {
            return false;
        }
        Texts::ApplyUnder(*page);
        spinner->AddComponent<Spinner>();
        panel->AddComponent<Feedback::MiniGameSafeArea>();
        return Settle(driver, 0.3);
    });
    // The simulated advertisements over the backdrop: a small banner at the bottom with custom
    // ads of each type above it, then a rewarded video over everything.
    engine::testing::RegisterScreen("sdk_debug_canvas", [](engine::testing::Driver& driver) {
        engine::Scene& scene = driver.GetScene();
        if (scene.Instantiate("sdk/SdkBackdrop") == nullptr) {
            return false;
        }
        DebugCanvas::DebugCanvas* canvas = DebugCanvas::DebugCanvas::Build(scene);
        if (canvas == nullptr) {
            return false;
        }
        auto* banner = canvas->CreateBannerAd(IAA::BannerAdSize::MinSizeBanner);
        if (banner == nullptr) {
            return false;
        }
        banner->SetTop(IAA::IAA::ScreenHeight() - banner->height);
        const float pixels = canvas->PixelsPerUnit();
        const float bottom = canvas->CanvasSize().y;
        CustomAdIdConfig single{.label = "single", .type = CustomAdType::Single};
        CustomAdIdConfig row{.label = "row", .type = CustomAdType::Multiple, .columns = 4};
        CustomAdIdConfig matrix{.label = "matrix", .type = CustomAdType::Matrix, .rows = 2};
        auto* a = canvas->CreateCustomAd("single", base::Vec2{40, bottom - 800} * pixels,
                                         DebugCanvas::Utils::GetCustomAdSize(single));
        auto* b = canvas->CreateCustomAd("row", base::Vec2{180, bottom - 800} * pixels,
                                         DebugCanvas::Utils::GetCustomAdSize(row));
        auto* c = canvas->CreateCustomAd("matrix", base::Vec2{0, bottom - 300} * pixels,
                                         DebugCanvas::Utils::GetCustomAdSize(matrix));
        if (a == nullptr || b == nullptr || c == nullptr) {
            return false;
        }
        c->ShowCloseButton();
        for (auto* display : {a, b, c}) {
            display->GetNode().SetActive(true);
        }
        driver.Run(0.3);
        return true;
    });
    engine::testing::RegisterScreen("sdk_debug_rewarded", [](engine::testing::Driver& driver) {
        engine::Scene& scene = driver.GetScene();
        if (scene.Instantiate("sdk/SdkBackdrop") == nullptr) {
            return false;
        }
        DebugCanvas::DebugCanvas* canvas = DebugCanvas::DebugCanvas::Build(scene);
        auto* display = canvas != nullptr ? canvas->CreateRewardedVideoAd() : nullptr;
        if (display == nullptr) {
            return false;
        }
        display->Show(nullptr);
        driver.Run(0.3);
        return true;
    });
}

}  // namespace Veltra
