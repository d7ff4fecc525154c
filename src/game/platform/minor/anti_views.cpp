/*
 * Builds the protection gate and runs its screens from the notice to the answer. CanvasAnti::Build
 * attaches the components to both arrangements of one template, and the window's shape picks the
 * one that shows. The notice opens the form, the form checks its input and has AntiController
 * verify it, and the result leads to a tip, the failure view or the block screen. The stored marks
 * let a later start skip steps already done. Parts are found by node name and held weakly or
 * tested for null, so a missing one is passed over.
 */
#include "game/platform/minor/anti_views.h"

#include <algorithm>

#include "base/log.h"
#include "base/routine.h"
#include "base/scheduler.h"
#include "base/text_format.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "engine/ui/item_layout.h"
#include "engine/ui/label.h"
#include "game/platform/minor/anti_controller.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "sdk/notifications/unicode_text.h"
#include "sdk/widgets/spinner.h"

namespace Tolvo::Anti {

namespace {

constexpr std::string_view kYes = "YES";
// Text keys of the form's hints and of the privacy policy.
constexpr std::string_view kWrongInput = "minor_hint_wrong_input";
constexpr std::string_view kAgreeFirst = "minor_hint_agree_first";
constexpr std::string_view kPrivacyPolicy = "minor_privacy_policy";
constexpr std::string_view kAppTitle = "app_title";
// The mark in the policy's text that stands for the product name; the text tool keeps it as it is
// in the traditional text too.
constexpr std::string_view kProductPlaceholder = "游戏名运行时自动修改";
constexpr double kQuitDelaySeconds = 1.0;

// The temporary owner is gone when this returns, so the pointer keeps nothing alive: use it at
// once and store the NodeRef instead.
engine::Node* Lock(const engine::NodeRef& ref) {
    return ref.lock().get();
}

void SetActive(const engine::NodeRef& ref, bool active) {
    if (engine::Node* node = Lock(ref)) {
        node->SetActive(active);
    }
}

// The node at the path of names below `node`; each name may lie at any depth below the last, as
// layout wrappers such as panel bodies have no names.
engine::Node* Seek(engine::Node& node, std::string_view path) {
    // For "Tip/okObj" it finds Tip first and then looks for okObj only below it. The first name
    // not found ends the loop with null, and an empty path returns the node itself.
    engine::Node* at = &node;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->FindRecursive(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

engine::NodeRef Child(engine::Node& node, std::string_view path) {
    engine::Node* found = Seek(node, path);
    return found ? found->Ref() : engine::NodeRef();
}

template <class T>
T* Part(engine::Node& node, std::string_view path) {
    // A node that exists but lacks the component gets one, so null means only that the node is
    // missing.
    engine::Node* found = Seek(node, path);
    return found ? &found->GetOrAddComponent<T>() : nullptr;
}

// Blanks by their Unicode meaning (the ideographic space a Chinese keyboard types too), taken
// whole code point by code point at either end.
std::string Trim(const std::string& text) {
    return Veltra::TrimUnicodeWhite(text);
}

engine::PreferenceStore& Prefs(const engine::Component& component) {
    return component.GetScene().Preferences();
}

// Runs `handler` on `self` while it lives.
template <class T>
base::Connection Bind(UIButton* button, T& self, void (T::*handler)()) {
    if (!button) {
        return {};
    }
    return button->AddCallback([weak = self.template WeakAs<T>(), handler] {
        // The locked pointer keeps the component alive while the handler runs, even if the handler
        // closes its own view.
        if (auto alive = weak.lock()) {
            ((*alive).*handler)();
        }
    });
}

}  // namespace

// AntiSDK

AntiSDK& AntiSDK::Instance() {
    return Singleton<AntiSDK>::Instance();
}

void AntiSDK::SetVisibility(bool isVisible, const std::string& itemName) {
    OnVisibilityChanged.Emit(isVisible, itemName);
}

// CanvasAnti

CanvasAnti* CanvasAnti::Build(engine::Scene& scene, engine::Node* parent) {
    engine::Node* root = scene.Instantiate("minor/CanvasAnti", parent);
    if (!root) {
        base::LogError("[Anti] the gate's template is missing");
        return nullptr;
    }
    root->SetName("CanvasAnti");
    LocalizationSystem::TextLocalizationAdapter::AttachAll(*root);
    // Above every panel and the overlay.
    engine::SetStackingOrder(*root, 10000);
    root->AddComponent<MyCanvasMono>();
    auto& canvas = root->AddComponent<CanvasAnti>();
    canvas.antiPortrait = Child(*root, "antiPortrait");
    canvas.antiLandscape = Child(*root, "antiLandscape");
    canvas.antiTip = Child(*root, "antiTip");
    // Both arrangements are wired though only one shows, each with its own parts under the same
    // names. Searching inside the layout keeps portrait parts from being tied to landscape ones.
    for (const auto& arrangement : {canvas.antiPortrait, canvas.antiLandscape}) {
        engine::Node* layout = Lock(arrangement);
        if (!layout) {
            continue;
        }
        // The form first: the canvas and the form start before the notice, in this order.
        if (auto* form = layout->FindRecursive("Anti")) {
            form->AddComponent<Antiaddiction>();
        }
        if (auto* notice = layout->FindRecursive("AntiDescript")) {
            notice->AddComponent<AntiDescript>();
        }
        if (auto* viewer = layout->FindRecursive("UserProtocol")) {
            viewer->AddComponent<UserProtocol>();
            if (auto* sheet = viewer->FindRecursive("Sheet")) {
                sheet->AddComponent<UserProtocolScreen>();
            }
        }
        if (auto* failed = layout->FindRecursive("FailTip")) {
            failed->AddComponent<AntiaddictionFailed>();
        }
        if (auto* spinner = layout->FindRecursive("Spinner")) {
            spinner->AddComponent<Veltra::TickingSpinner>();
        }
    }
    if (auto* wait = root->FindRecursive("WaitLoading")) {
        auto& loading = wait->AddComponent<WaitLoading>();
        loading.view = Child(*wait, "view");
        if (auto* spinner = wait->FindRecursive("Spinner")) {
            spinner->AddComponent<Veltra::TickingSpinner>();
        }
    }
    canvas.SpanWindow();
    // A starting value; UseArrangement replaces it with the backdrop of the arrangement shown.
    canvas.darken = Child(*root, "antiPortrait/Darken");
    if (auto* quit = Part<UIButton>(*root, "antiTip/quitBtn")) {
        canvas.mQuit = quit->AddCallback([weak = canvas.WeakAs<CanvasAnti>()] {
            if (auto self = weak.lock()) {
                self->GetScene().NotifyQuit();
            }
        });
    }
    return &canvas;
}

void CanvasAnti::OnStart() {
    ShowAnti();
}

void CanvasAnti::UseArrangement(bool landscape) {
    SetActive(antiLandscape, landscape);
    SetActive(antiPortrait, !landscape);
    // Each arrangement has a Darken of its own, so the reference must move with the choice, or
    // ShowAnti would turn on the hidden one.
    darken = Child(GetNode(), landscape ? "antiLandscape/Darken" : "antiPortrait/Darken");
}

// Drawn in a layer of the window's own above the canvas, which clips to the game's width, and the
// gate is as large as the window in the layer's units. Upright, the layer is scaled as the
// canvas is; turned, the canvas shrinks its tall design into the short side, so the layer takes
// the scale of that design laid on its side instead, and the landscape sheets keep the size the
// portrait ones have. Positions still map to the scene's coordinates, so taps and layout read the
// gate's parts as before.
void CanvasAnti::SpanWindow() {
    // The layer takes the gate's stacking order: above the canvas, as the gate is above every
    // panel.
    const std::optional<base::Vec2> layer =
        mLayer.Hold(GetNode(), engine::WindowLayer::Scaling::UprightOrTurned);
    if (!layer) {
        return;
    }
    const base::Vec2 span = *layer;
    const base::Vec2 now = GetNode().Size();
    // This runs every frame, so size and position are touched only when the window's span has
    // changed.
    if (now.x != span.x || now.y != span.y) {
        GetNode().SetSize(span);
        GetNode().SetLocalPosition({0, 0});
    }
}

void CanvasAnti::OnDestroy() {
    mLayer.Release();
}

void CanvasAnti::ShowAnti() {
    SpanWindow();
    // The screen's own shape: the canvas keeps its designed height whatever the window is.
    const base::Vec2 window = engine::WindowSize(GetScene());
    // A 1920 by 1080 window takes the landscape arrangement; a square one counts as portrait. The
    // call must come before the next line, which acts on the darken it sets.
    UseArrangement(window.x > window.y);
    SetActive(darken, true);
    // Switches off the hour test in OnFrame until MatchPlayTime has an answer.
    AntiController::Instance().isWaitAntiaddiction = false;
}

void CanvasAnti::OnFrame(double) {
    SpanWindow();
    // A player admitted at 20:15 is left alone through 20:59, and the first frame of hour 21
    // raises the tip.
    if (AntiController::Instance().isWaitAntiaddiction &&
        LocalNow(GetScene().Clock()).hour != AntiController::kPermittedHour) {
        SetActive(antiTip, true);
    }
}

// AntiDescript

void AntiDescript::OnCreate() {
    engine::Node& node = GetNode();
    userAgreement = Part<UIButton>(node, "userAgreement");
    privacyPolice = Part<UIButton>(node, "privacyPolice");
    agree = Part<UIButton>(node, "agree");
    reject = Part<UIButton>(node, "reject");
    background = Child(node, "background");
    auto& prefs = Prefs(*this);
    if (prefs.GetString(AntiaddictionData::playerData_isNewUser).empty()) {
        prefs.SetString(AntiaddictionData::playerData_isNewUser, "no");
    }
    // A player with a stored answer does not see the notice; the form's OnStart decides what
    // follows.
    if (AntiController::Instance().IsAntiaddiction()) {
        SetActive(background, false);
        node.SetActive(false);
    }
}

void AntiDescript::OnStart() {
    if (engine::Node* parent = GetNode().Parent()) {
        // The search starts at the parent, which is the arrangement, so the notice opens the
        // viewer of its own orientation.
        userProtocol = Child(*parent, "UserProtocol");
    }
    mAgree = agree ? agree->AddCallback([weak = WeakAs<AntiDescript>()] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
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

// Item1 is the privacy policy and Item2 the user agreement. The other page is not hidden here;
// BackOnClick hides both when the viewer closes.
void AntiDescript::ShowDocument(const char* item) {
    engine::Node* viewer = Lock(userProtocol);
    if (!viewer) {
        return;
    }
    viewer->SetActive(true);
    // The viewer and the page only: the backdrop stays as the viewer's last close left it.
    if (engine::Node* page = Seek(*viewer, item)) {
        page->SetActive(true);
    }
}

base::Routine AntiDescript::QuitLater() {
    co_await base::WaitRealSeconds{kQuitDelaySeconds};
    GetScene().NotifyQuit();
}

// UserProtocol

std::string UserProtocol::ProductName() {
    // The profile names the product in the simplified script; the game's own title reads in the
    // player's script.
    const auto profile = PlatformSDK::GetCurrentBuildProfile();
    // Read first because it is also the answer when there is no profile or the profile has no
    // name.
    std::string title = Localization::Get(kAppTitle);
    if (!profile || profile->app_name.empty()) {
        return title;
    }
    const auto* texts = LocalizationSystem::LocalizationManager::Instance();
    const auto* profileTexts = texts ? texts->Profile() : nullptr;
    // Tells whether the profile's name is just the simplified form of the game's title. If
    // app_name equals the zhCN text of app_title, the localized title is used; a build with a
    // different name shows that name unchanged. Without loaded texts nothing matches and the
    // profile's name is used.
    const bool ownTitle =
        profileTexts && std::any_of(profileTexts->entries.begin(), profileTexts->entries.end(),
                                    [&](const LocalizationSystem::LocalizedEntry& entry) {
                                        return entry.key == kAppTitle &&
                                               entry.zhCN == profile->app_name;
                                    });
    return ownTitle ? title : profile->app_name;
}

void UserProtocol::FindParts() {
    engine::Node& node = GetNode();
    backBtn = Part<UIButton>(node, "backBtn");
    bg = Child(node, "bg");
    item1 = Child(node, "Item1");
    item2 = Child(node, "Item2");
    privacyPolicy = Part<engine::Label>(node, "Item1/privacyPolicy");
}

void UserProtocol::OnCreate() {
    FindParts();
    base::LogInfo("初始化用户协议");
    WritePrivacyPolicy();
    // The label holds finished text with the name filled in, so each language change has to write
    // it again.
    mLanguage = LocalizationSystem::LocalizationManager::LanguageChanged.Connect(
        [weak = WeakAs<UserProtocol>()](Language) {
            if (auto self = weak.lock()) {
                self->WritePrivacyPolicy();
            }
        });
}

void UserProtocol::WritePrivacyPolicy() {
    if (!privacyPolicy) {
        return;
    }
    // Starts from the localized text each time, because the label's own text no longer contains
    // the mark.
    std::string text = Localization::Get(kPrivacyPolicy);
    const std::string name = ProductName();
    const std::string_view placeholder = kProductPlaceholder;
    // The search goes on behind the inserted name: with the mark at 10 and a name of 6 bytes it
    // resumes at 16. A name that contained the mark would otherwise be replaced without end.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + name.size())) {
        text.replace(at, placeholder.size(), name);
    }
    privacyPolicy->SetPlainText(text);
}

void UserProtocol::OnStart() {
    mBack = Bind(backBtn, *this, &UserProtocol::BackOnClick);
}

// Connecting as the viewer goes off lets a later request from the host turn the hidden viewer on
// again, through HandleVisibilityChanged.
void UserProtocol::OnDisable() {
    base::LogInfo("对象禁用");
    // One subscription at a time: a new one replaces the last.
    mVisibility = AntiSDK::Instance().OnVisibilityChanged.Connect(
        [weak = WeakAs<UserProtocol>()](bool isVisible, const std::string& itemName) {
            if (auto self = weak.lock()) {
                self->HandleVisibilityChanged(isVisible, itemName);
            }
        });
}

// Changes only the viewer's parts; the form turns the viewer's own node on first. Hiding the other
// page keeps the two documents from showing together.
void UserProtocol::ShowUserAgreement() {
    SetActive(bg, true);
    SetActive(item2, true);
    SetActive(item1, false);
}

void UserProtocol::ShowPrivacyPolicy() {
    SetActive(bg, true);
    SetActive(item1, true);
    SetActive(item2, false);
}

void UserProtocol::BackOnClick() {
    SetActive(bg, false);
    SetActive(item1, false);
    SetActive(item2, false);
    GetNode().SetActive(false);
}

void UserProtocol::HandleVisibilityChanged(bool isVisible, const std::string& itemName) {
    GetNode().SetActive(isVisible);
    // Only the named page follows: the backdrop and the other page keep their state, and an
    // unknown name changes just the viewer.
    if (engine::Node* page = Seek(GetNode(), itemName)) {
        page->SetActive(isVisible);
    }
}

// Antiaddiction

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
    // The parent is the arrangement, with the backdrop, the failure view and the viewer beside the
    // form. The block screen is shared by both arrangements and hangs one level higher, on the
    // canvas.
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

void Antiaddiction::OnEnable() {
    // Every showing starts afresh: with isSubmit false the form refuses a commit until both fields
    // have been filled in and pass their checks.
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
    controller.antiaddictionView = &GetNode();
    const auto& prefs = Prefs(*this);
    // The order of these tests matters. The old mark closes the gate whatever the age, then a
    // stored answer with the adult mark closes it, and a stored answer without that mark goes to
    // MatchAdult. With neither answer stored, the form stays open for input.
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
    startTime += static_cast<float>(GetScene().UnscaledDeltaTime());
    // The time runs on whether or not a tip is up; TipClose returns early when none is, so passing
    // endTime on every later frame changes nothing.
    if (startTime >= endTime) {
        TipClose();
    }
}

void Antiaddiction::CloseWithParent() {
    GetNode().SetActive(false);
    if (engine::Node* parent = GetNode().Parent()) {
        parent->SetActive(false);
    }
}

void Antiaddiction::MatchAdult() {
    const std::string birthday = Prefs(*this).GetString(AntiaddictionData::playerData_birthday);
    // IsAdult gives false for text it cannot read, so a damaged birthday falls through to the
    // play-time rule like an absent one.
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
        // Read when the answer arrives, so a request sent at 19:59 and answered at 20:00 counts as
        // within the hour.
        const int hour = LocalNow(self->GetScene().Clock()).hour;
        self->GetNode().SetActive(false);
        // Both the day and the hour must fit. A permitted Friday at 20:30 clears the backdrop; the
        // same Friday at 19:30, or an ordinary Tuesday at 20:30, raises the block screen.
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

void Antiaddiction::ClearText() {
    if (_idNumber) {
        _idNumber->SetText("");
    }
    // Called directly so that isSubmit drops even if setting the text raises no change event. The
    // empty number fails CheckIdNum and brings up the hint.
    OnInputFieldValueChanged();
}

void Antiaddiction::OnAgreeClick() {
    if (tipText) {
        tipText->GetNode().SetActive(false);
    }
    if (engine::Node* tick = Lock(point)) {
        // The tick node's own active state is the consent flag that OnCommitClick reads; there is
        // no separate field.
        tick->SetActive(!tick->ActiveSelf());
    }
}

void Antiaddiction::OnCommitClick() {
    engine::Node* box = Lock(dot);
    engine::Node* tick = Lock(point);
    // Consent is demanded only where the box is visible, so a template without it skips this test.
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
    // Must be set before the call: with no attempts left the callback runs inside
    // AliyunAntiVerify, and OnVerified clears the flag there. Set afterwards, it would stay on and
    // block later commits.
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
    // ShowTip and ManualClose choose their path by this, so it is set before the tip is shown.
    antiresult = result;
    if (result) {
        // Written for an underage answer too: at the next start the identity check is not
        // repeated, only the age and time rules are.
        Prefs(*this).SetString(AntiaddictionData::playerData_isAnti, std::string(kYes));
        if (!isAdult) {
            MatchAdult();
        }
        SetActive(background, false);
    }
    ShowTip(msg);
    isVerifying = false;
}

void Antiaddiction::OnCancelClick() {
    // Leaving without a check stores nothing and falls under the same day and hour rule as an
    // underage player.
    MatchPlayTime();
}

void Antiaddiction::ShowTip(const std::string& msg) {
    startTime = 0;
    // A definite answer shows the tip as the template has it and does not use msg; the text goes
    // only to the failure view.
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
    // OnFrame calls this again and again, and without a visible tip the form must stay open, as
    // the player may still be typing.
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
        TipClose();
        return;
    }
    SetActive(tip, false);
}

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

// AntiaddictionFailed

void AntiaddictionFailed::OnStart() {
    engine::Node& node = GetNode();
    guideBtn = Part<UIButton>(node, "guideBtn");
    closeBtn = Part<UIButton>(node, "closeBtn");
    guideView = Child(node, "guideView");
    if (engine::Node* parent = node.Parent()) {
        antiaddiction = Child(*parent, "Anti");
    }
    mClose = closeBtn ? closeBtn->AddCallback([weak = WeakAs<AntiaddictionFailed>()] {
        if (auto self = weak.lock()) {
            self->GetNode().SetActive(false);
            SetActive(self->antiaddiction, true);
        }
    })
                      : base::Connection();
    mGuide = guideBtn ? guideBtn->AddCallback([weak = WeakAs<AntiaddictionFailed>()] {
        if (auto self = weak.lock()) {
            SetActive(self->guideView, true);
        }
    })
                      : base::Connection();
    if (auto* back = Part<UIButton>(node, "guideView/guideBack")) {
        mGuideBack = back->AddCallback([weak = WeakAs<AntiaddictionFailed>()] {
            if (auto self = weak.lock()) {
                SetActive(self->guideView, false);
            }
        });
    }
}

// UserProtocolScreen

void UserProtocolScreen::OnEnable() {
    const base::Vec2 window = engine::WindowSize(GetScene());
    engine::Node& node = GetNode();
    engine::Node* parent = node.Parent();
    if (window.y >= window.x || !parent) {
        return;
    }
    const engine::Rect area = parent->LocalRect();
    // The inset is left free at top and bottom: a parent 600 high with an inset of 40 would give
    // 520. The max keeps a very low parent from giving a negative height.
    node.SetSize({node.Size().x, std::max(0.f, area.height - 2 * kLandscapeInset)});
    // The new height has to be laid out before the position is read, or the shift would be
    // computed from the old place.
    GetScene().Layout();
    // Centred up and down in the parent; across it stays where it was.
    const base::Vec2 now = parent->SceneToLocal(node.WorldPosition());
    node.SetLocalPosition(node.LocalPosition() + base::Vec2{0, area.Center().y - now.y});
}

// MyCanvasMono

void MyCanvasMono::OnStart() {
    GetNode().SetLocalScale(ScaleFactor());
}

// WaitLoading

void WaitLoading::OnCreate() {
    // Held weakly, so OnCommitClick and OnVerified get null once the component is gone and go on
    // without it. A later instance replaces an earlier one.
    Instance = WeakAs<WaitLoading>();
}

// Hide turns off the view alone, but the node itself may be off at first, so both are turned on.
void WaitLoading::Show() {
    GetNode().SetActive(true);
    SetActive(view, true);
}

void WaitLoading::Hide() {
    SetActive(view, false);
}

}  // namespace Tolvo::Anti
