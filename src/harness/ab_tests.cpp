/*
 * Fills two bench panels in different ways. The first waits for the SDK to initialise, then a
 * coroutine asks for one key's group at a time and adds a row per answer. The second adds fixed
 * rows whose buttons call the client when pressed. Neither adds rows when the test manager or its
 * panel is missing.
 */
#include "harness/ab_tests.h"

#include <charconv>
#include <memory>
#include <string>
#include <vector>

#include "base/log.h"
#include "sdk/abtest/experiment_client.h"
#include "sdk/config/ab_test_config.h"
#include "sdk/core/vlt.h"

namespace Veltra::Demo {

void ABTest::Start() {
    std::weak_ptr<ABTest> weak = WeakAs<ABTest>();
    // Initialisation may finish after this object has gone, so the callback holds it weakly and
    // tests it before building the panel.
    Vlt::OnInitialize([weak] {
        if (auto self = weak.lock(); self && !self->Deaf()) {
            self->CreateTest();
        }
    });
}

void ABTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    Panel* panel = manager != nullptr ? manager->CreateTest("ABTest", false) : nullptr;
    if (panel != nullptr) {
        // Kept as a member so that the task object outlives this call while later rows are still
        // awaited.
        mRows = FillRows(panel);
    }
}

base::Task<> ABTest::FillRows(Panel* panel) {
    ABTestConfig* config = ABTestConfig::Instance();
    if (config == nullptr || !config->ios.enabled || config->ios.keyList.empty()) {
        co_return;
    }
    // The loop suspends between keys, so it walks its own copy; a change to the configured list
    // meanwhile cannot invalidate the iteration.
    const std::vector<std::string> keys = config->ios.keyList;
    std::weak_ptr<ABTest> weak = WeakAs<ABTest>();
    for (const std::string& key : keys) {
        base::Task<std::int32_t> asked = Vlt::GetABTest(key);
        const std::int32_t group = co_await asked;
        // Locked only after the wait and released at the end of each pass, so a pending answer
        // does not keep the object alive.
        auto self = weak.lock();
        if (!self || self->Deaf()) {
            co_return;
        }
        panel->AddInfoRow(key, std::to_string(group));
    }
}

void ExperimentClientTest::CreateTest() {
    TestManager* manager = TestManager::Instance();
    panel = manager != nullptr ? manager->CreateTest(std::string(Title), false) : nullptr;
    if (panel == nullptr) {
        return;
    }
    if (ControlRow* row = panel->AddControlRow("Track A Event")) {
        row->AddButton("Test", [] {
            ExperimentClient::Track("custom_event_a", {{"msg", "hello"}});
        });
    }
    if (ControlRow* row = panel->AddControlRow("Track B Event")) {
        row->AddButton("Test", [] {
            ExperimentClient::Track("custom_event_b", {{"msg", "world"}});
        });
    }
    if (ControlRow* row = panel->AddControlRow("Get Experiment Param")) {
        row->AddButton("Test", [] {
            const auto experiment = ExperimentClient::GetExperiment("1732602091");
            if (!experiment) {
                return;
            }
            const auto found = experiment->params.find("TestLayer");
            base::LogInfo("{} Got expeiment parameter: {}", Tag,
                          found != experiment->params.end() ? found->second : std::string());
        });
    }
    if (ControlRow* row = panel->AddControlRow("Get Config")) {
        row->AddButton("Test", [] {
            const auto config = ExperimentClient::GetConfig("TestConfig");
            if (!config) {
                return;
            }
            int value = 0;
            const std::string& text = config->value;
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be a number. "12" gives 12, but "12ms" stops early with 12
            // already stored, hence the reset to 0; empty or out-of-range text also logs 0.
            if (error != std::errc() || end != text.data() + text.size()) {
                value = 0;
            }
            base::LogInfo("{} Got config value: {}", Tag, value);
        });
    }
}

}  // namespace Veltra::Demo
