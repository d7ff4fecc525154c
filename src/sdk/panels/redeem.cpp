/*
 * Runs the redeem panel from typed code to granted products. Button clicks and text changes arrive
 * through listeners set in OnBound, while focus is polled in OnFrame to show or hide the host
 * keyboard, whose final text comes back through KeyboardCompleted. Confirming starts a routine
 * that posts the code and, on success, shows a toast and hands the products to the submit
 * callback. RedeemButton builds the same panel from a template name of its own and passes its
 * callback along.
 */
#include "sdk/panels/redeem.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/json_document.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls.h"
#include "sdk/core/service_hosts.h"
#include "sdk/http/http_json.h"
#include "sdk/panels/panel_support.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra::Redeem {

std::string RedeemCanvas::RedeemUri() {
    return "https://" + std::string(ServiceHosts::kService) + std::string(kPath);
}

std::string RedeemCanvas::RequestBody(const std::string& code) {
    base::Json body = base::Json::object();
    body["appid"] = panels::AppIdOrDefault();
    body["openid"] = panels::OpenIdOrEmpty();
    body["random"] = code;
    return base::DumpJson(body);
}

RedeemCanvas* RedeemCanvas::Build(engine::Scene& scene, engine::Node* parent) {
    engine::Node* root = scene.Instantiate(kTemplate, parent);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& panel = root->AddComponent<RedeemCanvas>();
    // A panel lacking a required node is destroyed with its whole tree, so callers get either a
    // fully bound panel or null.
    if (!panel.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &panel;
}

void RedeemCanvas::Bind(engine::Binder& b) {
    b.Required(RedeemInputField, "RedeemInputField");
    b.Required(RedeemPlaceHolderImage, "RedeemPlaceHolderImage");
    b.Required(confirmButton, "btnConfirm");
    b.Required(closeButton, "btnClose");
}

void RedeemCanvas::OnBound() {
    panels::OnClick(*this, confirmButton, &RedeemCanvas::ClickConfirm);
    panels::OnClick(*this, closeButton, &RedeemCanvas::ClickClose);
    Listen(RedeemInputField->onValueChanged, [this](const std::string&) { ValueChanged(); });
}

void RedeemCanvas::OnEnable() {
    // KeyboardCompleted uses the input field unchecked, so an unbound panel must not register for
    // the keyboard's text.
    if (!Bound()) {
        return;
    }
    panels::OnHostKeyboardComplete(*this,
                                   [this](const std::string& text) { KeyboardCompleted(text); });
}

void RedeemCanvas::KeyboardCompleted(const std::string& text) {
    RedeemInputField->SetText(text);
    // The host keyboard has closed: editing ends and the field lets go of the focus, so the next
    // frame does not take it for a fresh tap and open the keyboard again.
    RedeemInputField->Unfocus();
    // Clearing the remembered focus here means OnFrame sees no change and does not call
    // UnSelectInput to hide a keyboard that has already closed.
    mWasFocused = false;
    GetScene().Layout();
}

// Focus comes and goes with the player's taps; the field reports no event for it.
void RedeemCanvas::OnFrame(double /*dt*/) {
    const bool focused = RedeemInputField->Focused();
    // Acts on changes only: focus read as false, true, true, false over four frames calls
    // SelectInput on the second and UnSelectInput on the fourth. Without the remembered value, the
    // keyboard would be requested every frame.
    if (focused != mWasFocused) {
        mWasFocused = focused;
        focused ? SelectInput() : UnSelectInput();
    }
}

void RedeemCanvas::ValueChanged() {
    RedeemPlaceHolderImage->SetActive(RedeemInputField->Text().empty());
}

void RedeemCanvas::SelectInput() {
    // Hidden on focus even while the field is empty; UnSelectInput brings it back if nothing was
    // typed.
    RedeemPlaceHolderImage->SetActive(false);
    panels::ShowHostKeyboard();
}

void RedeemCanvas::UnSelectInput() {
    RedeemPlaceHolderImage->SetActive(RedeemInputField->Text().empty());
    panels::HideHostKeyboard();
}

void RedeemCanvas::ClickConfirm() {
    // The routine receives its own copy of the text, so edits made during the request do not
    // change the code being redeemed.
    StartRoutine(Confirm(RedeemInputField->Text()));
}

void RedeemCanvas::ClickClose() {
    GetNode().Destroy();
}

// A routine of the panel: closing the panel mid-request drops the request and its answer.
base::Routine RedeemCanvas::Confirm(std::string code) {
    // An empty code is answered locally and never reaches the service.
    if (code.empty()) {
        panels::ShowToast(Texts::Get(EmptyCodeToast));
        co_return;
    }
    // Owned jointly with the response callback, so neither side depends on the other still being
    // there.
    auto reply = std::make_shared<HttpResponse<RedeemResponse>>();
    base::Routine request = Http::Post<RedeemResponse>(
        RedeemUri(), Http::HeadersJson(), RequestBody(code),
        [reply](HttpResponse<RedeemResponse> response) { *reply = std::move(response); }, true);
    co_await std::move(request);
    // The tests run in this order because data may be absent and must be checked before its code
    // is read.
    if (reply->error || !reply->data || reply->data->code != 200) {
        co_return;
    }
    panels::ShowToast(Texts::Get(SuccessToast));
    if (_submitCallback) {
        // The callback may close the panel; it gets its own copy of the list.
        const SubmitCallback callback = _submitCallback;
        const std::vector<RedeemProduct> products = reply->data->productList;
        // Comes last, since the panel may no longer exist when the callback returns.
        callback(products);
    }
}

void RedeemButton::OnCreate() {
    // The button is optional: without one on the node, a panel opens only through a direct call to
    // Click.
    if (auto* button = GetNode().GetComponent<engine::Button>()) {
        Listen(button->onClick, [this] { Click(); });
    }
}

RedeemCanvas* RedeemButton::Click() {
    engine::Node* root = GetScene().Instantiate(_redeemCanvas);
    if (root == nullptr) {
        base::LogError("[RedeemButton] The panel template {} could not be built.", _redeemCanvas);
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& panel = root->AddComponent<RedeemCanvas>();
    if (!panel.Bound()) {
        root->Destroy();
        return nullptr;
    }
    // Passes a copy, so the button keeps its callback for the next panel it opens.
    panel.SetSubmitCallback(_submitCallback);
    return &panel;
}

}  // namespace Veltra::Redeem
