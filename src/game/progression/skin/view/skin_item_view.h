#pragma once
// One place of the skin carousel: shows a portrait from the skin manager in full colour when the
// skin is owned and as a silhouette otherwise, and gives it back when it shows another or goes.

#include "engine/ui/view.h"
#include "game/progression/skin/skin_table.h"

namespace Tolvo {

class SkinCollectionView;
class SkinPortraitView;

class SkinItemView : public engine::View {
public:
    engine::Node* portraitRoot = nullptr;  // optional: the portrait's parent, the place by default

    SkinID SkinId = SkinID::None;
    engine::Node& RT() const { return GetNode(); }
    SkinPortraitView* BindingSkin() const;
    SkinCollectionView* Parent() const;

    void Init(SkinID id, SkinCollectionView& parent);
    void ReleaseSkin();

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    engine::NodeRef mBinding;
    std::weak_ptr<SkinCollectionView> mParent;
};

}  // namespace Tolvo
