/*
 * Switches between two documents in one viewer and fills the privacy policy's text with the
 * product's name. The text is written at creation and again on a language change. Besides its own
 * buttons, the viewer follows the SDK's visibility events, which it subscribes to when it is
 * disabled. A second component fits the sheet to a landscape window each time it is enabled.
 */
#include "game/platform/minor/user_protocol.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/window_layer.h"
#include "engine/ui/label.h"
#include "game/platform/minor/anti_sdk.h"
#include "game/platform/minor/anti_view_support.h"
#include "game/platform/platform_sdk.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/localization_manager.h"

namespace Tolvo::Anti {

namespace {

// Text keys of the privacy policy and of the game's title.
constexpr std::string_view kPrivacyPolicy = "minor_privacy_policy";
constexpr std::string_view kAppTitle = "app_title";
// The mark in the policy's text that stands for the product name; the text tool keeps it as it is
// in the traditional text too.
constexpr std::string_view kProductPlaceholder = "游戏名运行时自动修改";

}  // namespace

std::string UserProtocol::ProductName() {
    // The profile names the product in the simplified script; the game's own title reads in the
    // player's script.
    const auto profile = PlatformSDK::GetCurrentBuildProfile();
    std::string title = Localization::Get(kAppTitle);
    if (!profile || profile->app_name.empty()) {
        return title;
    }
    // Without a manager or its profile texts the comparison below fails, and the profile's name is
    // used as it stands.
    const auto* texts = LocalizationSystem::LocalizationManager::Instance();
    const auto* profileTexts = texts ? texts->Profile() : nullptr;
    // With a title entry whose zhCN is "A", a profile named "A" gives the title in the player's
    // language, while a profile named "C" gives "C" in every language.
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
    // The text is built anew from its key, because the label no longer holds the placeholder once
    // the name is in.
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
    std::string text = Localization::Get(kPrivacyPolicy);
    const std::string name = ProductName();
    const std::string_view placeholder = kProductPlaceholder;
    // The search goes on behind the inserted name, so a name that contains the mark cannot loop. A
    // match at byte 10 with a 4-byte name continues from byte 14.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + name.size())) {
        text.replace(at, placeholder.size(), name);
    }
    privacyPolicy->SetPlainText(text);
}

void UserProtocol::OnStart() {
    mBack = Bind(backBtn, *this, &UserProtocol::BackOnClick);
}

// Connecting here lets a later visibility event reach the viewer while it is hidden and set its
// node active again.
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

// Neither Show method activates the viewer's own node, which BackOnClick turns off, so the caller
// has to do that.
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

// Touches just the viewer and the named page: the background and the other page keep their state,
// and an unknown name changes the viewer alone.
void UserProtocol::HandleVisibilityChanged(bool isVisible, const std::string& itemName) {
    GetNode().SetActive(isVisible);
    if (engine::Node* page = Seek(GetNode(), itemName)) {
        page->SetActive(isVisible);
    }
}

void UserProtocolScreen::OnEnable() {
    const base::Vec2 window = engine::WindowSize(GetScene());
    engine::Node& node = GetNode();
    engine::Node* parent = node.Parent();
    // A square window counts as portrait.
    if (window.y >= window.x || !parent) {
        return;
    }
    const engine::Rect area = parent->LocalRect();
    // A parent 750 high gives a sheet of 550; one under 200 gives 0, not a negative height.
    node.SetSize({node.Size().x, std::max(0.f, area.height - 2 * kLandscapeInset)});
    // Layout runs before the position is read, so that the new height counts in it.
    GetScene().Layout();
    // Centred up and down in the parent; across it stays where it was.
    const base::Vec2 now = parent->SceneToLocal(node.WorldPosition());
    // Moves by the difference, so a sheet already centred stays put on the next showing.
    node.SetLocalPosition(node.LocalPosition() + base::Vec2{0, area.Center().y - now.y});
}

}  // namespace Tolvo::Anti
