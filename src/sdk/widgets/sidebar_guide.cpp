/*
 * Shows the game's icon and name with a button that leads to the sidebar or one that just closes.
 * On start the guide fills itself in the editor or on the Stark host and hides itself anywhere
 * else. Both buttons end in onClose, and the guide does not hide itself then; that is left to
 * whoever listens.
 */
#include "sdk/widgets/sidebar_guide.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/config/remote_config.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"
#include "sdk/panels/panel_support.h"
#include "sdk/ui/sdk_texts.h"

namespace Veltra {

SidebarGuide* SidebarGuide::Build(engine::Scene& scene, engine::Node* parent) {
    engine::Node* root = scene.Instantiate(kTemplate, parent);
    if (root == nullptr) {
        return nullptr;
    }
    Texts::ApplyUnder(*root);
    auto& guide = root->AddComponent<SidebarGuide>();
    // A template that lacks a required item is destroyed whole rather than returned half bound.
    if (!guide.Bound()) {
        root->Destroy();
        return nullptr;
    }
    return &guide;
}

void SidebarGuide::Bind(engine::Binder& b) {
    b.Required(gameIconImage, "gameIconImage");
    b.Required(gameNameText, "gameNameText");
    b.Required(gotoSidebarButton, "gotoSidebarButton");
    b.Required(gotItButton, "gotItButton");
}

void SidebarGuide::OnBound() {
    panels::OnClick(*this, gotoSidebarButton, &SidebarGuide::NavigateToSidebar);
    panels::OnClick(*this, gotItButton, &SidebarGuide::Close);
}

void SidebarGuide::OnStart() {
    const Runtime* runtime = Runtime::Current();
    const bool editor = runtime != nullptr && runtime->Env().editor;
    // The host is asked for only once the SDK is initialized; before that the guide counts as
    // outside Stark.
    const bool stark =
        runtime != nullptr && Vlt::IsInitialized() && Vlt::Host() == RuntimeHost::Stark;
    if (editor || stark) {
        UpdateUI();
    } else {
        GetNode().SetActive(false);
    }
}

// Reads the fields as they are now, so a later change shows only after another call. Without a
// remote config the name text stays untouched.
void SidebarGuide::UpdateUI() {
    engine::Sprite icon = engine::Sprite::Of(*gameIconImage);
    icon.SetSource(gameIcon);
    icon.SetColor(gameIcon.empty() ? base::Color{0, 0, 0, 1} : base::Color{1, 1, 1, 1});
    if (const RemoteConfig* config = RemoteConfig::Instance()) {
        gameNameText->SetPlainText(Texts::InScript(config->appName));
    }
    // The two conditions exclude each other, so at most one button shows, and none when showButton
    // is false.
    gotoSidebarButton->GetNode().SetActive(showButton && gotoSidebar);
    gotItButton->GetNode().SetActive(showButton && !gotoSidebar);
}

// Neither checks the host nor refills the content.
void SidebarGuide::Show() {
    GetNode().SetActive(true);
}

void SidebarGuide::Close() {
    onClose.Emit();
}

void SidebarGuide::NavigateToSidebar() {
    if (Runtime::Current() != nullptr && Vlt::IsInitialized()) {
        Vlt::NavigateToSideBar();
    }
    // Emitted even when the SDK was not ready and no navigation was asked for.
    onClose.Emit();
}

}  // namespace Veltra
