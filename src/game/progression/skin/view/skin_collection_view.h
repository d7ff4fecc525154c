#pragma once
// The skin collection: a carousel of five portrait places with the selected skin in the middle,
// arrows that scroll one skin at a time with wrap-around, and below it the selected skin's name,
// description, effects and the action that fits its state (wear, claim, buy or the unlock
// condition). The sequence is the table's skins padded with placeholders. It shows nothing until
// the portrait templates are loaded; a load that finds none closes it again.

#include <array>
#include <vector>

#include "base/routine.h"
#include "game/core/event_arg.h"
#include "game/progression/skin/skin_table.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/subui/sub_ui.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Tolvo {

class SkinItemView;

class SkinCollectionView : public SubUIBase {
public:
    // One carousel place: where it sits, how large it is and its drawing order (higher on top).
    struct SlotConfig {
        float xPosition = 0;
        float yOffset = 0;
        float scale = 1;
        int sortingOrder = 0;
    };
    static constexpr int kPlaces = 5;
    static constexpr float kOffstage = 250;  // how far beyond the outer places a skin enters

    engine::CanvasGroup* rootCG = nullptr;
    UIButton* btnBack = nullptr;
    engine::Node* blockMask = nullptr;
    engine::Node* displayScrollerRoot = nullptr;
    UIItemPool* skinPool = nullptr;
    UIButton* btnArrowLeft = nullptr;
    UIButton* btnArrowRight = nullptr;
    std::array<SlotConfig, kPlaces> slotConfigs{};
    float scrollDuration = 0.35f;
    int minimumSkinCount = 7;
    engine::Label* roleName = nullptr;
    engine::Label* roleDescription = nullptr;
    engine::Node* placeholderTips = nullptr;
    engine::Node* activeRoot = nullptr;
    UIButton* btnUse = nullptr;
    engine::Node* inuseLabel = nullptr;
    engine::Node* lockRoot = nullptr;
    engine::Label* unlockConditionDesc = nullptr;
    UIButton* btnBuy = nullptr;
    engine::Node* claimRoot = nullptr;
    UIButton* btnClaim = nullptr;
    engine::CanvasGroup* constRoot = nullptr;
    engine::Node* effectRoot = nullptr;
    UIItemPool* effectEntryPool = nullptr;

    void Init() override;
    void Show() override;
    void Close() override;
    // Rebuilds the carousel and the details; no caller in the game.
    void Refresh();
    void SelectSkin(SkinID id);

    SkinID SelectedSkinId() const { return mSelectedSkinId; }
    bool IsTransitioning() const { return mIsTransitioning; }
    const std::vector<SkinID>& ScrollSequence() const { return mScrollSequence; }
    int CenterSkinIndex() const { return mCenterSkinIndex; }
    // The carousel places in place order; an entry may be empty.
    const std::vector<SkinItemView*>& SkinItems() const { return mSkinItems; }

    int GetWrappedIndex(int index) const;
    SkinID GetSkinIdAtOffset(int offset) const;

    void OnClickArrowLeft();
    void OnClickArrowRight();
    void OnClickBuy();
    void OnClickClaim();
    void OnClickUse();

protected:
    void Bind(engine::Binder& b) override;
    void OnDestroy() override;

private:
    void HandlePreload(bool success);
    void InitCarousel();
    void ClearActivePortraits();
    void ReleasePlace(SkinItemView* item);
    SkinItemView* CreateSkinItem(SkinID id, int place);
    void ApplySlotConfig(SkinItemView* item, int place, bool immediate, float duration);
    void UpdateInfomation(SkinID id);
    void ToggleConstRoot(bool show);
    // The buy button's price colour and look follow the purchase's own check; the wallet's
    // changes call it again while the screen is open.
    void RefreshBuyButton();
    void OnCurrencyChanged(EventArg arg);
    void OnSuccessFullyGetSkin();
    void StartScroll(bool isLeft);
    base::Routine ScrollRoutine(bool isLeft);
    void SortHierarchyDepths(SkinItemView* leaving, SkinItemView* entering, bool isLeft);
    void FinalizeSibilingOrder();
    static void ShowTip(const std::string& text);

    std::vector<SkinItemView*> mSkinItems;
    std::vector<SkinID> mScrollSequence;
    int mCenterSkinIndex = 0;
    SkinID mSelectedSkinId = SkinID::None;
    bool mIsTransitioning = false;
    bool mListening = false;
    UIItemPool mSkinPool;
    UIItemPool mEffectPool;
};

}  // namespace Tolvo
