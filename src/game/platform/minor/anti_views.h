#pragma once
// The minor-protection gate's screens, on a canvas of their own above every panel: the dimming
// layer, the notice about the user agreement and the privacy policy, the identity form with its
// result and failure tips, the document viewer, the block screen for minors outside their hour,
// and the wait indicator. The canvas holds a portrait and a landscape arrangement of the same
// views; only the one it picks ever starts. Views find their parts by node name, so the
// arrangement is the template's business. Texts are fixed Chinese, never text keys.
//
// The gate does not hold up the game: the game starts underneath while the gate's views lie over
// it. Main thread only.

#include <string>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/window_layer.h"

namespace engine {
class InputField;
class Label;
class Scene;
}  // namespace engine

namespace Tolvo {
class UIButton;
}

namespace Tolvo::Anti {

class Antiaddiction;

// Entry points of the host platform for showing a document; nothing in the game calls them.
class AntiSDK {
public:
    static AntiSDK& Instance();

    base::Signal<bool, const std::string&> OnVisibilityChanged;

    void SetVisibility(bool isVisible, const std::string& itemName);
    void ChangePrivacyState(bool isVisible) { SetVisibility(isVisible, "Item1"); }
    void ChangeUserAgreement(bool isVisible) { SetVisibility(isVisible, "Item2"); }
    void InitSDK() {}
    void IOS_IsNetwork() {}
};

class CanvasAnti : public engine::Component {
public:
    engine::NodeRef darken;
    engine::NodeRef antiPortrait;
    engine::NodeRef antiLandscape;
    engine::NodeRef antiTip;

    // Instantiates the gate's template above everything under `parent` and puts every view on
    // its node; the views start with the next frame.
    static CanvasAnti* Build(engine::Scene& scene, engine::Node* parent = nullptr);

    void ShowAnti();
    // Shows the landscape arrangement in place of the portrait one, or back.
    void UseArrangement(bool landscape);

protected:
    void OnStart() override;
    void OnFrame(double dt) override;
    void OnDestroy() override;

private:
    // The gate lies over the whole window at the game's scale, also where a wide or turned
    // screen leaves room beside the game's canvas.
    void SpanWindow();

    base::ScopedConnection mQuit;
    engine::WindowLayer mLayer;
};

// The notice shown before the form.
class AntiDescript : public engine::Component {
public:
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

// The document viewer: the privacy policy (Item1) and the user agreement (Item2).
class UserProtocol : public engine::Component {
public:
    UIButton* backBtn = nullptr;
    engine::NodeRef bg;
    engine::NodeRef item1;
    engine::NodeRef item2;
    engine::Label* privacyPolicy = nullptr;

    void ShowUserAgreement();
    void ShowPrivacyPolicy();
    void BackOnClick();
    void HandleVisibilityChanged(bool isVisible, const std::string& itemName);

    // The name the privacy policy's placeholder becomes.
    static std::string ProductName();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void FindParts();
    // The policy in the current language, the product named in it.
    void WritePrivacyPolicy();

    base::ScopedConnection mBack;
    base::ScopedConnection mVisibility;
    base::ScopedConnection mLanguage;
};

// The identity form.
class Antiaddiction : public engine::Component {
public:
    engine::NodeRef _this;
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
    void OnVerified(bool result, bool isAdult, const std::string& msg);
    void ShowHint(const std::string& text);
    // The form and the arrangement it sits in.
    void CloseWithParent();

    std::string mName;
    std::string mIdNum;
    base::ScopedConnection mNameChanged, mIdChanged, mCommit, mCancel, mClear, mDot, mOk,
        mAgreementLink, mPrivacyLink;
};

// The failure tip: its close button goes back to the form.
class AntiaddictionFailed : public engine::Component {
public:
    engine::Label* timesText = nullptr;
    UIButton* guideBtn = nullptr;
    UIButton* closeBtn = nullptr;
    engine::NodeRef antiaddiction;
    engine::NodeRef guideView;

protected:
    void OnStart() override;

private:
    base::ScopedConnection mGuide, mClose, mGuideBack;
};

// The document viewer's sheet: in landscape (the window lower than wide) it is held at the
// middle across and kept 100 units from the top and the bottom each time it shows; its place and
// width across stay. In portrait it keeps the template's place.
class UserProtocolScreen : public engine::Component {
public:
    static constexpr float kLandscapeInset = 100;

protected:
    void OnEnable() override;
};

// The gate's canvas draws at the scene's own scale: its scale factor is always 1.
class MyCanvasMono : public engine::Component {
public:
    float ScaleFactor() const { return 1; }

protected:
    void OnStart() override;
};

// The wait indicator while a check is in flight.
class WaitLoading : public engine::Component {
public:
    static inline std::weak_ptr<WaitLoading> Instance;
    engine::NodeRef view;

    void Show();
    void Hide();

protected:
    void OnCreate() override;
};

}  // namespace Tolvo::Anti
