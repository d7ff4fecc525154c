#pragma once
// The settings panel: music and effect volumes, vibration, the display language (taken up through
// a restart), the manual cloud upload with its cooldown, the feedback form, account deletion, the
// game club on the one host that has it, the handbook and, in developer mode, the GM console.
// Volumes, vibration and language live in the sound and text managers; the panel keeps only the
// upload cooldown, the language it is asking about, and the deletion prompt it built.

#include <string>

#include "base/signal.h"
#include "engine/tween/tween_handle.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_panel.h"
#include "game/ui/framework/ui_toggle.h"
#include "game/ui/framework/ui_value_slider.h"
#include "game/ui/localization/localization.h"

namespace engine {
class Dropdown;
class InputField;
class Label;
}  // namespace engine

namespace Tolvo {

class UISetting : public UIPanel {
public:
    static constexpr float MANUAL_SAVE_CLICK_CD = 5.0f;

    struct ShowArgs {
        bool autoOpenFeedback = false;
    };

    engine::Node* panelRoot = nullptr;
    UIButton* btnBack = nullptr;
    UIButton* btnTouch = nullptr;
    UIValueSlider* bgmSetting = nullptr;
    UIValueSlider* sfxSetting = nullptr;
    UIToggle* vibrateSetting = nullptr;
    UIButton* btnSave = nullptr;
    UIButton* btnDelete = nullptr;
    UIButton* btnGameClub = nullptr;
    UIButton* btnOpenFeedback = nullptr;
    UIButton* btnSpecBook = nullptr;
    engine::Node* languageRoot = nullptr;
    engine::Dropdown* languageSelection = nullptr;
    engine::Label* title = nullptr;
    engine::Label* settingBackInfo = nullptr;
    engine::Label* playerId = nullptr;
    // From the scene: the row of the player id, and its copy button.
    engine::Node* playerIdRoot = nullptr;
    UIButton* btnCopyID = nullptr;
    UIButton* btnCloseFeedback = nullptr;
    engine::Node* feedbackRoot = nullptr;
    engine::InputField* feedbackInputs = nullptr;
    UIButton* btnSendFeedback = nullptr;
    UIButton* btnGM = nullptr;

    UISetting() { layer = UILayer::Popup; }

    void Init() override;
    void OnShow(const std::any& args) override;
    void OnHide() override;

    // Writes the sliders' volumes and the vibration switch to the sound manager and the settings.
    void Apply();
    void OnClickBack();
    void OnClickCopyID();
    void OnClickGameClub();
    void OnClickSpecBook();
    void OnClickOpenFeedback();
    void OnClickCloseFeedback();
    void OnClickSendFeedback();
    void OnManualSave();
    void DeleteAccount();
    // The back end's answer to the deletion request: success wipes the saves and restarts.
    void OnDeleteAccountResult(bool success);
    void OnLanguageSelected(int index);
    static std::string GetNativeLanguageName(Language lang);

    bool IsManualSaveOnCooldown() const { return mIsManualSaveOnCooldown; }
    bool IsFeedbackOpen() const;

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    void LoadValues();
    void ShowVolume(UIValueSlider* setting, float value);
    void BindSlider(UIValueSlider* setting, void (*apply)(float), base::ScopedConnection& slot);
    void SelectCurrentLanguage();
    bool LanguageOffered() const;

    engine::TweenHandle mManualSaveCDTween;
    bool mIsManualSaveOnCooldown = false;
    Language m_pendingLanguage = Language::ZhCN;
    bool m_isRevertingDropdown = false;
    std::string mDeleteTips;
    base::ScopedConnection mBgmChanged;
    base::ScopedConnection mSfxChanged;
    base::ScopedConnection mLanguageChanged;
};

}  // namespace Tolvo
