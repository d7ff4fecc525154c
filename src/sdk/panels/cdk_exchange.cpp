/*
 * Checks a typed code against the template's list and hands the matching reward to a callback.
 * Binding loads the list and connects the buttons; the input's focus, polled each frame, opens and
 * closes the host keyboard, whose text is filtered before it reaches the field. Confirm refuses
 * unknown and used codes, otherwise rewards, records the code and closes the panel. Init has to
 * supply the callback before Confirm runs, or the code is used up with no reward delivered.
 */
#include "sdk/panels/cdk_exchange.h"

#include <algorithm>
#include <cctype>

#include "base/json_codec.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/item_properties.h"
#include "engine/ui/label.h"
#include "sdk/core/runtime.h"
#include "sdk/panels/panel_support.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra {

namespace {

// Works byte by byte; the lambda takes unsigned char because std::tolower is undefined for
// negative values other than EOF.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Lower(a) == Lower(b);
}

// Returns a view into the caller's text, so that text must outlive the result.
std::string_view Trim(std::string_view text) {
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && space(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

CDKExchange* CDKExchange::Build(engine::Scene& scene, engine::Node* parent) {
    engine::Node* root = scene.Instantiate(kTemplate, parent);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& panel = root->AddComponent<CDKExchange>();
    // A template that lacks a required node leaves the panel unbound with null controls, so the
    // whole tree is removed rather than returned.
    if (!panel.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &panel;
}

std::string CDKExchange::ValidateInput(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The 0x80 test drops every byte of a multi-byte UTF-8 character, whatever the locale says
        // of it: "ab-12 é" becomes "ab12".
        if (byte < 0x80 && std::isalnum(byte) != 0) {
            kept.push_back(c);
        }
    }
    return kept;
}

void CDKExchange::Bind(engine::Binder& b) {
    b.Required(CDKInputField, "CDKInputField");
    b.Required(WrongText, "WrongText");
    b.Required(confirmButton, "btnConfirm");
    b.Required(closeButton, "btnClose");
}

// A missing or unreadable list leaves CDKList as it was; while it is empty, Confirm refuses every
// code.
void CDKExchange::OnBound() {
    // The codes are layout data of the template.
    if (const auto list = engine::TextProperty(GetNode(), "cdkList")) {
        auto codes = base::DeserializeJson<std::vector<CDKReward>>(*list);
        if (codes) {
            CDKList = std::move(*codes);
        } else {
            base::LogError("[CDKExchange] The code list of the template cannot be read: {}",
                           codes.error().ToString());
        }
    }
    WrongText->GetNode().SetActive(false);
    panels::OnClick(*this, confirmButton, &CDKExchange::Confirm);
    panels::OnClick(*this, closeButton, &CDKExchange::Close);
}

void CDKExchange::OnEnable() {
    // The keyboard handler dereferences CDKInputField, which is set only by binding.
    if (!Bound()) {
        return;
    }
    panels::OnHostKeyboardComplete(
        *this, [this](const std::string& text) { CDKInputField->SetText(ValidateInput(text)); });
}

void CDKExchange::OnFrame(double /*dt*/) {
    const bool focused = CDKInputField->Focused();
    // Acts on changes only, so a field that stays focused does not ask for the keyboard again each
    // frame.
    if (focused != mWasFocused) {
        mWasFocused = focused;
        focused ? SelectInput() : UnSelectInput();
    }
}

void CDKExchange::SelectInput() {
    panels::ShowHostKeyboard();
}

void CDKExchange::UnSelectInput() {
    panels::HideHostKeyboard();
}

bool CDKExchange::ContainsCDK(std::string_view input) const {
    if (input.empty()) {
        return false;
    }
    return std::any_of(CDKList.begin(), CDKList.end(), [&](const CDKReward& reward) {
        return SameIgnoringCase(reward.cdk, input);
    });
}

void CDKExchange::Confirm() {
    WrongText->GetNode().SetActive(false);
    const std::string input = CDKInputField->Text();
    engine::PreferenceStore& prefs = Runtime::Get().Prefs();
    if (!ContainsCDK(input)) {
        ShowError(Texts::Get(InvalidCodeError));
        return;
    }
    // The key uses the lower-case code because matching ignores case: "Ab12" and "AB12" share
    // "CDK_ab12" and count as one code.
    if (prefs.HasKey(std::string(CDKPrefKey) + Lower(input))) {
        ShowError(Texts::Get(UsedCodeError));
        return;
    }
    const std::string_view trimmed = Trim(input);
    const auto found = std::find_if(CDKList.begin(), CDKList.end(), [&](const CDKReward& reward) {
        return SameIgnoringCase(reward.cdk, trimmed);
    });
    if (found == CDKList.end()) {
        ShowError(Texts::Get(InvalidCodeError));
        return;
    }
    // Copied, so a callback that changes CDKList cannot invalidate the reward it was given.
    const CDKReward reward = *found;
    if (_action) {
        _action(reward);
    }
    // Recorded only after the callback returns; if it throws, the code stays unused.
    prefs.SetInt(std::string(CDKPrefKey) + Lower(trimmed), 1);
    prefs.Flush();
    Close();
}

// Also empties the field, so the player starts the next try from nothing.
void CDKExchange::ShowError(std::string_view message) {
    WrongText->SetPlainText(message);
    CDKInputField->SetText("");
    WrongText->GetNode().SetActive(true);
}

void CDKExchange::Close() {
    GetNode().Destroy();
}

void CDKButton::OnCreate() {
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        Listen(button->onClick, [this] { Click(); });
    }
}

void CDKButton::OnEnable() {
    GetNode().SetActive(false);
}

CDKExchange* CDKButton::Click() {
    engine::Node* root = GetScene().Instantiate(CDKExchange::kTemplate);
    if (root == nullptr) {
        base::LogError("[CDKButton] The panel template {} could not be built.",
                       CDKExchange::kTemplate);
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& panel = root->AddComponent<CDKExchange>();
    if (!panel.Bound()) {
        root->Destroy();
        return nullptr;
    }
    // The panel may outlive this button. The weak pointer lets the reward handler notice that and
    // do nothing instead of using a destroyed component.
    std::weak_ptr<CDKButton> weak = WeakAs<CDKButton>();
    panel.Init([weak](const CDKExchange::CDKReward& reward) {
        if (auto self = weak.lock(); self && self->_action) {
            self->_action(reward);
        }
    });
    return &panel;
}

}  // namespace Veltra
