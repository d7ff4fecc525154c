/*
 * Fills four test panels with buttons that call the SDK's analytics, advertising and purchase
 * tracking. Each CreateTest asks the running TestManager for a panel under its own title and gives
 * up when there is no manager or no panel. Rows are then added in display order, and a row that
 * could not be made is skipped without stopping the rest. Callbacks that touch the analytics
 * component hold it weakly, since they are stored outside it.
 */
#include "harness/tracking_tests.h"

#include <memory>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "sdk/analytics/analytics.h"
#include "sdk/core/vlt.h"
#include "sdk/iaa/tracking.h"
#include "sdk/iap/iap_types.h"
#include "sdk/iap/tracking.h"

namespace Veltra::Demo {

namespace {

constexpr float kSpacer = 50;
constexpr int kBurst = 20;

std::string Preference(engine::Scene& scene, std::string_view key) {
    // A key that was never stored reads as an empty string, so its row appears with no content.
    return scene.Preferences().GetString(std::string(key), "");
}

template <class T>
bool Alive(const std::weak_ptr<T>& weak) {
    // Covers both a component that is gone and one that still exists but reports itself Deaf.
    auto self = weak.lock();
    return self && !self->Deaf();
}

}  // namespace

// Analytics

std::string AnalyticsTest::SplitQuery(const std::string& url) {
    // Breaks after each separator and keeps it at the end of its line: "h?a=1&b=2" becomes "h?",
    // "a=1&" and "b=2" on three lines.
    std::string out;
    for (const char c : url) {
        out += c;
        if (c == '?' || c == '&') {
            out += '\n';
        }
    }
    return out;
}

void AnalyticsTest::SetLogLevel(std::int32_t level) {
    logLevel = level;
    // The row exists only once CreateTest has made it, so a level set earlier is just stored and
    // appears when the panel is built.
    if (logLevelInfo != nullptr) {
        logLevelInfo->SetContent(std::to_string(logLevel));
    }
}

void AnalyticsTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    Panel* panel = manager != nullptr ? manager->CreateTest("Analytics Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    // The buttons belong to the panel, not to this component, so their callbacks must not rely on
    // this being alive.
    std::weak_ptr<AnalyticsTest> weak = WeakAs<AnalyticsTest>();
    logLevelInfo = panel->AddInfoRow("Log Level", std::to_string(logLevel));
    if (ControlRow* row = panel->AddControlRow("Set Log Level")) {
        for (std::int32_t level = 0; level < 3; ++level) {
            // level is captured by value; a reference would outlive the loop variable. The buttons
            // are Level 0, Level 1 and Level 2.
            row->AddButton("Level " + std::to_string(level), [weak, level] {
                if (Alive(weak)) {
                    weak.lock()->SetLogLevel(level);
                }
            });
        }
    }
    for (const std::string_view name : LogEvents) {
        if (ControlRow* row = panel->AddControlRow(std::string(name))) {
            // The name is copied into the callback as a string, so the click does not depend on
            // the view it came from.
            row->AddButton("Log Event",
                           [event = std::string(name)] { Analytics::LogEvent(event, 0); });
        }
    }
    if (ControlRow* row = panel->AddControlRow("Add 20 Events")) {
        row->AddButton("Test", [] {
            // All 20 events are logged within one click, with no wait between them.
            for (int i = 0; i < kBurst; ++i) {
                Analytics::LogEvent("TestEvent", 0);
            }
        });
    }
    panel->AddSpacer(kSpacer);
    baseUrl = panel->AddInfoRow("BaseUrl", Analytics::BaseUrl(), Panel::Content::TopLeft);
    Analytics::onBaseUrlChange().Add(Action<>([weak] {
        // A change that arrives after the component is gone does nothing. The new address is read
        // again from Analytics, since the event carries no value.
        if (auto self = weak.lock(); self && !self->Deaf() && self->baseUrl != nullptr) {
            self->baseUrl->SetContent(SplitQuery(Analytics::BaseUrl()));
        }
    }));
    // Comes after the handler is added, so a change of address from here on reaches the row.
    Analytics::EnableDebugging();
}

// Named game events

void GravityEngineTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    panel = manager != nullptr ? manager->CreateTest("GravityEngine Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    // Used only while CreateTest runs, so capturing this is fine here; the actions handed to the
    // rows capture nothing.
    auto add = [this](const char* title, Action<> run) {
        if (ControlRow* row = panel->AddControlRow(title)) {
            row->AddButton("Test", std::move(run));
        }
    };
    add("Track RV Show", [] {});
    add("Track Order", [] {});
    add("Track EnterGame", [] { Analytics::LogGameStart(); });
    add("Track PlayGuide", [] {
        const char* steps[] = {"步骤1", "步骤2", "步骤3", "步骤4", "步骤5"};
        for (std::int32_t i = 0; i < 5; ++i) {
            // Step numbers count from 1 while the array counts from 0, so the first call pairs
            // "步骤1" with 1 and the last pairs "步骤5" with 5.
            Analytics::LogUserGuide(steps[i], i + 1);
        }
    });
    add("Track Utilities", [] {
        const std::pair<const char*, const char*> calls[] = {
            {"侧边栏", "进入"}, {"侧边栏", "领取"}, {"加桌", "点击"},
            {"加桌", "成功"},   {"加桌", "领取"},   {"加桌", "进入"},
        };
        // One click sends the six pairs in table order, two for the first feature and four for the
        // second.
        for (const auto& [utilities, type] : calls) {
            Analytics::LogUtilities(utilities, type);
        }
    });
}

// Advertising tracking

void IaaTrackingTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    panel = manager != nullptr ? manager->CreateTest("IAA Tracking Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    if (ControlRow* row = panel->AddControlRow("Track Active")) {
        row->AddButton("Test", [] { IAA::Tracking::TrackActive(); });
    }
    if (ControlRow* row = panel->AddControlRow("TrackKeyBehaviour")) {
        row->AddButton("Test", [] { IAA::Tracking::TrackKeyBehaviour(); });
    }
    // These three values are read once, while the panel is built; a later change in the
    // preferences does not update the rows.
    panel->AddInfoRow("TraceId", Preference(GetScene(), "IAA.Tracking.TraceId"));
    panel->AddInfoRow("Aid", Preference(GetScene(), "IAA.Tracking.Aid"));
    panel->AddInfoRow("Channel", Preference(GetScene(), "IAA.Tracking.Channel"));
}

// Purchase tracking

void IapTrackingTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    panel = manager != nullptr ? manager->CreateTest("IAP Tracking Test", false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    if (ControlRow* row = panel->AddControlRow("Track Activation")) {
        row->AddButton("Test", [] { IAP::Tracking::TrackActivation(); });
    }
    if (ControlRow* row = panel->AddControlRow("Track Register")) {
        row->AddButton("Test", [] { IAP::Tracking::TrackRegister(); });
    }
    if (ControlRow* row = panel->AddControlRow("Track Order")) {
        row->AddButton("Test", [] {
            // Built anew on each click, so the app and open ids are the ones Vlt gives at that
            // moment, not those from when the panel was made.
            IAP::Order order;
            order.appId = Vlt::AppId();
            order.openId = Vlt::OpenId();
            order.productId = "dummy-product-id";
            order.amount = 100;
            order.status = "Completed";
            order.diamondPay = false;
            // The zero date: the first instant of year 1.
            order.createdAt = "0001-01-01T00:00:00";
            IAP::Tracking::TrackOrder(std::move(order));
        });
    }
    panel->AddInfoRow("TraceId", Preference(GetScene(), "IAA.Tracking.TraceId"));
}

}  // namespace Veltra::Demo
