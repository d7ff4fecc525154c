/*
 * Sets up a complete SDK test bench for the harness tests and plays it with taps. The constructor
 * starts the local server, maps it into the scene's HTTP hosts, creates the phone services and
 * then, if asked, builds the bench. Waiting goes through PumpUntil, which alternates frames with
 * Qt events.
 */
#include "harness/bench_world.h"

#include "apps/moxian/phone_services.h"
#include "engine/http/http_client.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "harness/bench_support.h"
#include "harness/harness_scene.h"
#include "harness/iaa_test.h"
#include "harness/test_frame.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "standins/publisher_standin.h"
#include "support/qt_pump.h"

namespace harnesstest {

namespace {
// BuildBench waits for exactly this many panels; when a panel is added or removed, the number has
// to follow, or the wait runs into its limit.
constexpr std::size_t kPanels = 14;
}

BenchWorld::BenchWorld(bool build) {
    mLocal = std::make_unique<harness::LocalTestServer>();
    mLocal->Start();
    mLocal->MapInto(Scene().Http().Hosts());
    mServices = moxian::MakePhoneServices(Scene(), mDriver.DataDir());
    Veltra::Demo::SetCurrentPlayer(Veltra::Demo::PlayerPlatform::Android);
    // The count is not part of this object, so it is reset here to keep an earlier world in the
    // same process from influencing this one.
    Veltra::Demo::IaaTest::ResetShowRewardedVideoAdTimes();
    if (build) {
        BuildBench();
    }
}

BenchWorld::~BenchWorld() {
    // The services go before the server, and both before the driver, which is declared first and
    // so destroyed last.
    mServices.reset();
    mLocal.reset();
}

bool BenchWorld::PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
                           double dt) {
    return testsupport::PumpUntil(
        [&] {
            // Checked before stepping as well, so a condition that already holds costs no frame.
            if (done()) {
                return true;
            }
            mDriver.Step(dt);
            return done();
        },
        limit);
}

bool BenchWorld::BuildBench(const std::function<void()>& setup) {
    Veltra::Demo::HarnessOptions options;
    options.localServerUrl = harness::LocalTestServer::BaseUrl();
    mManager = Veltra::Demo::BuildHarnessScene(Scene(), options);
    if (mManager == nullptr) {
        return false;
    }
    if (setup) {
        setup();
    }
    return PumpUntil([&] {
        return Veltra::Vlt::IsInitialized() && mManager->InitEnded() &&
               mManager->Tests().size() == kPanels;
    });
}

std::string BenchWorld::ReadIn(const std::string& parent, const std::string& child) const {
    engine::Node* outer = mDriver.Find(parent);
    engine::Node* inner = outer != nullptr ? outer->FindRecursive(child) : nullptr;
    auto* label = inner != nullptr ? inner->GetComponent<engine::Label>() : nullptr;
    // An empty result means either a missing node or label, or a label that shows nothing.
    return label != nullptr ? label->ShownText() : std::string();
}

bool BenchWorld::OpenPanel(const std::string& title) {
    // The menu button is a toggle, so it is tapped only while the menu is closed; a tap on an open
    // menu would close it.
    if (!mManager->Menu().ActiveSelf() && !mDriver.Tap("btnMenu")) {
        return false;
    }
    mDriver.Step();
    if (!mDriver.Tap("menu-" + title)) {
        return false;
    }
    mDriver.Step();
    return mManager->CurrentTest() != nullptr && mManager->CurrentTest()->Name() == title;
}

}  // namespace harnesstest
