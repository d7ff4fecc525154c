/*
 * Takes the player from a category to a posted feedback. Feedback turns children of its type list
 * into category buttons, and Init creates a FeedbackContent form that stays hidden until a
 * category is picked. The form polls its two fields for focus, opens or closes the host keyboard
 * to match, and on submit starts a routine that posts a JSON body. An accepted reply comes back to
 * Feedback through the submit callback, which closes the panel. Init needs a bound panel, since it
 * places the form in a node that binding supplies.
 */
#include "sdk/panels/feedback.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/json_document.h"
#include "base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/vlt.h"
#include "sdk/http/api_response.h"
#include "sdk/http/http_json.h"
#include "sdk/panels/panel_support.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra::Feedback {

// FeedbackType

void FeedbackType::OnCreate() {
    // A property that is absent leaves the member as it was, so a category without "typeName" is
    // sent with an empty type.
    if (auto name = engine::TextProperty(GetNode(), "typeName")) {
        Name = std::move(*name);
    }
    if (auto key = engine::TextProperty(GetNode(), "titleKey")) {
        TitleKey = std::move(*key);
    }
    NameImage = GetNode().FindRecursive("NameImage");
}

std::string FeedbackType::GetNameSprite() const {
    return NameImage != nullptr ? engine::Sprite::Of(*NameImage).Source() : std::string();
}

// FeedbackContent

std::string FeedbackContent::FeedbackUri() {
    return "https://" + std::string(ServiceHosts::kService) + std::string(kPath);
}

// These texts go into the request body as they are, so changing one changes what the service
// receives. Hosts without a case of their own, Debugging among them, are reported as "其他".
std::string_view FeedbackContent::PlatformName(RuntimeHost host) {
    switch (host) {
        case RuntimeHost::Wx:
            return "微信";
        case RuntimeHost::Stark:
            return "抖音";
        case RuntimeHost::Kwai:
            return "快手";
        case RuntimeHost::Ios:
            return "IOS";
        default:
            return "其他";
    }
}

std::string FeedbackContent::RequestBody(const std::string& content, const std::string& type,
                                         const std::string& contact) {
    const Runtime* runtime = Runtime::Current();
    // Vlt::Host() is asked only once a runtime exists and Vlt is initialized. Before that the body
    // is still built, with the platform given for Debugging.
    const bool up = runtime != nullptr && Vlt::IsInitialized();
    base::Json body = base::Json::object();
    body["appId"] = panels::AppIdOrDefault();
    body["content"] = content;
    body["platform"] = std::string(PlatformName(up ? Vlt::Host() : RuntimeHost::Debugging));
    body["type"] = type;
    // Empty optional members are left out altogether rather than sent as empty texts.
    if (!contact.empty()) {
        body["contact"] = contact;
    }
    if (const std::string openId = panels::OpenIdOrEmpty(); !openId.empty()) {
        body["openId"] = openId;
    }
    return base::DumpJson(body);
}

void FeedbackContent::Bind(engine::Binder& b) {
    b.Required(DetailInputField, "DetailInputField");
    b.Required(DetailInputPlaceHolder, "DetailInputPlaceHolder");
    b.Required(NumberInputField, "NumberInputField");
    b.Required(NumberInputPlaceHolder, "NumberInputPlaceHolder");
    b.Required(FeedbackTypeImage, "FeedbackTypeImage");
    b.Required(FeedbackTypeTitle, "FeedbackTypeTitle");
    b.Required(backButton, "btnBack");
    b.Required(submitButton, "btnSubmit");
}

void FeedbackContent::OnBound() {
    panels::OnClick(*this, backButton, &FeedbackContent::SelectFeedbackType);
    panels::OnClick(*this, submitButton, &FeedbackContent::SubmitFeedback);
    Listen(DetailInputField->onValueChanged, [this](const std::string&) { ValueChanged(); });
    Listen(NumberInputField->onValueChanged, [this](const std::string&) { ValueChanged(); });
}

void FeedbackContent::OnEnable() {
    // The keyboard handler works on the bound fields, so it is not registered for a form whose
    // binding failed.
    if (!Bound()) {
        return;
    }
    panels::OnHostKeyboardComplete(*this,
                                   [this](const std::string& text) { KeyboardCompleted(text); });
}

// The text goes to the field chosen by the last SelectInput, since the host reports only the text
// and not the field.
void FeedbackContent::KeyboardCompleted(const std::string& text) {
    engine::InputField* field = Edited();
    field->SetText(text);
    field->Unfocus();
    // Cleared here because OnFrame would otherwise see the focus go from true to false and run
    // UnSelectInput a second time.
    mDetailFocused = false;
    mNumberFocused = false;
    UnSelectInput();
}

// The fields report no focus events: the form notices the player's taps on them here.
void FeedbackContent::OnFrame(double /*dt*/) {
    const bool detail = DetailInputField->Focused();
    const bool number = NumberInputField->Focused();
    // Gaining focus is tested before losing it. When the player moves from the detail field to the
    // number field within one frame, the second branch runs and the keyboard is requested for the
    // contact, instead of being hidden by the last branch.
    if (detail && !mDetailFocused) {
        SelectInput(kDetail);
    } else if (number && !mNumberFocused) {
        SelectInput(kNumber);
    } else if ((mDetailFocused && !detail && !number) || (mNumberFocused && !number && !detail)) {
        UnSelectInput();
    }
    mDetailFocused = detail;
    mNumberFocused = number;
}

engine::InputField* FeedbackContent::Edited() const {
    return _inputType == kDetail ? DetailInputField : NumberInputField;
}

engine::Node* FeedbackContent::EditedHint() const {
    return _inputType == kDetail ? DetailInputPlaceHolder : NumberInputPlaceHolder;
}

// Touches only the category, so text already typed survives a change of category. The title node
// need not carry a label; one is added when it has none.
void FeedbackContent::SetFeedbackType(std::string type, const std::string& sprite,
                                      std::string_view titleKey) {
    _feedbackType = std::move(type);
    engine::Sprite::Of(*FeedbackTypeImage).SetSource(sprite);
    FeedbackTypeTitle->GetOrAddComponent<engine::Label>().SetText(Texts::Get(titleKey));
}

// Going back only hides the form. Its fields keep their text, and Feedback shows the same form
// again at the next choice.
void FeedbackContent::SelectFeedbackType() {
    GetNode().SetActive(false);
}

void FeedbackContent::SelectInput(int inputType) {
    // Set first, because EditedHint and Edited pick their node by this value.
    _inputType = inputType;
    EditedHint()->SetActive(false);
    panels::ShowHostKeyboard();
}

void FeedbackContent::UnSelectInput() {
    // The hint returns only over an empty field; otherwise it would cover the player's text.
    EditedHint()->SetActive(Edited()->Text().empty());
    panels::HideHostKeyboard();
}

void FeedbackContent::ValueChanged() {
    EditedHint()->SetActive(Edited()->Text().empty());
}

void FeedbackContent::SubmitFeedback() {
    // One submission at a time: further taps are ignored until Submit has its reply and clears
    // mSending.
    if (mSending) {
        return;
    }
    StartRoutine(Submit(DetailInputField->Text(), NumberInputField->Text()));
}

// A routine of the form: closing the panel mid-request drops the request and its answer.
base::Routine FeedbackContent::Submit(std::string content, std::string contact) {
    if (content.empty()) {
        panels::ShowToast(Texts::Get(EmptyContentToast));
        co_return;
    }
    mSending = true;
    // Shared between this routine and the response handler, so the handler has a valid place to
    // write for as long as it exists itself.
    auto reply = std::make_shared<HttpResponse<IAP::ApiResponse<>>>();
    base::Routine request = Http::Post<IAP::ApiResponse<>>(
        FeedbackUri(), Http::HeadersJson(), RequestBody(content, _feedbackType, contact),
        [reply](HttpResponse<IAP::ApiResponse<>> response) { *reply = std::move(response); }, true);
    co_await std::move(request);
    // Cleared before the reply is judged, so a refused feedback can be sent again.
    mSending = false;
    // Only a feedback the service took is acknowledged; otherwise the form keeps the text.
    if (reply->error || reply->statusCode >= 400 || (reply->data && reply->data->errCode != 0)) {
        base::LogWarning(
            "[Feedback] The feedback was not taken: {}",
            reply->error ? reply->error->message : "status " + std::to_string(reply->statusCode));
        co_return;
    }
    panels::ShowToast(Texts::Get(SuccessToast));
    if (_submitCallback) {
        // A copy is called, since the callback from Feedback::Init closes the panel and with it
        // the form that owns the member.
        const std::function<void()> callback = _submitCallback;
        callback();
    }
}

// Feedback

Feedback* Feedback::Build(engine::Scene& scene, engine::Node* parent) {
    engine::Node* root = scene.Instantiate(kTemplate, parent);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& panel = root->AddComponent<Feedback>();
    // Binding has already been tried by the time AddComponent returns, so an incomplete template
    // is caught here and its tree removed.
    if (!panel.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &panel;
}

void Feedback::Bind(engine::Binder& b) {
    b.Required(FeedbackContainer, "FeedbackContainer");
    b.Required(FeedbackPage, "FeedbackPage");
    b.Required(FeedbackTypePage, "FeedbackTypePage");
    b.Required(Loading, "Loading");
    b.Required(typeList, "FeedbackTypes");
    b.Required(FeedbackContentTemplate, "feedbackContent");
    b.Required(closeButton, "btnClose");
}

void Feedback::OnBound() {
    for (const auto& child : typeList->Children()) {
        if (!child->Name().starts_with("FeedbackType")) {
            continue;
        }
        auto& type = child->GetOrAddComponent<FeedbackType>();
        // The index is the position in mTypes, not among the children, as other children are
        // skipped. For "Header", "FeedbackTypeBug" and "FeedbackTypeIdea" the buttons get 0 and 1.
        const int index = static_cast<int>(mTypes.size());
        mTypes.push_back(&type);
        if (auto* button = child->GetComponent<engine::Button>()) {
            Listen(button->onClick, [this, index] { SelectFeedbackType(index); });
        } else {
            // A category without a button of its own gets one, so it can still be tapped.
            auto& added = child->AddComponent<engine::Button>();
            Listen(added.onClick, [this, index] { SelectFeedbackType(index); });
        }
    }
    panels::OnClick(*this, closeButton, &Feedback::Close);
}

void Feedback::Init() {
    _typeSelected = false;
    engine::Node* form = FeedbackContentTemplate.Instantiate(*FeedbackContainer);
    _content = form != nullptr ? &form->AddComponent<FeedbackContent>() : nullptr;
    // A form that did not bind is dropped and _content set to null; the panel stays usable, and
    // the code below and SelectFeedbackType test for that null.
    if (_content != nullptr && !_content->Bound()) {
        form->Destroy();
        _content = nullptr;
    }
    if (_content != nullptr) {
        Texts::ApplyUnder(*form);
    }
    if (_content != nullptr) {
        // The form holds this callback and the panel holds the form, so a weak pointer avoids an
        // owning cycle and lets a late call find the panel gone.
        std::weak_ptr<Feedback> weak = WeakAs<Feedback>();
        _content->SetSubmitCallback([weak] {
            if (auto self = weak.lock(); self && !self->Deaf()) {
                self->Close();
            }
        });
    }
    Loading->SetActive(false);
    if (_content != nullptr) {
        // _typeSelected was reset above, so the new form starts hidden and waits for
        // SelectFeedbackType.
        _content->GetNode().SetActive(_typeSelected);
    }
}

void Feedback::SelectFeedbackType(int index) {
    // The method is public, so an index outside mTypes is ignored rather than trusted.
    if (index < 0 || index >= static_cast<int>(mTypes.size())) {
        return;
    }
    const FeedbackType& type = *mTypes[static_cast<std::size_t>(index)];
    if (_content != nullptr) {
        // Filled in before it is shown, so the form does not appear with the previous category.
        // Without a form, the Loading node is shown instead.
        _content->SetFeedbackType(type.GetName(), type.GetNameSprite(), type.TitleKey);
        _content->GetNode().SetActive(true);
    } else {
        Loading->SetActive(true);
    }
    _typeSelected = true;
}

// The page is hidden before the panel goes, so nothing reaches into a destroyed subtree.
void Feedback::Close() {
    FeedbackPage->SetActive(false);
    GetNode().Destroy();
}

// FeedbackButton

void FeedbackButton::OnCreate() {
    // On a node without a button nothing is connected, and the panel opens only when Click is
    // called directly.
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        Listen(button->onClick, [this] { Click(); });
    }
}

Feedback* FeedbackButton::Click() {
    Feedback* panel = Feedback::Build(GetScene());
    if (panel == nullptr) {
        base::LogError("[FeedbackButton] The panel template {} could not be built.",
                       Feedback::kTemplate);
        return nullptr;
    }
    // Build returns a bound panel without a form; Init adds it, so the caller receives a panel
    // ready for a choice.
    panel->Init();
    return panel;
}

}  // namespace Veltra::Feedback
