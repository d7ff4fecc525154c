/*
 * Runs the settings panel: it loads the current state into the controls and passes the player's
 * changes on to the sound, cloud, network, localization and platform services. Init wires the
 * callbacks, and both it and OnShow call LoadValues, so the controls match the managers when the
 * panel opens. A slider move reaches the sound manager at once, while OnHide calls Apply, which
 * writes the values again and saves them. Callbacks that may be answered late hold a weak
 * reference and do nothing to a panel that is gone. A language change and an account deletion each
 * need a confirmation and end in a restart.
 */
#include "game/ui/setting/ui_setting.h"

#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/core/game.h"
#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization_manager.h"
#include "game/ui/localization/text_localization_adapter.h"
#include "game/ui/setting/ui_spec_book.h"

namespace Tolvo {

namespace {

// The dropdown's options are made in this order and a chosen index is looked up here, while
// SelectCurrentLanguage uses the enum's number as the index. Each position must therefore equal
// the value of its language in the enum.
constexpr Language kLanguages[] = {Language::ZhCN, Language::ZhHant};
// The theme's cinnabar: the warning red that sits on rice paper.
constexpr std::string_view kWarnColor = "#B5392A";

void Toast(const std::string& key) {
    if (auto* manager = UIManager::Instance()) {
        if (UIOverlay* overlay = manager->Overlay()) {
            overlay->ShowPopupTips(Localization::Get(key));
        }
    }
}

// Null when there is no UI manager, so the callers test the result before they use it.
UIOverlay* Overlay() {
    auto* manager = UIManager::Instance();
    return manager ? manager->Overlay() : nullptr;
}

void SetTitle(UIValueSlider* setting, std::string_view key) {
    if (!setting) {
        return;
    }
    if (const auto label = setting->title.lock()) {
        label->SetText(Localization::Get(key));
    }
}

// A free function with this signature, so that BindSlider can take it as a plain function pointer.
void SetBgm(float value) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->SetGlobalVolumeBGM(value);
    }
}

void SetSfx(float value) {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->SetGlobalVolumeSFX(value);
    }
}

// The fallback covers both a null setting and a slider that no longer exists. Apply passes the
// manager's own volume here, so in that case it writes back what was already set.
float SliderValue(UIValueSlider* setting, float fallback) {
    if (setting) {
        if (const auto slider = setting->slider.lock()) {
            return slider->Value();
        }
    }
    return fallback;
}

}  // namespace

// Optional controls may stay null and are tested before use; required ones such as title are
// dereferenced directly.
void UISetting::Bind(engine::Binder& b) {
    b.Required(panelRoot, "panelRoot");
    b.Required(btnBack, "btnBack");
    b.Required(btnTouch, "btnTouch");
    b.Required(bgmSetting, "bgmSetting");
    b.Required(sfxSetting, "sfxSetting");
    b.Required(vibrateSetting, "vibrateSetting");
    b.Optional(btnSave, "btnSave");
    b.Optional(btnDelete, "btnDelete");
    b.Required(btnGameClub, "btnGameClub");
    b.Optional(btnOpenFeedback, "btnOpenFeedback");
    b.Optional(btnSpecBook, "btnSpecBook");
    b.Required(languageRoot, "languageRoot");
    b.Required(languageSelection, "languageSelection");
    b.Required(title, "title");
    b.Optional(settingBackInfo, "settingBackInfo");
    b.Required(playerId, "playerId");
    b.Optional(playerIdRoot, "playerIdRoot");
    b.Optional(btnCopyID, "btnCopyID");
    b.Required(btnCloseFeedback, "btnCloseFeedback");
    b.Required(feedbackRoot, "feedbackRoot");
    b.Required(feedbackInputs, "feedbackInputs");
    b.Required(btnSendFeedback, "btnSendFeedback");
    b.Required(btnGM, "btnGM");
}

void UISetting::Init() {
    UIPanel::Init();
    LocalizationSystem::TextLocalizationAdapter::AttachAll(GetNode());
    SetTitle(bgmSetting, "common_music");
    SetTitle(sfxSetting, "common_sfx");
    if (const auto label = vibrateSetting->title.lock()) {
        label->SetText(Localization::Get("common_vibrate"));
    }
    title->SetText(Localization::Get("common_setting"));
    feedbackInputs->SetPlaceholder(Localization::Get("feedback_placeholder"));
    if (settingBackInfo) {
        settingBackInfo->SetText(Localization::Get("common_click_quit"));
    }

    // The whole screen behind the paper closes it; it should not shrink under the finger.
    btnTouch->enableShrinkEffect = false;
    btnBack->AddCallback([this] { OnClickBack(); });
    btnTouch->AddCallback([this] { OnClickBack(); });
    // In developer mode: the GM console takes the settings' place.
    btnGM->AddCallback([this] {
        if (auto* manager = UIManager::Instance()) {
            manager->Show(PanelID::UIGM, {});
        }
        Hide();
    });
    // One table for the buttons that only call a method. A null entry is skipped below, so a scene
    // may leave out an optional button.
    const std::pair<UIButton*, void (UISetting::*)()> actions[] = {
        {btnOpenFeedback, &UISetting::OnClickOpenFeedback},
        {btnCloseFeedback, &UISetting::OnClickCloseFeedback},
        {btnSendFeedback, &UISetting::OnClickSendFeedback},
        {btnGameClub, &UISetting::OnClickGameClub},
        {btnSave, &UISetting::OnManualSave},
        {btnDelete, &UISetting::DeleteAccount},
        {btnSpecBook, &UISetting::OnClickSpecBook},
        {btnCopyID, &UISetting::OnClickCopyID},
    };
    for (const auto& [button, action] : actions) {
        if (button) {
            // The lambda keeps its own copy of the method pointer, because the table is a local
            // that ends with Init while the button keeps the callback.
            button->AddCallback([this, action = action] { (this->*action)(); });
        }
    }

    // LoadValues sets the sliders without notification, so loading does not run these handlers and
    // has to refresh the percentage texts itself.
    BindSlider(bgmSetting, &SetBgm, mBgmChanged);
    BindSlider(sfxSetting, &SetSfx, mSfxChanged);
    LoadValues();

    languageRoot->SetActive(LanguageOffered());
    if (LanguageOffered()) {
        std::vector<std::string> options;
        for (Language lang : kLanguages) {
            options.push_back(GetNativeLanguageName(lang));
        }
        languageSelection->SetOptions(std::move(options));
        SelectCurrentLanguage();
        // The earlier connection is dropped first, so that one choice cannot reach
        // OnLanguageSelected twice.
        mLanguageChanged.Disconnect();
        mLanguageChanged = languageSelection->onValueChanged.Connect(
            [this](int index) { OnLanguageSelected(index); });
    }

    const Game* game = Game::Instance();
    btnGM->GetNode().SetActive(game && game->GM_TOGGLE());
}

// Each move of the slider applies the volume at once, so the player hears it while dragging, and
// then updates the percentage. SaveSettings is not called here; that waits for Apply.
void UISetting::BindSlider(UIValueSlider* setting, void (*apply)(float),
                           base::ScopedConnection& slot) {
    const auto slider = setting->slider.lock();
    if (!slider) {
        return;
    }
    slot = slider->onValueChanged.Connect([this, setting, apply](float value) {
        apply(value);
        ShowVolume(setting, value);
    });
}

// A factor of 1 shows as 100%. In the default rounding mode 0.125 gives 12.5 and shows 12%, while
// 0.375 gives 37.5 and shows 38%.
void UISetting::ShowVolume(UIValueSlider* setting, float value) {
    if (const auto label = setting->value.lock()) {
        // Halves go to the even neighbour, as the loading view's percentages do.
        label->SetPlainText(fmt::format("{}%", static_cast<int>(std::nearbyint(value * 100.f))));
    }
}

// Copies the managers' state into the controls. Without a sound manager the panel shows both
// volumes at 100% and vibration on.
void UISetting::LoadValues() {
    const SFXManager* sfx = SFXManager::Instance();
    const float bgm = sfx ? sfx->BgmGlobalFactor() : 1.f;
    const float effects = sfx ? sfx->SfxGlobalFactor() : 1.f;
    for (const auto& [setting, value] :
         {std::pair{bgmSetting, bgm}, std::pair{sfxSetting, effects}}) {
        if (const auto slider = setting->slider.lock()) {
            // A notifying set would send the value just read straight back to the sound manager.
            slider->SetValueWithoutNotify(value);
        }
        ShowVolume(setting, value);
    }
    if (!sfx || sfx->VibrateOn()) {
        vibrateSetting->TurnOn();
    } else {
        vibrateSetting->TurnOff();
    }
    if (const auto* network = NetworkManager::Instance()) {
        playerId->SetPlainText(network->DisplayUID());
    }
    // The player id comes from the back end's client; its row shows only once there is one.
    if (playerIdRoot) {
        playerIdRoot->SetActive(!playerId->Text().empty());
    }
}

bool UISetting::LanguageOffered() const {
    const auto* manager = LocalizationSystem::LocalizationManager::Instance();
    return manager && manager->ENABLE;
}

// The silent set keeps this from counting as a choice by the player, which would run
// OnLanguageSelected.
void UISetting::SelectCurrentLanguage() {
    languageSelection->SetValueWithoutNotify(static_cast<int>(Localization::CurrentLanguage()));
}

void UISetting::OnShow(const std::any& args) {
    UIPanel::OnShow(args);
    // A form left open when the panel was last hidden is closed before the arguments decide
    // whether to open it again.
    feedbackRoot->SetActive(false);
    // The pointer form of any_cast gives null for empty arguments or another type, so a plain show
    // leaves the form closed.
    if (const auto* show = std::any_cast<ShowArgs>(&args); show && show->autoOpenFeedback) {
        OnClickOpenFeedback();
    }
    LoadValues();
    if (LanguageOffered()) {
        SelectCurrentLanguage();
    }
    UIFunction::GrowIn(panelRoot, 0.25f, 0.75f, engine::Ease::OutCirc);
    btnGameClub->GetNode().SetActive(PlatformSDK::ID() == PlatformID::Wechat);
    // A cooldown may outlast a hide and a new show. The button then stays disabled here, and the
    // delayed call from OnManualSave enables it.
    if (btnSave && !mIsManualSaveOnCooldown) {
        btnSave->SetInteractable(true);
    }
}

void UISetting::OnHide() {
    UIPanel::OnHide();
    Apply();
}

// Runs on each hide, whichever button closed the panel. Without a sound manager there is nothing
// to write to, and nothing is saved.
void UISetting::Apply() {
    auto* sfx = SFXManager::Instance();
    if (!sfx) {
        return;
    }
    sfx->SetGlobalVolumeSFX(SliderValue(sfxSetting, sfx->SfxGlobalFactor()));
    sfx->SetGlobalVolumeBGM(SliderValue(bgmSetting, sfx->BgmGlobalFactor()));
    sfx->SetVibrateOn(vibrateSetting->On());
    sfx->SaveSettings();
}

void UISetting::OnClickBack() {
    Hide();
}

void UISetting::OnClickCopyID() {
    const std::string& shown = playerId->Text();
    if (shown.empty()) {
        return;
    }
    PlatformSDK::CopyClipboard(shown);
    Toast("setting_id_copied");
}

void UISetting::OnClickGameClub() {
    PlatformSDK::OpenClub();
}

void UISetting::OnClickSpecBook() {
    if (auto* manager = UIManager::Instance()) {
        // A jump made from the handbook closes the settings as well.
        auto weak = WeakAs<UISetting>();
        // The jump's id is ignored, since any jump made closes this panel. The handbook stores the
        // callback, so the weak reference keeps it from holding this panel alive.
        auto closeParent = [weak](JumpID) {
            if (auto self = weak.lock()) {
                self->Hide();
            }
        };
        manager->Show(PanelID::UISpecBook, UISpecBook::ShowArgs{0, closeParent});
    }
}

bool UISetting::IsFeedbackOpen() const {
    return feedbackRoot->ActiveSelf();
}

void UISetting::OnClickOpenFeedback() {
    feedbackRoot->SetActive(true);
    // Each opening starts with an empty field, so a draft does not survive closing and reopening
    // the form.
    feedbackInputs->SetText({});
}

void UISetting::OnClickCloseFeedback() {
    feedbackRoot->SetActive(false);
}

void UISetting::OnClickSendFeedback() {
    // An empty message is refused with a toast and the form stays open, so the player can go on
    // typing.
    if (feedbackInputs->Text().empty()) {
        Toast("feedback_null_content");
        return;
    }
    if (auto* network = NetworkManager::Instance()) {
        network->SendFeedback(feedbackInputs->Text(), "player_contact_default", nullptr);
    }
    Toast("feedback_thanks");
    OnClickCloseFeedback();
}

// Starts a forced upload and a cooldown of 5 seconds. The cooldown begins before the upload and
// does not depend on its result, so a quick answer does not free the button early.
void UISetting::OnManualSave() {
    if (mIsManualSaveOnCooldown || !btnSave || !btnSave->Interactable()) {
        return;
    }
    mIsManualSaveOnCooldown = true;
    btnSave->SetInteractable(false);
    // An older timer that was still pending would end the new cooldown too soon.
    mManualSaveCDTween.Kill();
    // Real time: the cooldown also ends while the game's time stands still.
    auto weak = WeakAs<UISetting>();
    mManualSaveCDTween = GetScene()
                             .Tweens()
                             .DelayedCall(MANUAL_SAVE_CLICK_CD,
                                          [weak] {
                                              if (auto self = weak.lock()) {
                                                  self->mIsManualSaveOnCooldown = false;
                                                  // No null test is needed here: OnManualSave returns
                                                  // before it makes this timer when there is no
                                                  // button.
                                                  self->btnSave->SetInteractable(true);
                                              }
                                          })
                             .SetUnscaled();
    if (auto* cloud = CloudSyncManager::Instance()) {
        // The answer only picks the toast; the state of the button belongs to the timer above.
        cloud->ForceUploadLocal([weak](CloudSyncResult result) {
            if (auto self = weak.lock()) {
                Toast(result.state == CloudSyncResult::State::Success ? "common_upload_success"
                                                                      : "common_upload_fail");
            }
        });
    }
}

// Asks for confirmation, then requests the deletion. The prompt is built on first use and kept; a
// language change made in this panel restarts the game, so the kept text is not reused across one.
void UISetting::DeleteAccount() {
    if (mDeleteTips.empty()) {
        // Argument 0 is the colour and is used twice: the first two lines are red, and the closing
        // question keeps the box's normal colour.
        mDeleteTips = fmt::format("<color={0}>{1}</color>\n<color={0}>{2}</color>\n{3}", kWarnColor,
                                  Localization::Get("save_warn_delete_all"),
                                  Localization::Get("save_warn_restart_all"),
                                  Localization::Get("save_warn_ask_confirm"));
    }
    if (UIOverlay* overlay = Overlay()) {
        auto weak = WeakAs<UISetting>();
        overlay->ShowDestructiveBox(Localization::Get("save_warn_delete"), mDeleteTips,
                                    [weak](bool confirmed) {
                                        auto self = weak.lock();
                                        auto* network = NetworkManager::Instance();
                                        // A refusal, or a panel that is gone, ends here before the
                                        // button is disabled or the loading cover is shown.
                                        if (!confirmed || !self) {
                                            return;
                                        }
                                        // From here the button stays disabled and the cover stays
                                        // up until OnDeleteAccountResult undoes both after a
                                        // failure.
                                        if (self->btnDelete) {
                                            self->btnDelete->SetInteractable(false);
                                        }
                                        if (UIOverlay* loading = Overlay()) {
                                            loading->ShowBlockLoading();
                                        }
                                        // A missing network manager takes the same path as a
                                        // refused request, so that the button and the cover are
                                        // reset.
                                        if (!network) {
                                            self->OnDeleteAccountResult(false);
                                            return;
                                        }
                                        // The request captures the weak reference, not self, so a
                                        // pending answer does not keep the panel alive.
                                        network->DeleteAccount([weak](bool success) {
                                            if (auto panel = weak.lock()) {
                                                panel->OnDeleteAccountResult(success);
                                            }
                                        });
                                    });
    }
}

void UISetting::OnDeleteAccountResult(bool success) {
    if (success) {
        // The saves are wiped only after the back end has confirmed, and before the restart, so
        // that the new run does not start from them.
        if (auto* save = SaveManager::Instance()) {
            save->DeleteAllSaves();
        }
        PlatformSDK::Restart();
        return;
    }
    if (btnDelete) {
        btnDelete->SetInteractable(true);
    }
    if (UIOverlay* overlay = Overlay()) {
        overlay->HideBlockLoading();
    }
    Toast("common_op_fail");
}

// Handles a choice in the dropdown. The index must lie within kLanguages, and choosing the
// language already in use asks nothing.
void UISetting::OnLanguageSelected(int index) {
    if (m_isRevertingDropdown || index < 0 || index >= static_cast<int>(std::size(kLanguages))) {
        return;
    }
    const Language chosen = kLanguages[index];
    if (chosen == Localization::CurrentLanguage()) {
        return;
    }
    // The choice waits here while the box is open; the language itself is set only after a yes.
    m_pendingLanguage = chosen;
    UIOverlay* overlay = Overlay();
    if (!overlay) {
        return;
    }
    auto weak = WeakAs<UISetting>();
    overlay->ShowMessageBox(
        Localization::Get("lang_restart_title"), Localization::Get("lang_restart_msg"),
        [weak](bool confirmed) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            if (confirmed) {
                if (auto* manager = LocalizationSystem::LocalizationManager::Instance()) {
                    manager->SetLanguage(self->m_pendingLanguage);
                }
                PlatformSDK::Restart();
                return;
            }
            // A refusal puts the dropdown back on the language in use. The flag makes
            // OnLanguageSelected ignore any change event raised meanwhile, in addition to the
            // silent set, so the question cannot come up again by itself.
            self->m_isRevertingDropdown = true;
            self->SelectCurrentLanguage();
            self->m_isRevertingDropdown = false;
        });
}

// Each name is written in its own language, so that players can find theirs whatever the panel is
// shown in. A value without a case gives its number as text.
std::string UISetting::GetNativeLanguageName(Language lang) {
    switch (lang) {
        case Language::ZhCN:
            return "简体中文";
        case Language::ZhHant:
            return "繁體中文";
    }
    return std::to_string(static_cast<int>(lang));
}

void UISetting::OnDestroy() {
    // Stops a cooldown that is still running, so that its call does not stay scheduled after the
    // panel.
    mManualSaveCDTween.Kill();
    UIPanel::OnDestroy();
}

}  // namespace Tolvo
