/*
 * Declares the identity form that the gate's canvas adds to the "Anti" node of an arrangement. Its
 * parts are held as node references and plain pointers, its subscriptions as scoped connections.
 * The failure tip's close button sets the "Anti" node beside it active, so the form can be enabled
 * again after its first showing.
 */
#pragma once

#include <string>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace Tolvo {
class UIButton;
}

namespace Tolvo::Anti {
class UserProtocol;
}

namespace Tolvo::Anti {

// The identity form.
class Antiaddiction : public engine::Component {
public:
    engine::NodeRef _this;
    // The plain pointers start out null, so code that runs before they are filled has to test
    // them.
    engine::InputField* _realname = nullptr;
    engine::InputField* _idNumber = nullptr;
    engine::Label* tipText = nullptr;
    UIButton* _commit = nullptr;
    UIButton* cancel = nullptr;
    UIButton* clear = nullptr;
    engine::NodeRef tip;
    engine::NodeRef antiTip;
    engine::NodeRef darken;
    UserProtocol* _userProtocol = nullptr;
    engine::NodeRef background;
    engine::NodeRef failTip;
    engine::NodeRef dot;
    engine::NodeRef point;
    engine::NodeRef okObj;
    // OnFrame gets its step as a double, so a sum with it narrows when stored here.
    float startTime = 0;
    float endTime = 1.2f;
    bool isVerifying = false;
    bool isSubmit = false;
    bool antiresult = false;

    void MatchAdult();
    void MatchPlayTime();
    void OnInputFieldValueChanged();
    void OnCommitClick();
    void OnCancelClick();
    void ClearText();
    void ShowTip(const std::string& msg);
    void TipClose();
    void ManualClose();
    void OnAgreeClick();
    void ShowUserAgreement();
    void ShowPrivacyPolicy();
    void CloseGame();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame(double dt) override;

private:
    void FindParts();
    // Both flags are bool: a call with the two swapped still compiles.
    void OnVerified(bool result, bool isAdult, const std::string& msg);
    void ShowHint(const std::string& text);
    // The form and the arrangement it sits in.
    void CloseWithParent();

    std::string mName;
    std::string mIdNum;
    base::ScopedConnection mNameChanged, mIdChanged, mCommit, mCancel, mClear, mDot, mOk,
        mAgreementLink, mPrivacyLink;
};

}  // namespace Tolvo::Anti
