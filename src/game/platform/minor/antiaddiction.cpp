/*
 * Takes a player through the identity form: stored answers may close it at start, otherwise typed
 * input is checked, sent off and answered with a tip. Each change to a field refreshes the trimmed
 * name, the number and isSubmit, and a commit sends exactly those values. The answer lands in
 * antiresult, which decides which tip shows and whether dismissing it ends the form. Players not
 * known to be adults go through MatchPlayTime, which either uncovers the game or raises the block
 * screen. Callbacks hold the form weakly, so a late answer to a destroyed form is dropped.
 */
#include "game/platform/minor/antiaddiction.h"

#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/platform/minor/anti_controller.h"
#include "game/platform/minor/anti_view_support.h"
#include "game/platform/minor/user_protocol.h"
#include "game/platform/minor/wait_loading.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/localization.h"
#include "sdk/notifications/unicode_text.h"

namespace Tolvo::Anti {

namespace {

// Stored flags are compared with this exact text, so an absent or differently written value counts
// as no.
constexpr std::string_view kYes = "YES";
// Text keys of the form's hints.
constexpr std::string_view kWrongInput = "minor_hint_wrong_input";
constexpr std::string_view kAgreeFirst = "minor_hint_agree_first";

// Blanks by their Unicode meaning (the ideographic space a Chinese keyboard types too), taken
// whole code point by code point at either end.
std::string Trim(const std::string& text) {
    return Veltra::TrimUnicodeWhite(text);
}

}  // namespace

// Relies on the template's nesting: the form's siblings hang under the arrangement, and antiTip
// hangs one level higher, on the canvas.
void Antiaddiction::FindParts() {
    engine::Node& node = GetNode();
    _this = node.Ref();
    _realname = Part<engine::InputField>(node, "Realname");
    _idNumber = Part<engine::InputField>(node, "IdNumber");
    tipText = Part<engine::Label>(node, "tipText");
    _commit = Part<UIButton>(node, "Commit");
    cancel = Part<UIButton>(node, "Cancel");
    clear = Part<UIButton>(node, "Clear");
    tip = Child(node, "Tip");
    okObj = Child(node, "Tip/okObj");
    background = Child(node, "background");
    dot = Child(node, "Dot");
    point = Child(node, "Dot/point");
    if (engine::Node* parent = node.Parent()) {
        darken = Child(*parent, "Darken");
        failTip = Child(*parent, "FailTip");
        if (engine::Node* viewer = parent->FindRecursive("UserProtocol")) {
            _userProtocol = &viewer->GetOrAddComponent<UserProtocol>();
        }
        if (engine::Node* canvas = parent->Parent()) {
            antiTip = Child(*canvas, "antiTip");
        }
    }
}

void Antiaddiction::OnCreate() {
    FindParts();
}

// Runs at each showing, so a reopened form starts with empty fields and no earlier result. The
// consent tick is left as it was.
void Antiaddiction::OnEnable() {
    SetActive(tip, false);
    isVerifying = false;
    isSubmit = false;
    antiresult = false;
    if (_realname) {
        _realname->SetText("");
    }
    if (_idNumber) {
        _idNumber->SetText("");
    }
}

void Antiaddiction::OnStart() {
    const auto changed = [weak = WeakAs<Antiaddiction>()](const std::string&) {
        if (auto self = weak.lock()) {
            self->OnInputFieldValueChanged();
        }
    };
    if (_realname) {
        mNameChanged = _realname->onValueChanged.Connect(changed);
    }
    if (_idNumber) {
        mIdChanged = _idNumber->onValueChanged.Connect(changed);
    }
    mCommit = Bind(_commit, *this, &Antiaddiction::OnCommitClick);
    mCancel = Bind(cancel, *this, &Antiaddiction::OnCancelClick);
    mClear = Bind(clear, *this, &Antiaddiction::ClearText);
    mDot = Bind(Part<UIButton>(GetNode(), "Dot"), *this, &Antiaddiction::OnAgreeClick);
    mOk = Bind(Part<UIButton>(GetNode(), "Tip/okObj"), *this, &Antiaddiction::ManualClose);
    mAgreementLink =
        Bind(Part<UIButton>(GetNode(), "agreementLink"), *this, &Antiaddiction::ShowUserAgreement);
    mPrivacyLink =
        Bind(Part<UIButton>(GetNode(), "privacyLink"), *this, &Antiaddiction::ShowPrivacyPolicy);

    AntiController& controller = AntiController::Instance();
    // Registered before the early returns below, so the controller has the node even when the form
    // closes itself at once.
    controller.antiaddictionView = &GetNode();
    const auto& prefs = Prefs(*this);
    // The order matters: the older flag admits outright, a player without a stored verification
    // stays on the form, and a stored adult passes. What remains is a verified player not stored
    // as an adult, whose birthday is judged afresh, so someone who has come of age since is let
    // in.
    if (prefs.GetString(AntiaddictionData::playerData_isAntiOld) == kYes) {
        CloseWithParent();
        return;
    }
    if (prefs.GetString(AntiaddictionData::playerData_isAnti) != kYes) {
        return;
    }
    if (prefs.GetInt(AntiaddictionData::playerData_isAdult) == 1) {
        CloseWithParent();
        return;
    }
    MatchAdult();
}

void Antiaddiction::OnFrame(double) {
    // Unscaled time keeps the tip's 1.2 seconds running even if game time is slowed or stopped.
    // The counter also runs while no tip shows.
    startTime += static_cast<float>(GetScene().UnscaledDeltaTime());
    if (startTime >= endTime) {
        TipClose();
    }
}

// Switching off the arrangement takes the form's siblings with it, the dimming layer and the
// failure tip included.
void Antiaddiction::CloseWithParent() {
    GetNode().SetActive(false);
    if (engine::Node* parent = GetNode().Parent()) {
        parent->SetActive(false);
    }
}

void Antiaddiction::MatchAdult() {
    const std::string birthday = Prefs(*this).GetString(AntiaddictionData::playerData_birthday);
    // A missing birthday is treated as not adult and falls through to the play time check.
    if (!birthday.empty() && AntiController::Instance().IsAdult(birthday)) {
        CloseWithParent();
        return;
    }
    MatchPlayTime();
}

void Antiaddiction::MatchPlayTime() {
    AntiController::Instance().MatchPlayTime([weak = WeakAs<Antiaddiction>()](bool canPlay) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        AntiController& controller = AntiController::Instance();
        const int hour = LocalNow(self->GetScene().Clock()).hour;
        self->GetNode().SetActive(false);
        // Both conditions must hold: a canPlay of true that arrives when the local hour is no
        // longer kPermittedHour still leads to the block screen.
        if (canPlay && hour == AntiController::kPermittedHour) {
            SetActive(self->darken, false);
        } else {
            SetActive(self->antiTip, true);
        }
        // Admitted or not, the hour's end brings the block screen back.
        controller.isWaitAntiaddiction = true;
    });
}

void Antiaddiction::ShowHint(const std::string& text) {
    if (tipText) {
        tipText->SetPlainText(text);
        tipText->GetNode().SetActive(true);
    }
}

void Antiaddiction::OnInputFieldValueChanged() {
    mName = Trim(_realname ? _realname->Text() : std::string());
    mIdNum = Trim(_idNumber ? _idNumber->Text() : std::string());
    if (tipText) {
        tipText->GetNode().SetActive(false);
    }
    if (AntiController::CheckName(mName) && AntiController::CheckIdNum(mIdNum)) {
        isSubmit = true;
    } else {
        isSubmit = false;
        ShowHint(Localization::Get(kWrongInput));
    }
}

// Clears the number but keeps the name, then checks again directly, so isSubmit is up to date
// whether or not SetText raises the change signal.
void Antiaddiction::ClearText() {
    if (_idNumber) {
        _idNumber->SetText("");
    }
    OnInputFieldValueChanged();
}

void Antiaddiction::OnAgreeClick() {
    if (tipText) {
        tipText->GetNode().SetActive(false);
    }
    if (engine::Node* tick = Lock(point)) {
        tick->SetActive(!tick->ActiveSelf());
    }
}

void Antiaddiction::OnCommitClick() {
    engine::Node* box = Lock(dot);
    engine::Node* tick = Lock(point);
    // Consent is asked for only while the box is visible; a visible box without a tick node counts
    // as not agreed.
    if (box && box->ActiveInHierarchy() && !(tick && tick->ActiveSelf())) {
        ShowHint(Localization::Get(kAgreeFirst));
        return;
    }
    if (isVerifying) {
        base::LogInfo("防止二次点击");
        return;
    }
    if (!isSubmit) {
        ShowHint(Localization::Get(kWrongInput));
        return;
    }
    // Set before the request goes out, because OnVerified clears it: set afterwards, it would stay
    // true if the answer came within the call, and block further commits.
    isVerifying = true;
    if (auto wait = WaitLoading::Instance.lock()) {
        wait->Show();
    }
    AntiController::Instance().AliyunAntiVerify(
        mName, mIdNum,
        [weak = WeakAs<Antiaddiction>()](bool result, bool isAdult, std::string msg) {
            if (auto self = weak.lock()) {
                self->OnVerified(result, isAdult, msg);
            }
        });
}

void Antiaddiction::OnVerified(bool result, bool isAdult, const std::string& msg) {
    if (auto wait = WaitLoading::Instance.lock()) {
        wait->Hide();
    }
    // Must precede ShowTip, which reads it to choose between the two tips. On failure nothing is
    // stored and isAdult is ignored.
    antiresult = result;
    if (result) {
        Prefs(*this).SetString(AntiaddictionData::playerData_isAnti, std::string(kYes));
        if (!isAdult) {
            MatchAdult();
        }
        SetActive(background, false);
    }
    ShowTip(msg);
    isVerifying = false;
}

// Declining to identify leads to the same play time check as for a minor.
void Antiaddiction::OnCancelClick() {
    MatchPlayTime();
}

void Antiaddiction::ShowTip(const std::string& msg) {
    // Restarts the count for the new tip; a counter already at, say, 30 seconds would close it on
    // the next frame. The failure tip is not timed, and only it displays msg.
    startTime = 0;
    if (antiresult) {
        SetActive(tip, true);
        return;
    }
    engine::Node* failed = Lock(failTip);
    if (!failed) {
        return;
    }
    failed->SetActive(true);
    if (auto* text = Part<engine::Label>(*failed, "MidBg/Tip")) {
        text->SetPlainText(msg);
    }
}

void Antiaddiction::TipClose() {
    engine::Node* shown = Lock(tip);
    // OnFrame calls this every frame once endTime has passed, so without this test the form would
    // close itself while the player is still typing.
    if (!shown || !shown->ActiveSelf()) {
        return;
    }
    shown->SetActive(false);
    CloseWithParent();
}

void Antiaddiction::ManualClose() {
    SetActive(okObj, false);
    // The tip only follows a definite answer: taking note of it ends the form, as its own time
    // does, rather than leaving the player on a form that no longer closes.
    if (antiresult) {
        // TipClose acts only on a tip that is still active, so the tip must not be hidden before
        // this call.
        TipClose();
        return;
    }
    SetActive(tip, false);
}

// Without a viewer in the template the link does nothing.
void Antiaddiction::ShowUserAgreement() {
    if (_userProtocol) {
        _userProtocol->GetNode().SetActive(true);
        _userProtocol->ShowUserAgreement();
    }
}

void Antiaddiction::ShowPrivacyPolicy() {
    if (_userProtocol) {
        _userProtocol->GetNode().SetActive(true);
        _userProtocol->ShowPrivacyPolicy();
    }
}

void Antiaddiction::CloseGame() {
    GetScene().NotifyQuit();
}

}  // namespace Tolvo::Anti
