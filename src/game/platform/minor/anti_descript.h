/*
 * Declares the notice component whose buttons lead on to the identity form, the documents or the
 * end of the game.
 */
#pragma once

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Tolvo {
class UIButton;
}

namespace Tolvo::Anti {

// The notice shown before the form.
class AntiDescript : public engine::Component {
public:
    // Each button stays null when its node is missing, and OnStart then wires nothing.
    UIButton* userAgreement = nullptr;
    UIButton* privacyPolice = nullptr;
    UIButton* agree = nullptr;
    UIButton* reject = nullptr;
    engine::NodeRef userProtocol;
    engine::NodeRef background;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    base::Routine QuitLater();
    void ShowDocument(const char* item);

    base::ScopedConnection mAgree, mReject, mUserAgreement, mPrivacy;
};

}  // namespace Tolvo::Anti
