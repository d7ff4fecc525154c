/*
 * Runs the notice a player meets before the identity form. OnCreate finds the buttons and hides
 * the notice at once for a verified player, and OnStart looks up the neighbouring viewer and wires
 * the buttons. Agreeing hands over to the form, rejecting quits after a short delay, and the two
 * links open a page in the viewer. The handlers hold the notice weakly, so a click that outlives
 * it does nothing.
 */
#include "game/platform/minor/anti_descript.h"

#include "base/log.h"
#include "base/routine.h"
#include "base/scheduler.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "game/platform/minor/anti_controller.h"
#include "game/platform/minor/anti_view_support.h"
#include "game/ui/framework/ui_button.h"

namespace Tolvo::Anti {

namespace {

constexpr double kQuitDelaySeconds = 1.0;

}  // namespace

void AntiDescript::OnCreate() {
    engine::Node& node = GetNode();
    userAgreement = Part<UIButton>(node, "userAgreement");
    privacyPolice = Part<UIButton>(node, "privacyPolice");
    agree = Part<UIButton>(node, "agree");
    reject = Part<UIButton>(node, "reject");
    background = Child(node, "background");
    auto& prefs = Prefs(*this);
    // Any text already stored is kept, so the mark is written once.
    if (prefs.GetString(AntiaddictionData::playerData_isNewUser).empty()) {
        prefs.SetString(AntiaddictionData::playerData_isNewUser, "no");
    }
    if (AntiController::Instance().IsAntiaddiction()) {
        SetActive(background, false);
        node.SetActive(false);
    }
}

void AntiDescript::OnStart() {
    if (engine::Node* parent = GetNode().Parent()) {
        userProtocol = Child(*parent, "UserProtocol");
    }
    mAgree = agree ? agree->AddCallback([weak = WeakAs<AntiDescript>()] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // The form is looked up under the same parent at each click; if it is missing, the notice
        // still closes.
        if (engine::Node* parent = self->GetNode().Parent()) {
            if (engine::Node* form = parent->FindRecursive("Anti")) {
                form->SetActive(true);
            }
        }
        self->GetNode().SetActive(false);
    })
                   : base::Connection();
    mReject = reject ? reject->AddCallback([weak = WeakAs<AntiDescript>()] {
        if (auto self = weak.lock()) {
            base::LogInfo("退出游戏");
            self->StartRoutine(self->QuitLater());
        }
    })
                     : base::Connection();
    mUserAgreement = userAgreement ? userAgreement->AddCallback([weak = WeakAs<AntiDescript>()] {
        if (auto self = weak.lock()) {
            self->ShowDocument("Item2");
        }
    })
                                   : base::Connection();
    mPrivacy = privacyPolice ? privacyPolice->AddCallback([weak = WeakAs<AntiDescript>()] {
        if (auto self = weak.lock()) {
            self->ShowDocument("Item1");
        }
    })
                             : base::Connection();
}

void AntiDescript::ShowDocument(const char* item) {
    engine::Node* viewer = Lock(userProtocol);
    // Without a viewer beside the notice the links do nothing.
    if (!viewer) {
        return;
    }
    viewer->SetActive(true);
    // The viewer and the page only: the backdrop stays as the viewer's last close left it.
    if (engine::Node* page = Seek(*viewer, item)) {
        page->SetActive(true);
    }
}

// Waits in a coroutine, so the click handler returns at once and the game keeps running until the
// quit is announced.
base::Routine AntiDescript::QuitLater() {
    co_await base::WaitRealSeconds{kQuitDelaySeconds};
    GetScene().NotifyQuit();
}

}  // namespace Tolvo::Anti
