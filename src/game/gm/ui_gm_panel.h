#pragma once
// The developer panel: a page of GM buttons and, behind three quick taps on the switch, a
// developer page with maintenance buttons and the command console. It holds no game state but
// the tap counter of the switch; every change goes through the owning manager or the save.

#include <string>

#include "base/signal.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_panel.h"

namespace engine {
class InputField;
}

namespace Tolvo {

class UIGMPanel : public UIPanel {
public:
    struct UIInputWithButton {
        engine::InputField* input = nullptr;
        UIButton* btn = nullptr;
    };

    static constexpr double kSwitchTapWindow = 1.0;
    static constexpr int kSwitchTaps = 3;

    UIButton* btnClose = nullptr;
    UIButton* btnSwitcher = nullptr;
    int switcherClickCount = 0;
    double lastSwitcherClickTime = 0;

    engine::Node* devRoot = nullptr;
    engine::InputField* cmdInput = nullptr;
    UIButton* btnExecuteCmd = nullptr;
    UIButton* btnDeleteSkills = nullptr;
    UIButton* btnDeleteItems = nullptr;
    UIButton* btnLogDevice = nullptr;
    UIButton* btnLogLocalRev = nullptr;

    engine::Node* gmRoot = nullptr;
    UIInputWithButton gmSetLevel, gmSetQuest, gmAddItem, gmSetCrit;
    UIButton* gmSkipAD = nullptr;
    UIButton* gmFinishGuide = nullptr;
    UIButton* gmAddCoin = nullptr;
    UIButton* gmAddCultivationExp = nullptr;
    UIButton* gmAddNgToken = nullptr;
    UIButton* gmAddVipToken = nullptr;
    UIButton* gmClearAllCurrency = nullptr;
    UIButton* gmClearVIP = nullptr;
    UIButton* gmClearAppReview = nullptr;

    void OnShow(const std::any& args) override;

    void OnClickSwitcher();
    void OnSetLevel();
    void OnSetQuest();
    void OnAddItem();
    void OnSetCrit();
    void OnSkipAD();
    void OnFinishGuide();
    void OnAddCoin();
    void OnAddCultivationExp();
    void OnAddNgToken();
    void OnAddVipToken();
    void OnClearAllCurrency();
    void OnClearVIP();
    void OnClearAppReview();
    void OnDeleteSkills();
    void OnDeleteItems();
    void OnLogDevice();
    void OnLogLocalRev();
    void OnExecuteCmd();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void RefreshSkipAdLook();
    static std::string InputText(const UIInputWithButton& control);

    std::vector<base::ScopedConnection> mButtons;
    base::ScopedConnection mCmdEnd;
};

}  // namespace Tolvo
