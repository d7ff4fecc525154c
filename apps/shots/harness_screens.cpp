#include "apps/shots/harness_screens.h"

#include <memory>
#include <string>

#include "apps/harness/local_test_server.h"
#include "apps/moxian/phone_services.h"
#include "apps/shots/support_pump.h"
#include "engine/http/http_client.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "harness/bench_support.h"
#include "harness/harness_scene.h"
#include "harness/native_sdk_test_panel.h"
#include "harness/sdk_test.h"
#include "harness/test_frame.h"
#include "sdk/core/vlt.h"

namespace shots {

namespace {

// Bench compares the panel count with this for equality, so adding or removing a panel means
// changing it too; otherwise the bench never counts as ready.
constexpr std::size_t kPanels = 14;

// The stand-ins of one picture, living as long as its scene; the SDK's runtime goes first.
class BenchServices final : public engine::Component {
public:
    // AddComponent is called without arguments, so the scene and data folder arrive through this
    // second step, which must follow at once.
    void Make(engine::Scene& scene, const std::filesystem::path& dataDir) {
        mLocal = std::make_unique<harness::LocalTestServer>();
        mLocal->Start();
        mLocal->MapInto(scene.Http().Hosts());
        mServices = moxian::MakePhoneServices(scene, dataDir);
    }
    ~BenchServices() override {
        mServices.reset();
        mLocal.reset();
    }

private:
    std::unique_ptr<harness::LocalTestServer> mLocal;
    std::shared_ptr<moxian::PhoneServices> mServices;
};

// The common start of every builder here. It returns null when the scene can't be built or doesn't
// become ready, and callers test for that before tapping anything.
Veltra::Demo::TestManager* Bench(engine::testing::Driver& driver) {
    engine::Scene& scene = driver.GetScene();
    // The services come before the bench scene, so the SDK's runtime already exists when the bench
    // is built. They are made with MakePhoneServices rather than StartPhoneServices, which keeps
    // the scripted advertisement instead of the one shown on screen.
    scene.CreateNode("BenchServices").AddComponent<BenchServices>().Make(scene, driver.DataDir());
    Veltra::Demo::SetCurrentPlayer(Veltra::Demo::PlayerPlatform::Android);
    Veltra::Demo::HarnessOptions options;
    options.localServerUrl = harness::LocalTestServer::BaseUrl();
    Veltra::Demo::TestManager* manager = Veltra::Demo::BuildHarnessScene(scene, options);
    if (manager == nullptr) {
        return nullptr;
    }
    // Ready takes three things at once: the SDK has initialised, the manager has ended its own
    // start, and all panels are listed. A picture taken earlier could show a half-filled menu.
    const bool ready = PumpFrames(driver, [&] {
        return Veltra::Vlt::IsInitialized() && manager->InitEnded() &&
               manager->Tests().size() == kPanels;
    });
    return ready ? manager : nullptr;
}

// Menu entries are found by a name built from the title: "IAP Test" taps "menu-IAP Test". The Step
// between the taps lets the opened menu have its turn before the entry is looked up, and the final
// Run gives the panel time to show.
bool OpenPanel(engine::testing::Driver& driver, const std::string& title) {
    if (!driver.Tap("btnMenu")) {
        return false;
    }
    driver.Step();
    if (!driver.Tap("menu-" + title)) {
        return false;
    }
    driver.Run(0.2);
    return true;
}

// One of the bench's own pages from the buttons under the menu's panels, then `press`, a button
// of the page, for what it shows after use.
bool OpenPage(engine::testing::Driver& driver, const char* page, const char* press) {
    if (!driver.Tap("btnMenu")) {
        return false;
    }
    driver.Step();
    // Here the name is tapped as given, without the "menu-" prefix that panel entries carry.
    if (!driver.Tap(page)) {
        return false;
    }
    driver.Run(0.2);
    if (!driver.Tap(press)) {
        return false;
    }
    driver.Run(0.3);
    return true;
}

// The lambda keeps the bare pointers and runs long after this call returns, so page and press must
// outlive the registration, as string literals do.
void RegisterPage(const char* name, const char* page, const char* press) {
    engine::testing::RegisterScreen(name, [page, press](engine::testing::Driver& d) {
        return Bench(d) != nullptr && OpenPage(d, page, press);
    });
}

void RegisterPanel(const char* name, const char* title) {
    // The title is copied into a std::string that the lambda owns. If Bench fails, && skips the
    // taps.
    engine::testing::RegisterScreen(name, [title = std::string(title)](engine::testing::Driver& d) {
        return Bench(d) != nullptr && OpenPanel(d, title);
    });
}

}  // namespace

// Call once the engine's screen list is to be filled, before it is walked. The names given here
// also become the file names, as in "harness_menu.png".
void RegisterHarnessScreens() {
    engine::testing::RegisterScreen("harness_menu", [](engine::testing::Driver& driver) {
        if (Bench(driver) == nullptr || !driver.Tap("btnMenu")) {
            return false;
        }
        driver.Run(0.2);
        return true;
    });
    // The self-test after a few checks have run.
    engine::testing::RegisterScreen("harness_native", [](engine::testing::Driver& driver) {
        if (Bench(driver) == nullptr || !OpenPanel(driver, "Native SDK Test")) {
            return false;
        }
        // The buttons are pressed one after another with a pause after each, so that the picture
        // shows their results; one that can't be tapped fails the whole screen.
        for (const char* button : {"SDK Status:Check", "User ID:Read", "Product:Query"}) {
            if (!driver.Tap(button)) {
                return false;
            }
            driver.Run(0.3);
        }
        return true;
    });
    RegisterPanel("harness_analytics", "Analytics Test");
    RegisterPanel("harness_iaa", "IAA Test");
    RegisterPanel("harness_cloud", "Cloud Storage Test");
    RegisterPanel("harness_system", "System Info");
    RegisterPanel("harness_abtest", "ABTest");
    // The tool page after the frame's JSON fill, the leaderboard placed, the widgets page after
    // the iOS bridge's location answer.
    RegisterPage("harness_tools", "btnTools", "btnToolJson");
    RegisterPage("harness_ranking", "btnRanking", "btnRankPlace");
    RegisterPage("harness_widgets", "btnWidgets", "btnIosLocation");
    engine::testing::RegisterScreen("harness_modal", [](engine::testing::Driver& driver) {
        if (Bench(driver) == nullptr || !OpenPanel(driver, "IAP Test") ||
            !driver.Tap("Purchase:Test")) {
            return false;
        }
        // The modal is awaited by its state instead of a fixed pause. Instance may be null until a
        // modal exists, hence the check before Shown.
        return PumpFrames(driver, [] {
            auto* modal = Veltra::Demo::Modal::Instance();
            return modal != nullptr && modal->Shown();
        });
    });
    engine::testing::RegisterScreen("harness_legacy", [](engine::testing::Driver& driver) {
        if (Bench(driver) == nullptr || !driver.Tap("btnLegacy")) {
            return false;
        }
        driver.Run(0.2);
        return true;
    });
    engine::testing::RegisterScreen("harness_legacy_picture", [](engine::testing::Driver& driver) {
        if (Bench(driver) == nullptr || !driver.Tap("btnLegacy")) {
            return false;
        }
        driver.Step();
        if (!driver.Tap("tab2")) {
            return false;
        }
        driver.Step();
        if (!driver.Tap("btnTextureAsync")) {
            return false;
        }
        // The picture is ready once the dialog exists and the waiting modal has been switched off.
        // A waiting modal that can't be found counts as not ready, so its absence isn't mistaken
        // for a finished download.
        return PumpFrames(driver, [&] {
            engine::Node* dialog = driver.Find("textureDialog");
            engine::Node* waiting = driver.GetScene().Root().FindRecursive("waitingModal");
            return dialog != nullptr && waiting != nullptr && !waiting->ActiveSelf();
        });
    });
}

}  // namespace shots
