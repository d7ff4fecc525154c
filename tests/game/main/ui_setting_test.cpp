/*
 * Operates the settings panel through taps, drags and direct handler calls, and checks what
 * reaches the sound manager, the saved settings, the current language and the overlay's message
 * boxes and toasts. The shared fixture supplies the scene and its managers; the Settings class
 * also opens the panel before each test, while HostSettings leaves that to the test. Volume
 * changes take effect and are stored at once, whereas vibration waits until the panel closes, so
 * the order of closing and checking matters. Results of an account deletion are passed straight to
 * the handler.
 */
#include "game/ui/setting/ui_setting.h"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/core/game.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "settings_fixture.h"

namespace {

using Tolvo::Language;
using Tolvo::UISetting;

class Settings : public settingstest::SettingsTest {
protected:
    void SetUp() override {
        SettingsTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the panel
        // pointer without checking it.
        ASSERT_NE(OpenSettings(), nullptr);
    }
    // The control holds its slider weakly. The locked pointer is a temporary, so the returned
    // reference relies on the scene keeping the slider alive, and the panel has to be open and
    // built before this is called.
    engine::Slider& Music() { return *setting->bgmSetting->slider.lock(); }
};

TEST_F(Settings, ShowsTheStoredValuesInItsOwnTextsAndSitsAboveTheScreenBelow) {
    EXPECT_EQ(setting->layer, Tolvo::UILayer::Popup);
    EXPECT_EQ(driver->Read("title"), Key("common_setting"));
    EXPECT_EQ(setting->bgmSetting->title.lock()->ShownText(), Key("common_music"));
    EXPECT_EQ(setting->sfxSetting->value.lock()->ShownText(), "100%");
    EXPECT_TRUE(setting->vibrateSetting->On());
    // The order is part of the contract: the option's index is what OnLanguageSelected receives,
    // and index 1 is stored as the language further down.
    EXPECT_EQ(setting->languageSelection->Options(),
              (std::vector<std::string>{"简体中文", "繁體中文"}));
    // A value without a name of its own falls back to its number, so 5 gives "5".
    EXPECT_EQ(UISetting::GetNativeLanguageName(static_cast<Language>(5)), "5");
    // Not on this platform, and not without developer mode; no id yet, so no id row.
    EXPECT_EQ(driver->Find("btnGameClub"), nullptr);
    EXPECT_EQ(driver->Find("btnGM"), nullptr);
    EXPECT_EQ(driver->Find("playerIdRoot"), nullptr);
    EXPECT_EQ(driver->Find("feedbackRoot"), nullptr);
}

TEST_F(Settings, TheIdRowShowsTheBackEndsIdForThePlayer) {
    driver->GetScene().CreateNode("net").AddComponent<Tolvo::NetworkManager>();
    // SetUp opened the panel before the network manager existed, so it is opened again to pick up
    // the id.
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_NE(driver->Find("playerIdRoot"), nullptr);
    EXPECT_EQ(driver->Read("playerId"), "Guest") << "before any login";
}

TEST_F(Settings, DraggingMusicAppliesAtOnceAndHidingWritesVolumesWithVibration) {
    // The drag goes far past the left end of the track, so the value has to stop at 0 instead of
    // turning negative.
    ASSERT_TRUE(driver->Drag("slider", {-1000, 0}));
    EXPECT_FLOAT_EQ(sfx->BgmGlobalFactor(), 0.f);
    EXPECT_EQ(setting->bgmSetting->value.lock()->ShownText(), "0%");
    EXPECT_FLOAT_EQ(save->Setting().bgm_volume, 0.f) << "written on the change itself";

    // 0.125 is exact in binary, so the percentage is exactly 12.5 and the expected "12%" shows
    // that this half is not rounded up to 13.
    Music().SetValue(0.125f);
    EXPECT_EQ(setting->bgmSetting->value.lock()->ShownText(), "12%");
    Music().SetValue(0.5f);
    EXPECT_FLOAT_EQ(sfx->BgmGlobalFactor(), 0.5f);
    EXPECT_EQ(setting->bgmSetting->value.lock()->ShownText(), "50%");

    ASSERT_TRUE(driver->Tap("trigger"));
    EXPECT_FALSE(setting->vibrateSetting->On());
    EXPECT_TRUE(sfx->VibrateOn()) << "vibration is taken when the panel closes";

    // Closing is the step that passes vibration on to the sound manager and the save. The effects
    // volume was not touched and has to come through as 1.
    ASSERT_TRUE(driver->Tap("btnBack"));
    EXPECT_FALSE(setting->IsShowing());
    EXPECT_FALSE(sfx->VibrateOn());
    EXPECT_FALSE(save->Setting().vibrate_enable);
    EXPECT_FLOAT_EQ(save->Setting().bgm_volume, 0.5f);
    EXPECT_FLOAT_EQ(save->Setting().sfx_volume, 1.f);
}

TEST_F(Settings, ATouchOutsideThePaperClosesItAndATouchOnThePaperDoesNot) {
    ASSERT_TRUE(driver->Tap("panelRoot"));
    EXPECT_TRUE(setting->IsShowing());
    // Near the top of the screen, above the paper (y points up).
    ASSERT_TRUE(driver->TapAt(setting->btnTouch->GetNode().LocalToScene({0, 700})));
    EXPECT_FALSE(setting->IsShowing());
}

TEST_F(Settings, TheSaveButtonRestsFiveSecondsOfRealTimeAfterAPress) {
    ASSERT_TRUE(driver->Tap("btnSave"));
    EXPECT_TRUE(setting->IsManualSaveOnCooldown());
    EXPECT_FALSE(setting->btnSave->Interactable());
    // At time scale 0 game time stands still, so the rest can end below only if it is measured in
    // real time.
    driver->GetScene().SetTimeScale(0);
    driver->Run(4.6);
    // If this press were accepted, a new rest would begin and the button would still be blocked at
    // the end of the test.
    setting->OnManualSave();  // ignored while resting
    EXPECT_TRUE(setting->IsManualSaveOnCooldown());
    // Hiding and showing again does not cut the rest short.
    setting->Hide();
    OpenSettings();
    EXPECT_FALSE(setting->btnSave->Interactable());
    driver->Run(0.2);
    EXPECT_FALSE(setting->IsManualSaveOnCooldown());
    EXPECT_TRUE(setting->btnSave->Interactable());
}

TEST_F(Settings, ChoosingTheOtherLanguageAsksAndCancellingPutsTheChoiceBack) {
    auto& dropdown = *setting->languageSelection;
    // The handler is called directly to reach cases a tap can't: index 7 lies beyond the two
    // options. Neither call may open the message box.
    setting->OnLanguageSelected(0);  // the current one
    setting->OnLanguageSelected(7);  // no such language
    EXPECT_FALSE(MessageBoxShows());

    ASSERT_TRUE(driver->Tap("languageSelection"));
    driver->Step();
    ASSERT_TRUE(driver->Tap("option1"));
    driver->Step();
    ASSERT_TRUE(MessageBoxShows());
    EXPECT_EQ(driver->Read("msgTitle"), Key("lang_restart_title"));
    // Declining sets the dropdown back to 0. That is again the current language, so the handler
    // has nothing to ask about.
    ASSERT_TRUE(driver->Tap("msgBoxBtnNO"));
    driver->Step();
    EXPECT_FALSE(MessageBoxShows()) << "the reset opens no second box";
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(text->CurrentLanguage(), Language::ZhCN);

    ASSERT_TRUE(driver->Tap("languageSelection"));
    driver->Step();
    ASSERT_TRUE(driver->Tap("option1"));
    driver->Step();
    ASSERT_TRUE(MessageBoxShows());
    ASSERT_TRUE(driver->Tap("msgBoxBtnOK"));
    // Accepting switches the language and stores its index, 1, in the settings.
    EXPECT_EQ(text->CurrentLanguage(), Language::ZhHant);
    EXPECT_EQ(save->Setting().language, 1);
}

TEST_F(Settings, FeedbackWantsWordsThenThanksAndCloses) {
    ASSERT_TRUE(driver->Tap("btnOpenFeedback"));
    ASSERT_TRUE(setting->IsFeedbackOpen());
    ASSERT_TRUE(driver->Tap("btnSendFeedback"));
    EXPECT_EQ(LastToast(), Key("feedback_null_content"));
    EXPECT_TRUE(setting->IsFeedbackOpen());
    driver->Run(4);  // the toast leaves

    // The tap puts the focus in the input field, and the step lets that settle before the text is
    // typed.
    ASSERT_TRUE(driver->Tap("feedbackInputs"));
    driver->Step();
    ASSERT_TRUE(driver->Type("首领太强了"));
    ASSERT_TRUE(driver->Tap("btnSendFeedback"));
    EXPECT_FALSE(setting->IsFeedbackOpen());
    EXPECT_EQ(LastToast(), Key("feedback_thanks"));

    // Reopened, the form is empty; the rating prompt opens the panel on it.
    setting->Hide();
    OpenSettings(UISetting::ShowArgs{.autoOpenFeedback = true});
    EXPECT_TRUE(setting->IsFeedbackOpen());
    EXPECT_TRUE(setting->feedbackInputs->Text().empty());
    ASSERT_TRUE(driver->Tap("btnCloseFeedback"));
    EXPECT_FALSE(setting->IsFeedbackOpen());
}

// The look of the message box's confirm button.
std::string ConfirmStyle(const Tolvo::UIOverlay& overlay) {
    const engine::Node* ok = overlay.GetNode().FindRecursive("msgBoxBtnOK");
    const auto* button = ok ? ok->GetComponent<engine::Button>() : nullptr;
    return button ? button->Style() : std::string();
}

TEST_F(Settings, AccountDeletionAsksInRedAndAFailureKeepsTheSaveAndTheButton) {
    // Writes a settings entry first, so that the later checks can tell a save that was kept from
    // one that was wiped.
    save->Setting().bgm_volume = 0.3f;
    save->SaveSetting();
    ASSERT_TRUE(driver->Tap("btnDelete"));
    ASSERT_TRUE(MessageBoxShows());
    EXPECT_EQ(driver->Read("msgTitle"), Key("save_warn_delete"));
    // This reference points into the label's own text, so it is compared before the box is closed
    // and used for another message. The expected string includes the colour tags.
    const std::string& tips =
        overlay->GetNode().FindRecursive("msgBoxTxt")->GetComponent<engine::Label>()->Text();
    EXPECT_EQ(tips, "<color=#B5392A>" + Key("save_warn_delete_all") + "</color>\n<color=#B5392A>" +
                        Key("save_warn_restart_all") + "</color>\n" + Key("save_warn_ask_confirm"));
    EXPECT_EQ(ConfirmStyle(*overlay), "cinnabar") << "the answer that wipes is a warning";
    ASSERT_TRUE(driver->Tap("msgBoxBtnNO"));
    // The same confirm button serves the next message, so a warning style left over from the
    // deletion box would show up here.
    overlay->ShowMessageBox("title", "message", nullptr);
    EXPECT_EQ(ConfirmStyle(*overlay), "jade") << "the next ordinary box asks in jade";
    overlay->HideMessageBox();

    // Recreates the state of a request under way, with the button disabled and the loading cover
    // up. The failure handler has to undo both.
    setting->btnDelete->SetInteractable(false);
    overlay->ShowBlockLoading();
    setting->OnDeleteAccountResult(false);
    EXPECT_TRUE(setting->btnDelete->Interactable());
    EXPECT_EQ(driver->Find("blockLoading"), nullptr);
    EXPECT_EQ(LastToast(), Key("common_op_fail"));
    EXPECT_FALSE(driver->GetScene().Preferences().GetString("SETTING_SAVE").empty());

    // Success comes last because it removes the stored settings that the failure case needs.
    setting->OnDeleteAccountResult(true);
    EXPECT_TRUE(driver->GetScene().Preferences().GetString("SETTING_SAVE").empty());
}

TEST_F(Settings, TheHandbookOpensAboveOnItsFirstPage) {
    ASSERT_TRUE(driver->Tap("btnSpecBook"));
    driver->Run(0.3);
    ASSERT_NE(Book(), nullptr);
    EXPECT_TRUE(Book()->IsShowing());
    EXPECT_EQ(Book()->ActiveTabIndex(), 0);
    EXPECT_GT(Book()->SortingOrder(), setting->SortingOrder());
    // The handbook's own close button, above the settings' one.
    ASSERT_TRUE(driver->TapAt(Book()->btnBack->GetNode().LocalToScene({0, 0})));
    EXPECT_FALSE(Book()->IsShowing());
    EXPECT_TRUE(setting->IsShowing());
}

using HostSettings = settingstest::SettingsTest;

// Uses the base fixture so that the platform and developer mode can be set before the panel is
// first opened.
TEST_F(HostSettings, TheClubShowsOnItsHostTheConsoleButtonInDeveloperModeAndAnIdCanBeCopied) {
    auto& game = driver->GetScene().CreateNode("game").AddComponent<Tolvo::Game>();
    game.SetEnabled(false);  // its start hook is not under test
    game.ToggleGM(true);
    Tolvo::PlatformSDK::SetBuild({.id = Tolvo::PlatformID::Wechat});
    ASSERT_NE(OpenSettings(), nullptr);
    EXPECT_NE(driver->Find("btnGameClub"), nullptr);
    EXPECT_NE(driver->Find("btnGM"), nullptr);
    // The build is static state, so it is reset here both for the reopening below and for the
    // tests that follow.
    Tolvo::PlatformSDK::SetBuild({});

    // The test writes an id into the label itself; once the panel is shown again, the row with its
    // copy button can be tapped.
    setting->playerId->SetPlainText("<b>1024</b>");
    setting->Hide();
    OpenSettings();
    EXPECT_EQ(driver->Find("btnGameClub"), nullptr) << "not on this host";
    ASSERT_TRUE(driver->Tap("btnCopyID"));
    EXPECT_EQ(LastToast(), Key("setting_id_copied"));
}

}  // namespace
