#pragma once
// The online redeem panel: the player types a code, the publisher's redeem service answers with
// the products it grants, and the game grants them through the submit callback. A refused code,
// a failed call or any other reply leaves the panel as it was, without a word to the player.
// RedeemButton opens a new panel; IapButton is an empty placeholder. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/routine.h"
#include "engine/ui/view.h"

namespace engine {
class Button;
class InputField;
class Scene;
}  // namespace engine

namespace Veltra::Redeem {

struct RedeemProduct {
    std::string id;
    std::string product;
    std::int32_t number = 0;
    std::string appid;

    BOOST_DESCRIBE_CLASS(RedeemProduct, (), (id, product, number, appid), (), ())
};

struct RedeemResponse {
    // 200 is success; -1 until read.
    std::int32_t code = -1;
    std::vector<RedeemProduct> productList;

    BOOST_DESCRIBE_CLASS(RedeemResponse, (), (code, productList), (), ())
};

using SubmitCallback = std::function<void(const std::vector<RedeemProduct>&)>;

class RedeemCanvas final : public engine::View {
public:
    static constexpr std::string_view kTemplate = "sdk/RedeemCanvas";
    static constexpr std::string_view kPath = "/game/RedeemCode/newApi/getProduct";
    // Text keys (Texts::Get) of what the player reads.
    static constexpr std::string_view EmptyCodeToast = "sdk_redeem_empty_toast";
    static constexpr std::string_view SuccessToast = "sdk_redeem_success_toast";

    // The redeem endpoint on the publisher's service host.
    static std::string RedeemUri();
    // The request body for a code: appid, openid, random, in that order.
    static std::string RequestBody(const std::string& code);
    static RedeemCanvas* Build(engine::Scene& scene, engine::Node* parent = nullptr);

    void SetSubmitCallback(SubmitCallback action) { _submitCallback = std::move(action); }
    void ValueChanged();
    // The host keyboard closed with the text typed on it.
    void KeyboardCompleted(const std::string& text);
    void SelectInput();
    void UnSelectInput();
    // Redeems the typed code on a routine of the panel.
    void ClickConfirm();
    void ClickClose();

    engine::InputField* RedeemInputField = nullptr;
    engine::Node* RedeemPlaceHolderImage = nullptr;

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnEnable() override;
    void OnFrame(double dt) override;

private:
    base::Routine Confirm(std::string code);

    SubmitCallback _submitCallback;
    engine::Button* confirmButton = nullptr;
    engine::Button* closeButton = nullptr;
    bool mWasFocused = false;
};

// Opens a new redeem panel from its template with the stored callback.
class RedeemButton final : public engine::Component {
public:
    std::string _redeemCanvas{RedeemCanvas::kTemplate};

    void SetSubmitCallback(SubmitCallback action) { _submitCallback = std::move(action); }
    RedeemCanvas* Click();

protected:
    void OnCreate() override;

private:
    SubmitCallback _submitCallback;
};

// A placeholder: nothing happens when it is shown or clicked.
class IapButton final : public engine::Component {
public:
    void Click() {}
};

}  // namespace Veltra::Redeem
