#pragma once
// One card of the store tab: the item's name, kind, icon and price (struck through under a VIP
// discount), the lock, the owned count, the demand and wishlist marks, and a shine that sweeps
// across the card face when a Green or better item appears. The card holds its slot by shared
// pointer, so a slot bought or refreshed away stays readable until the next rebuild.

#include "base/animation_curve.h"
#include "base/math.h"
#include "base/routine.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/shop/shop_types.h"

namespace engine {
class Label;
}

namespace Tolvo {

class ShopView;
class UIButton;

class ShopItemView : public engine::View {
public:
    UIButton* btn = nullptr;
    engine::Label* typeTxt = nullptr;
    engine::Label* nameTxt = nullptr;
    engine::Sprite cardFace;
    engine::Sprite iconBg;
    engine::Sprite icon;
    engine::Label* originalPrice = nullptr;
    engine::Label* finalPrice = nullptr;
    engine::Node* strikeThrough = nullptr;  // optional
    engine::Node* iconLock = nullptr;
    engine::Node* countLabel = nullptr;
    engine::Label* count = nullptr;
    engine::Node* demandHint = nullptr;    // optional
    engine::Node* wishlistHint = nullptr;  // optional
    ShopSlotPtr BindingSlot;
    ShopView* Parent = nullptr;

    void Init(ShopSlotPtr slot, ShopView* root);
    void SetHints(bool wishlist, bool demanding);

    void RefreshAppearEffect(ItemQuality quality, base::Color mainColor);
    void PlayAppearEffectNow();
    void ResetAppearEffect();
    void ApplyShineState(base::Color color, float glow, float width, float location);
    static float EvaluateCurve(const base::AnimationCurve* curve, float time, float fallback);
    void OnClick();

    bool ShinePending() const { return mShouldPlayAppearEffect; }
    bool ShinePlaying() const { return mShineRoutine.has_value(); }

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    base::Routine ShineRoutine();
    void StopShine();

    engine::Node* mFaceNode = nullptr;
    engine::Node* mIconBgNode = nullptr;
    engine::Node* mIconNode = nullptr;
    bool mShouldPlayAppearEffect = false;
    base::Color mPendingShineColor{1, 1, 1, 1};
    std::optional<base::RoutineId> mShineRoutine;
};

}  // namespace Tolvo
