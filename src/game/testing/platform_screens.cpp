/*
 * Registers the pictures of the minor-protection gate, the GM panel and the rating prompt. Gate
 * boots the game with the gate switched on and hands the driver to a setup step that taps or
 * forces the view into the wanted state; OverGame does the same for panels over a plain game, but
 * lets its step report failure. Some states are reached by real taps, others by switching nodes on
 * directly, which needs no answer from a service.
 */
#include "game/testing/platform_screens.h"

#include <functional>
#include <string>

#include "engine/prefs/preference_store.h"
#include "engine/scene/node.h"
#include "engine/testing/driver.h"
#include "engine/testing/screens.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/gm/ui_gm_panel.h"
#include "game/platform/minor/anti_controller.h"
#include "game/platform/minor/antiaddiction.h"
#include "game/platform/minor/wait_loading.h"
#include "game/platform/review/app_review_panel.h"
#include "game/testing/boot_game.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/main/ui_game.h"

namespace Tolvo {

namespace {

// Does nothing when no node has that name, and the caller is not told.
void Activate(engine::testing::Driver& driver, const char* name, bool on = true) {
    // Inactive nodes are not found by the driver: walk the tree.
    if (engine::Node* node = driver.GetScene().Root().FindRecursive(name)) {
        node->SetActive(on);
    }
}

// The gate over the running game, after `setup` puts it in the state to show.
bool Gate(engine::testing::Driver& driver, bool landscape,
          const std::function<void(engine::testing::Driver&)>& setup) {
    // An empty `setup` leaves the gate as it first appears. The setup step returns nothing, so the
    // result tells that the gate's canvas is in the tree, not that the step's taps took effect.
    if (!BootGame(driver, {.minorGate = true, .landscape = landscape})) {
        return false;
    }
    if (setup) {
        setup(driver);
    }
    driver.Run(0.3);
    return driver.GetScene().Root().FindRecursive("CanvasAnti") != nullptr;
}

// The other form pictures build on this. The short run after the tap gives the form time to appear
// before the next step looks for its nodes or taps in it.
void OpenForm(engine::testing::Driver& driver) {
    driver.Tap("agree");
    driver.Run(0.2);
}

// Puts the failure tip up by hand, with no request made: the node is switched on and its text
// taken from the gate's own failure messages. A lookup that finds nothing skips the rest.
void FailWith(engine::testing::Driver& driver) {
    OpenForm(driver);
    if (engine::Node* fail = driver.GetScene().Root().FindRecursive("FailTip")) {
        fail->SetActive(true);
        if (engine::Node* box = fail->FindRecursive("MidBg")) {
            if (engine::Node* text = box->Find("Tip")) {
                text->GetOrAddComponent<engine::Label>().SetPlainText(
                    Anti::AntiController::FailureText(2));
            }
        }
    }
}

// A panel or a pop-up over the running game.
bool OverGame(engine::testing::Driver& driver,
              const std::function<bool(engine::testing::Driver&)>& show) {
    // The outcome of `show` is held back until half a second has run, so an opening animation can
    // move on before the picture is taken.
    if (!BootGame(driver)) {
        return false;
    }
    const bool shown = show(driver);
    driver.Run(0.5);
    return shown;
}

}  // namespace

void RegisterPlatformScreens() {
    using engine::testing::Driver;
    using engine::testing::RegisterScreen;
    // Three views in two orientations make six screens, such as gate_form and gate_form_landscape.
    // The lambdas capture `landscape` by value because they run long after this loop has ended.
    for (const bool landscape : {false, true}) {
        const std::string suffix = landscape ? "_landscape" : "";
        RegisterScreen("gate_notice" + suffix,
                       [landscape](Driver& d) { return Gate(d, landscape, {}); });
        RegisterScreen("gate_form" + suffix,
                       [landscape](Driver& d) { return Gate(d, landscape, OpenForm); });
        RegisterScreen("gate_privacy" + suffix, [landscape](Driver& d) {
            return Gate(d, landscape, [](Driver& driver) { driver.Tap("privacyPolice"); });
        });
    }
    RegisterScreen("gate_agreement", [](Driver& d) {
        return Gate(d, false, [](Driver& driver) { driver.Tap("userAgreement"); });
    });
    RegisterScreen("gate_form_hint", [](Driver& d) {
        // Commit is tapped with nothing typed in, which is what brings the hint up.
        return Gate(d, false, [](Driver& driver) {
            OpenForm(driver);
            driver.Tap("Commit");
        });
    });
    RegisterScreen("gate_fail_tip", [](Driver& d) { return Gate(d, false, FailWith); });
    RegisterScreen("gate_fail_guide", [](Driver& d) {
        return Gate(d, false, [](Driver& driver) {
            // The guide button belongs to the failure tip, so the tip is raised first and given a
            // moment before the tap.
            FailWith(driver);
            driver.Run(0.1);
            driver.Tap("guideBtn");
        });
    });
    RegisterScreen("gate_result_tip", [](Driver& d) {
        return Gate(d, false, [](Driver& driver) {
            // A definite answer: the form's own result tip, within its 1.2 s.
            OpenForm(driver);
            engine::Node* form = driver.GetScene().Root().FindRecursive("Anti");
            if (auto* view = form ? form->GetComponent<Anti::Antiaddiction>() : nullptr) {
                // The result is set before ShowTip so that the tip shows a definite answer. Gate
                // then runs 0.3 s, which leaves the tip on screen for the picture.
                view->antiresult = true;
                view->ShowTip({});
            }
        });
    });
    RegisterScreen("gate_waiting", [](Driver& d) {
        return Gate(d, false, [](Driver& driver) {
            OpenForm(driver);
            // Instance is a weak reference: lock() gives null once the view is gone, and otherwise
            // keeps it alive during the call.
            if (auto wait = Anti::WaitLoading::Instance.lock()) {
                wait->Show();
            }
        });
    });
    RegisterScreen("gate_blocked", [](Driver& d) {
        return Gate(d, false, [](Driver& driver) {
            // A verified minor outside the hour: the form gone, the block screen over the game.
            OpenForm(driver);
            // Both nodes are switched directly, so no real check of age or hour takes place.
            Activate(driver, "Anti", false);
            Activate(driver, "antiTip");
        });
    });
    RegisterScreen("gm_panel", [](Driver& d) {
        return OverGame(
            d, [](Driver&) { return UIManager::Instance()->Show(PanelID::UIGM, {}) != nullptr; });
    });
    RegisterScreen("gm_console", [](Driver& d) {
        return OverGame(d, [](Driver& driver) {
            // Null both when the panel did not open and when what opened is of another type.
            auto* panel = dynamic_cast<UIGMPanel*>(UIManager::Instance()->Show(PanelID::UIGM, {}));
            if (!panel) {
                return false;
            }
            driver.Run(0.3);
            // The console is hidden behind repeated taps on the switcher. Using the panel's own
            // count keeps this in step if that number changes, and the devRoot test below confirms
            // that the console opened.
            for (int i = 0; i < UIGMPanel::kSwitchTaps; ++i) {
                panel->OnClickSwitcher();
            }
            if (panel->cmdInput) {
                // The command is typed but not sent, so the balance stays as it was.
                panel->cmdInput->SetText("add coin 100");
            }
            return panel->devRoot && panel->devRoot->ActiveSelf();
        });
    });
    RegisterScreen("app_review", [](Driver& d) {
        return OverGame(d, [](Driver& driver) {
            UIGame* ui = UIManager::Instance()->GameUI();
            if (!ui || !ui->ToggleSubUI(SUID::AppReview, true)) {
                return false;
            }
            driver.Run(0.4);
            // The panel is looked up after the run, once it has had time to open; if it is not
            // found, the picture is still taken, without chosen stars.
            if (auto* panel =
                    ui->subUIController->GetSubUIInstance<AppReviewPanel>(SUID::AppReview)) {
                panel->SelectStar(4);
            }
            return true;
        });
    });
}

}  // namespace Tolvo
