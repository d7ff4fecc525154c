/*
 * Borrows one portrait at a time from SkinManager and parents it under this view. Init hands back
 * the previous portrait before it asks for the next, and OnDestroy goes through the same release.
 * Both the portrait and the parent are held weakly, so either may disappear first.
 */
#include "game/progression/skin/view/skin_item_view.h"

#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/skin_collection_view.h"
#include "game/progression/skin/view/skin_portrait_view.h"

namespace Tolvo {

namespace {
constexpr float kColorDuration = 0.3f;
}  // namespace

void SkinItemView::Bind(engine::Binder& b) {
    b.Optional(portraitRoot, "portraitRoot");
}

SkinPortraitView* SkinItemView::BindingSkin() const {
    const auto node = mBinding.lock();
    return node && !node->IsDestroyed() ? node->GetComponent<SkinPortraitView>() : nullptr;
}

SkinCollectionView* SkinItemView::Parent() const {
    return mParent.lock().get();
}

void SkinItemView::Init(SkinID id, SkinCollectionView& parent) {
    SkinId = id;
    mParent = parent.WeakAs<SkinCollectionView>();
    ReleaseSkin();
    auto* skins = SkinManager::Instance();
    SkinPortraitView* portrait = skins ? skins->GetSkinInstance(id) : nullptr;
    if (!portrait) {
        return;
    }
    mBinding = portrait->GetNode().Ref();
    engine::Node& node = portrait->GetNode();
    node.SetParent(portraitRoot ? *portraitRoot : GetNode(), false);
    node.SetLocalPosition({0, 0});
    node.SetLocalScale(1.f);
    node.SetLocalRotation(0);
    node.SetActive(true);
    const bool owned = skins->GetSkinState(id) == SkinState::Owned;
    // With the immediate flag set, SetColor tints in this call and the duration goes unused.
    portrait->SetColor(owned ? portrait->commonColor : portrait->lockedColor, true, kColorDuration);
}

void SkinItemView::ReleaseSkin() {
    SkinPortraitView* portrait = BindingSkin();
    // Cleared before the portrait is handed on, so a second call finds nothing and cannot release
    // it twice.
    mBinding.reset();
    if (!portrait) {
        return;
    }
    if (auto* skins = SkinManager::Instance()) {
        skins->ReleaseSkinInstance(portrait);
    } else {
        portrait->GetNode().Destroy();
    }
}

void SkinItemView::OnDestroy() {
    ReleaseSkin();
}

}  // namespace Tolvo
