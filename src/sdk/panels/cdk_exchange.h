#pragma once
// The offline code panel: the codes it accepts and what each grants are written in the panel's
// own template (its "cdkList" text, a JSON list of {"cdk", "rewardId"}). Each code works once on a
// device: a used code is remembered in the preferences under "CDK_" and the code in lower case.
// CDKButton opens the panel, but hides itself whenever it is shown. Main thread only.

#include <boost/describe/class.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/view.h"

namespace engine {
class Button;
class InputField;
class Label;
class Scene;
}  // namespace engine

namespace Veltra {

class CDKExchange final : public engine::View {
public:
    struct CDKReward {
        std::string cdk;
        std::int32_t rewardId = 0;

        BOOST_DESCRIBE_CLASS(CDKReward, (), (cdk, rewardId), (), ())
    };
    using Callback = std::function<void(const CDKReward&)>;

    static constexpr std::string_view kTemplate = "sdk/CDKExchange";
    static constexpr std::string_view CDKPrefKey = "CDK_";
    // Text keys (Texts::Get) of what the player reads.
    static constexpr std::string_view InvalidCodeError = "sdk_cdk_invalid_error";
    static constexpr std::string_view UsedCodeError = "sdk_cdk_used_error";

    static CDKExchange* Build(engine::Scene& scene, engine::Node* parent = nullptr);
    // The ASCII letters and digits of the text, in order.
    static std::string ValidateInput(std::string_view text);

    void Init(Callback action) { _action = std::move(action); }
    void SelectInput();
    void UnSelectInput();
    bool ContainsCDK(std::string_view input) const;
    void Confirm();
    void Close();

    std::vector<CDKReward> CDKList;
    engine::InputField* CDKInputField = nullptr;
    engine::Label* WrongText = nullptr;

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnEnable() override;
    void OnFrame(double dt) override;

private:
    void ShowError(std::string_view message);

    Callback _action;
    engine::Button* confirmButton = nullptr;
    engine::Button* closeButton = nullptr;
    bool mWasFocused = false;
};

// Opens the offline panel from the resource "CDKExchange" and forwards its reward.
class CDKButton final : public engine::Component {
public:
    void Init(CDKExchange::Callback action) { _action = std::move(action); }
    CDKExchange* Click();

protected:
    void OnCreate() override;
    // The button takes itself away as soon as it shows, so the panel is not reached through it.
    void OnEnable() override;

private:
    CDKExchange::Callback _action;
};

}  // namespace Veltra
