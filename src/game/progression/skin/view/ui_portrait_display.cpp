/*
 * Keeps at most one portrait on show, borrowed from SkinManager and tracked by a weak node
 * reference. SetSkin clears the old portrait before it checks the new id, so None, a missing
 * manager or a missing instance leaves the display empty.
 */
#include "game/progression/skin/view/ui_portrait_display.h"

#include "base/log.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/skin_portrait_view.h"

namespace Tolvo {

SkinPortraitView* UIPortraitDisplay::Shown() const {
    const auto node = mShown.lock();
    return node && !node->IsDestroyed() ? node->GetComponent<SkinPortraitView>() : nullptr;
}

void UIPortraitDisplay::ClearActive() {
    SkinPortraitView* shown = Shown();
    mShown.reset();
    if (!shown) {
        return;
    }
    if (auto* skins = SkinManager::Instance()) {
        skins->ReleaseSkinInstance(shown);
    } else {
        shown->GetNode().Destroy();
    }
}

void UIPortraitDisplay::SetSkin(SkinID skinId) {
    ClearActive();
    if (skinId == SkinID::None) {
        return;
    }
    auto* skins = SkinManager::Instance();
    if (!skins) {
        return;
    }
    if (skins->GetSkinState(skinId) != SkinState::Owned) {
        base::LogError(
            "[UIPortraitDisplay] Trying to display un-owned skin: {}! Resetting to Default skin.",
            SkinIdText(skinId));
        // The check ends the recursion: if Default itself is not owned, the display stays empty
        // instead of calling itself again.
        if (skinId != SkinID::Default) {
            SetSkin(SkinID::Default);
        }
        return;
    }
    SkinPortraitView* portrait = skins->GetSkinInstance(skinId);
    if (!portrait) {
        return;
    }
    engine::Node& node = portrait->GetNode();
    node.SetParent(skinRoot ? *skinRoot : GetNode(), false);
    node.SetLocalPosition({0, 0});
    node.SetLocalScale(1.f);
    node.SetLocalRotation(0);
    node.SetActive(true);
    // Only owned skins get this far, so the full colours are right, and they replace whatever tint
    // the instance last had.
    portrait->SetColor(portrait->commonColor, true, 0);
    mShown = node.Ref();
}

void UIPortraitDisplay::OnDestroy() {
    ClearActive();
}

}  // namespace Tolvo
