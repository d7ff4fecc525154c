/*
 * Wires tool-page buttons to SDK calls and writes the outcome to the page's result line. Work that
 * has to wait runs in routines started on the page, or in callbacks that hold the page weakly and
 * report through one shared helper. The development payment object is the exception in lifetime:
 * it is kept in the SDK runtime's state, and its view handlers are pointed at the current page on
 * each purchase.
 */
#include "harness/bench_tools.h"

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>

#include <memory>
#include <utility>

#include "base/routine.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "harness/iap_test.h"
#include "harness/test_frame.h"
#include "harness/tool_page.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"
#include "sdk/iap/brenmo_payment.h"
#include "sdk/iap/debugging_implementation.h"
#include "sdk/iap/ios_store_kit2.h"
#include "sdk/ios/ios_manager.h"
#include "sdk/widgets/wx_buttons.h"

namespace Veltra::Demo {

namespace {

constexpr const char* kProduct = "moxian.jade.60";
constexpr float kPrice = 6;
// The same price as kPrice in hundredths, 6 x 100. The editor purchase takes the first form and
// the development server the second, so change both together.
constexpr std::int32_t kPriceCents = 600;
// What the bench's native side answers for the location requests.
constexpr double kLongitude = 116.39;
constexpr double kLatitude = 39.91;
constexpr const char* kCity = "北京";
// The page the address opener opens on the local test server.
constexpr const char* kOpenedPath = "/test?hello=bench";

using WeakPage = std::weak_ptr<ToolPage>;

// Drops the text when the page is gone or deaf, so callbacks can report at any time without
// testing the page themselves.
void Say(const WeakPage& page, const std::string& text) {
    if (auto live = page.lock(); live && !live->Deaf()) {
        live->Report(text);
    }
}

// The development server's payment implementation outlives the tool's routine: its wait for the
// game server runs on the SDK's own host, so it lives with the SDK's runtime.
struct DevServerPayment {
    std::unique_ptr<IAP::BrenmoPayment::Debugging::BrenmoPaymentImplementation> impl;
};

// The page handle and the address are taken by value because a coroutine keeps its parameters
// across suspensions; a reference to the caller's temporary string would dangle. The closing line
// says only that the request ended, not that it succeeded.
base::Routine RequestTest(WeakPage page, std::string url) {
    TestManager* manager = TestManager::Instance();
    if (manager == nullptr) {
        co_return;
    }
    base::Routine request = manager->Request(url);
    co_await std::move(request);
    Say(page, "GET " + url + " done");
}

base::Routine EditorPurchase(WeakPage page) {
    // Held by this routine's frame, so the implementation lives until the awaited purchase has
    // ended.
    auto editor = std::make_shared<IAP::Impl::Debugging::Implementation>();
    editor->Init();
    base::Routine buy = editor->PurchaseProduct(
        kProduct, kPrice, "harness", false, {}, Action<std::string>([page](std::string product) {
            Say(page, "Editor purchase succeeded: " + product);
        }),
        Action<IAP::ErrCode>([page](IAP::ErrCode code) {
            Say(page, fmt::format("Editor purchase failed: {}",
                                  boost::describe::enum_to_string(code, "?")));
        }));
    co_await std::move(buy);
}

base::Routine DevServerPurchase(WeakPage page) {
    // Built on the first press and reused by later ones, since the holder belongs to the runtime
    // and not to the page.
    auto& holder = Runtime::Get().State<DevServerPayment>();
    if (!holder.impl) {
        holder.impl =
            std::make_unique<IAP::BrenmoPayment::Debugging::BrenmoPaymentImplementation>();
    }
    // Shared by both handlers and this routine: true from the moment the wait view is shown until
    // it is hidden. Each purchase makes a new flag, and both handlers are replaced along with it,
    // so they do not act on an earlier purchase's flag or page.
    auto waiting = std::make_shared<bool>(false);
    holder.impl->ShowWaitView = Action<>([page, waiting] {
        *waiting = true;
        Say(page, "Paying on the development server…");
    });
    holder.impl->HideWaitView = Action<>([page, waiting] {
        // Read before the reset, so that a hide with no show before it stays silent instead of
        // announcing the end of a wait that never began.
        const bool paid = *waiting;
        *waiting = false;
        if (paid) {
            Say(page, "The wait for the game server is over");
        }
    });
    base::Routine pay =
        holder.impl->PurchaseProductPayment(kProduct, kPriceCents, Vlt::OpenId(), "1",
                                            Vlt::OpenId(), "android", Vlt::AppId(), "develop");
    co_await std::move(pay);
    // The flag decides the message: still set means that the wait view is open and the order went
    // through to the game server stage; clear is reported as a refusal.
    Say(page, *waiting ? "Paid on the development server; waiting for the game server"
                       : "The development server refused the order (see the log)");
}

std::string StoreKitReply(const char* what, const IAP::IosStoreKit2Result& reply) {
    // Success is the exact text "1"; with anything else the reply's error text is shown instead of
    // the product.
    return fmt::format("StoreKit {}: {}", what,
                       reply.isSuccess == "1" ? "success " + reply.productId : reply.error);
}

}  // namespace

void AddBenchTools(ToolPage& page, const std::string& localServerUrl) {
    // The handlers are stored in the page's own buttons, so a strong handle there could keep the
    // page alive through itself. For the same reason of lifetime they copy the server address: the
    // reference passed in need not outlive this call.
    WeakPage weak = page.WeakAs<ToolPage>();
    page.AddButton("btnToolJson", "TestJson", [weak] {
        if (TestManager* manager = TestManager::Instance()) {
            const TestManager::JsonTest test = manager->TestJson();
            Say(weak, fmt::format("s = {}, n = {}", test.s, test.n));
        }
    });
    page.AddButton("btnToolRequest", "Request", [weak, localServerUrl] {
        if (auto live = weak.lock()) {
            live->StartRoutine(RequestTest(weak, localServerUrl + "/test?hello=bench"));
        }
    });
    page.AddButton("btnToolPicture", "Picture", [weak, localServerUrl] {
        auto live = weak.lock();
        if (!live) {
            return;
        }
        Say(weak, "Downloading the picture…");
        live->StartRoutine(Http::GetTexture2D(
            Uri(localServerUrl + "/texture.jpg"), {},
            [weak](HttpResponse<engine::ImageData> reply) {
                // Two cases end here: a reported error, and a reply without image data. The second
                // may carry no error, in which case the message ends after the colon.
                if (reply.error || !reply.data) {
                    Say(weak, "The picture did not come: " +
                                  (reply.error ? reply.error->message : std::string()));
                    return;
                }
                // The overlay is optional; without one the picture's size is still reported.
                if (ImageModal* modal = ImageModal::Instance()) {
                    modal->Show(*reply.data);
                }
                Say(weak, fmt::format("Picture {} x {}", reply.data->width, reply.data->height));
            }));
    });
    page.AddButton("btnToolStoreQuery", "StoreKit price", [weak] {
        IAP::IosStoreKit2::QueryProduct(kProduct, [weak](const IAP::IosStoreKit2Result& reply) {
            Say(weak, StoreKitReply("query", reply));
        });
    });
    page.AddButton("btnToolStoreBuy", "StoreKit buy", [weak] {
        IAP::IosStoreKit2::Purchase(kProduct, [weak](const IAP::IosStoreKit2Result& reply) {
            Say(weak, StoreKitReply("purchase", reply));
        });
    });
    page.AddButton("btnToolEditorBuy", "Editor buy", [weak] {
        if (auto live = weak.lock()) {
            live->StartRoutine(EditorPurchase(weak));
        }
    });
    page.AddButton("btnToolDevPay", "Dev server pay", [weak] {
        if (auto live = weak.lock()) {
            live->StartRoutine(DevServerPurchase(weak));
        }
    });
    // The two purchases without the overlay that the IAP panel carries but shows no row for.
    const auto withIap = [weak](void (IapTest::*purchase)(), const char* what) {
        // The IAP panel is looked up on each press, not at set-up, so it may join the scene after
        // this page. A dead page also leaves the lookup null, and then the message is dropped. The
        // label is captured as a bare pointer, so pass a literal or other text that outlives the
        // button.
        return [weak, purchase, what] {
            auto live = weak.lock();
            auto* iap = live ? live->GetScene().Root().GetComponentInChildren<IapTest>() : nullptr;
            if (iap == nullptr) {
                Say(weak, "No IAP test in this scene");
                return;
            }
            (iap->*purchase)();
            // Says only that the purchase call was made; its result does not come back through
            // this page.
            Say(weak, fmt::format("{} asked", what));
        };
    };
    page.AddButton("btnToolMiniPay", "Mini pay",
                   withIap(&IapTest::TestPurchaseStarkMiniPay, "Mini pay"));
    page.AddButton("btnToolDiamondPay", "Diamond pay",
                   withIap(&IapTest::TestPurchaseStarkDiamondPay, "Diamond pay"));
}

void AddWidgetControls(ToolPage& page, const std::string& localServerUrl) {
    WeakPage weak = page.WeakAs<ToolPage>();
    // The button is made with an empty action because its click is hooked up below, once the
    // placeholder component exists on the same node.
    if (engine::Node* subscribe = page.AddButton("btnSubscribe", "Subscribe", {})) {
        auto& placeholder = subscribe->AddComponent<WxSubscribeButton>();
        placeholder.templateIds = {"harness-daily-reminder"};
        placeholder.SetSubscribeAction(
            [weak](bool ok) { Say(weak, ok ? "Subscribed" : "Subscription refused"); });
        // The click handler needs the component but must not own it, as the node decides how long
        // it lives.
        std::weak_ptr<WxSubscribeButton> held = placeholder.WeakAs<WxSubscribeButton>();
        page.Listen(subscribe->GetOrAddComponent<engine::Button>().onClick, [weak, held] {
            if (auto live = held.lock()) {
                live->OnPointerDown();
            }
            // The host draws the subscription button; its pointer hooks do nothing here.
            Say(weak, "The host draws the subscription; nothing here");
        });
    }
    page.AddButton("btnIosReviewOnce", "Review once", [weak] {
        IOSManager::ShowReviewOnce();
        // Shows the stored flag, not a return value, so a press that asks for nothing new still
        // shows what was recorded; 0 stands for nothing stored.
        Say(weak, fmt::format("Review asked: {}",
                              Runtime::Get().Prefs().GetInt(IOSManager::KeyReviewShown, 0)));
    });
    page.AddButton("btnIosNetwork", "Network", [weak] {
        Say(weak, IOSManager::MatchNetworkState() ? "Reachable" : "Not reachable");
    });
    page.AddButton("btnIosUserId", "User id", [weak] {
        IOSManager::GetUserID([weak](const std::string& id) { Say(weak, "User id " + id); });
    });
    page.AddButton("btnIosDeviceId", "Device id",
                   [weak] { Say(weak, "Device id " + IOSManager::GetIOSDeviceId()); });
    page.AddButton("btnIosLocation", "Location", [weak] {
        // The request goes first because it registers the callback; the bench's answer follows in
        // the same press. Both sides take longitude before latitude, so keep the two constants in
        // that order.
        IOSManager::GetIosLatitudeAndLongitude(
            [weak](double longitude, double latitude) {
                Say(weak, fmt::format("Longitude {}, latitude {}", longitude, latitude));
            },
            {});
        // The bench plays the native side's answer.
        IOSManager::OnTowNumCallMethod(kLongitude, kLatitude);
    });
    page.AddButton("btnIosCity", "City", [weak] {
        IOSManager::GetIosCityName([weak](const std::string& city) { Say(weak, "City " + city); },
                                   {});
        // Sent after the request above, so that the callback is already in place to receive the
        // name.
        IOSManager::OnStringCallMethod(kCity);
    });
    // The full address is joined once at set-up and owned by the handler, so it does not depend on
    // the caller's string.
    page.AddButton("btnIosOpenUrl", "Open URL", [weak, url = localServerUrl + kOpenedPath] {
        IOSManager::OpenIOSURL(url);
        Say(weak, "Opened " + url);
    });
    page.AddButton("btnIosQuiet", "iOS only", [weak] {
        IOSManager::Init();
        IOSManager::IosDebugLog("bench");
        IOSManager::IosDebugLog(1.0);
        IOSManager::ShowToast("bench");
        IOSManager::ShowReview();
        IOSManager::ShowIosNetworkSetting();
        IOSManager::ShowIosFeedback();
        IOSManager::AudioSessionActive(true);
        IOSManager::PreloadIOSAd();
        IOSManager::JumpToIosRating();
        // Written after the last call, so the line appearing also shows that each call above
        // returned.
        Say(weak, "These act only in an iOS player");
    });
}

}  // namespace Veltra::Demo
