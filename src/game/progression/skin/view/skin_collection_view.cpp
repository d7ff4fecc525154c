/*
 * Runs the skin carousel and the detail sheet of its selected skin. Show fills the id sequence,
 * opens the screen behind a mask and requests the portraits; the reply in HandlePreload builds
 * both halves or closes the screen. The centre index and the selected id are shared state:
 * scrolling moves them, and buying, claiming and equipping act on the selected id before the sheet
 * is redrawn from the manager's answer. The transition flag keeps those actions from rebuilding
 * the five places while a scroll routine holds pointers to them. Close stops that routine before
 * the places go back to their pool.
 */
#include "game/progression/skin/view/skin_collection_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/combat/stage/stage_values.h"
#include "game/core/event_manager.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/progression/skin/skin_manager.h"
#include "game/progression/skin/view/skin_item_view.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/localization/text_localization_adapter.h"

namespace Tolvo {

namespace {

using LocalizationSystem::Localization;

// One effect row: its text.
class SkinEffectEntryView : public engine::View {
public:
    engine::Label* functionDesc = nullptr;

protected:
    void Bind(engine::Binder& b) override { b.Required(functionDesc, "functionDesc"); }
};

constexpr float kFadeInDuration = 0.3f;
constexpr float kPlaceDuration = 0.35f;
const base::Color kAffordable{0.2f, 0.8f, 0.2f, 1};
const base::Color kUnaffordable{0.9f, 0.2f, 0.2f, 1};

// Accepts null, so callers can pass the node of an optional button without a test of their own.
void SetActive(engine::Node* node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

}  // namespace

// The use, buy and claim buttons are optional, so code that touches them tests for null first; the
// required members are mostly used directly.
void SkinCollectionView::Bind(engine::Binder& b) {
    b.Required(rootCG, "rootCG");
    b.Required(btnBack, "btnBack");
    b.Required(blockMask, "blockMask");
    b.Required(displayScrollerRoot, "displayScrollerRoot");
    b.Required(btnArrowLeft, "btnArrowLeft");
    b.Required(btnArrowRight, "btnArrowRight");
    b.Required(roleName, "roleName");
    b.Required(roleDescription, "roleDescription");
    b.Required(placeholderTips, "placeholderTips");
    b.Required(activeRoot, "activeRoot");
    b.Optional(btnUse, "btnUse");
    b.Required(inuseLabel, "inuseLabel");
    b.Required(lockRoot, "lockRoot");
    b.Required(unlockConditionDesc, "unlockConditionDesc");
    b.Optional(btnBuy, "btnBuy");
    b.Required(claimRoot, "claimRoot");
    b.Optional(btnClaim, "btnClaim");
    b.Required(constRoot, "constRoot");
    b.Required(effectRoot, "effectRoot");

    engine::Template place;
    b.Required(place, "skinItemTemplate");
    mSkinPool.SetTemplate(place);
    mSkinPool.SetRoot(displayScrollerRoot);
    // CreateSkinItem makes no place while this pointer is null, that is, until Bind has run.
    skinPool = &mSkinPool;
    engine::Template effect;
    b.Required(effect, "effectEntryTemplate");
    mEffectPool.SetTemplate(effect);
    mEffectPool.SetRoot(effectRoot);
    effectEntryPool = &mEffectPool;

    // The designer values: the five places, and the timing and padding of the carousel.
    for (int i = 0; i < kPlaces; ++i) {
        engine::Node* config = nullptr;
        b.Required(config, "slotConfig" + std::to_string(i));
        // A place without its config node keeps the SlotConfig defaults: position 0, 0, scale 1
        // and order 0.
        if (config) {
            SlotConfig& slot = slotConfigs[static_cast<std::size_t>(i)];
            StageValues::Read(*config, "xPosition", slot.xPosition);
            StageValues::Read(*config, "yOffset", slot.yOffset);
            StageValues::Read(*config, "slotScale", slot.scale);
            StageValues::Read(*config, "sortingOrder", slot.sortingOrder);
        }
    }
    StageValues::Read(GetNode(), "scrollDuration", scrollDuration);
    StageValues::Read(GetNode(), "minimumSkinCount", minimumSkinCount);
}

void SkinCollectionView::Init() {
    LocalizationSystem::TextLocalizationAdapter::AttachAll(GetNode());
    const auto bind = [this](UIButton* button, void (SkinCollectionView::*handler)()) {
        if (!button) {
            return;
        }
        // Cleared first, so that running Init again does not leave two handlers on one button.
        button->ClearCallback();
        button->AddCallback(*this, handler);
    };
    bind(btnBack, &SkinCollectionView::Close);
    bind(btnArrowLeft, &SkinCollectionView::OnClickArrowLeft);
    bind(btnArrowRight, &SkinCollectionView::OnClickArrowRight);
    bind(btnBuy, &SkinCollectionView::OnClickBuy);
    bind(btnClaim, &SkinCollectionView::OnClickClaim);
    bind(btnUse, &SkinCollectionView::OnClickUse);
    // Registered once and kept until OnDestroy, not until Close; the handler therefore checks for
    // itself that the screen is open.
    if (!mListening) {
        EventManager::StartListening(GameEvent::OnCurrencyChange, this,
                                     &SkinCollectionView::OnCurrencyChanged);
        mListening = true;
    }
}

void SkinCollectionView::Show() {
    mIsTransitioning = false;
    mScrollSequence.clear();
    auto* skins = SkinManager::Instance();
    const SkinTable* table = skins ? skins->Table() : nullptr;
    if (table) {
        for (const SkinEntry& row : table->skins) {
            if (row.id != SkinID::None) {
                mScrollSequence.push_back(row.id);
            }
        }
    }
    // Padding goes at the end: four table rows with a minimum of seven get three ComingSoon
    // entries. The same id then occurs several times, so an id alone does not identify a position
    // in the sequence.
    while (static_cast<int>(mScrollSequence.size()) < minimumSkinCount) {
        mScrollSequence.push_back(SkinID::ComingSoon);
    }
    const SkinID worn = skins ? skins->CurrentSkin() : SkinID::None;
    // With nothing worn the screen opens on the default skin.
    mSelectedSkinId = worn == SkinID::None ? SkinID::Default : worn;
    const auto at = std::find(mScrollSequence.begin(), mScrollSequence.end(), mSelectedSkinId);
    mCenterSkinIndex =
        at == mScrollSequence.end() ? 0 : static_cast<int>(at - mScrollSequence.begin());

    // Must come before the preload request: HandlePreload ignores a reply while the node is
    // inactive, so a reply given within the request itself would be lost.
    GetNode().SetActive(true);
    UIFunction::FadeIn(rootCG, kFadeInDuration, engine::Ease::OutQuad);
    SetActive(blockMask, true);
    // Before the preload: a load that fails at once closes the screen, and the close must find
    // the request to remove.
    if (auto* stage = BattleScene::Instance()) {
        stage->PushViewRequest(this, true, false);
    }
    if (skins) {
        // The reply may come after this view is gone; the weak reference lets the callback notice
        // that and do nothing.
        auto weak = WeakAs<SkinCollectionView>();
        skins->RequestPreloadSkins([weak](bool success) {
            if (auto self = weak.lock()) {
                self->HandlePreload(success);
            }
        });
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_door_open", 1.f, false);
    }
}

void SkinCollectionView::HandlePreload(bool success) {
    // A reply that arrives after the screen was closed or destroyed must not fill the carousel
    // again.
    if (GetNode().IsDestroyed() || !GetNode().ActiveInHierarchy()) {
        return;
    }
    SetActive(blockMask, false);
    if (success) {
        InitCarousel();
        UpdateInfomation(mSelectedSkinId);
        return;
    }
    ShowTip(Localization::Get("common_network_error"));
    Close();
}

void SkinCollectionView::Close() {
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(this);
    }
    mIsTransitioning = false;
    // Stopped before the places are released, because a suspended scroll still holds pointers to
    // its leaving and entering places. Its last lines then never run, which is why the transition
    // flag is reset here by hand.
    StopAllRoutines();
    ClearActivePortraits();
    mEffectPool.Clear();
    // Comes after the places have released their skins, so none of them still shows a portrait
    // when the cache is emptied.
    if (auto* skins = SkinManager::Instance()) {
        skins->ClearAllCache();
    }
    GetNode().SetActive(false);
}

void SkinCollectionView::OnDestroy() {
    if (mListening) {
        EventManager::StopListening(GameEvent::OnCurrencyChange, this,
                                    &SkinCollectionView::OnCurrencyChanged);
        mListening = false;
    }
    ClearActivePortraits();
    // Close only returns the places to the pool for the next opening; here the pools themselves
    // are emptied as well.
    mSkinPool.Clear();
    mEffectPool.Clear();
    if (auto* skins = SkinManager::Instance()) {
        skins->ClearAllCache();
    }
    SubUIBase::OnDestroy();
}

void SkinCollectionView::Refresh() {
    InitCarousel();
    UpdateInfomation(mSelectedSkinId);
}

void SkinCollectionView::SelectSkin(SkinID id) {
    // A running scroll refuses the selection: rebuilding the carousel now would release places the
    // routine still works with.
    if (id == SkinID::None || mIsTransitioning || id == mSelectedSkinId) {
        return;
    }
    mSelectedSkinId = id;
    const auto at = std::find(mScrollSequence.begin(), mScrollSequence.end(), id);
    // An id outside the sequence centres the first entry; a repeated id centres its first
    // occurrence.
    mCenterSkinIndex =
        at == mScrollSequence.end() ? 0 : static_cast<int>(at - mScrollSequence.begin());
    InitCarousel();
    UpdateInfomation(id);
}

// Maps any index onto the sequence. With seven entries, 7 becomes 0, and -1 becomes (-1 + 7) % 7 =
// 6. An empty sequence gives 0, which is no valid position, so callers check for emptiness
// themselves.
int SkinCollectionView::GetWrappedIndex(int index) const {
    const int count = static_cast<int>(mScrollSequence.size());
    if (count == 0) {
        return 0;
    }
    // C++ keeps the sign of the dividend: bring a negative remainder back into range.
    return ((index % count) + count) % count;
}

// With seven entries and the centre at 0, offset -2 gives entry 5, so the carousel has no end on
// either side.
SkinID SkinCollectionView::GetSkinIdAtOffset(int offset) const {
    if (mScrollSequence.empty()) {
        return SkinID::None;
    }
    return mScrollSequence[static_cast<std::size_t>(GetWrappedIndex(mCenterSkinIndex + offset))];
}

// Rebuilds all five places around the centre index; offset -2 lands in place 0, offset 0 in place
// 2 and offset 2 in place 4. A sequence shorter than five repeats itself: three entries centred on
// 0 show 1, 2, 0, 1, 2.
void SkinCollectionView::InitCarousel() {
    ClearActivePortraits();
    for (int offset = -2; offset <= 2; ++offset) {
        // A null result is stored too. The list must keep five entries, since an entry's position
        // in it is its place in the carousel.
        mSkinItems.push_back(CreateSkinItem(GetSkinIdAtOffset(offset), offset + 2));
    }
    FinalizeSibilingOrder();
}

void SkinCollectionView::ReleasePlace(SkinItemView* item) {
    if (!item) {
        return;
    }
    // The node returns to the pool for reuse; a tween left running would go on moving it under its
    // next skin.
    engine::KillTweens(item->GetNode());
    item->ReleaseSkin();
    mSkinPool.Release(&item->GetNode());
}

void SkinCollectionView::ClearActivePortraits() {
    // Every place out of the pool, not only those in the carousel: a scroll cut short by a close
    // leaves its incoming place outside the list.
    for (engine::Node* node : mSkinPool.GetActiveItems()) {
        ReleasePlace(node->GetComponent<SkinItemView>());
        mSkinPool.Release(node);
    }
    mSkinItems.clear();
}

// Takes a node from the pool and sets it directly into its place. The result is not yet in
// mSkinItems: the caller adds it, at once in InitCarousel, after the animation in ScrollRoutine.
SkinItemView* SkinCollectionView::CreateSkinItem(SkinID id, int place) {
    if (id == SkinID::None || !displayScrollerRoot || !skinPool) {
        return nullptr;
    }
    engine::Node* node = mSkinPool.Get();
    if (!node) {
        return nullptr;
    }
    auto& item = node->GetOrAddComponent<SkinItemView>();
    item.Init(id, *this);
    ApplySlotConfig(&item, place, true, kPlaceDuration);
    return &item;
}

void SkinCollectionView::ApplySlotConfig(SkinItemView* item, int place, bool immediate,
                                         float duration) {
    if (!item || place < 0 || place >= kPlaces) {
        return;
    }
    const SlotConfig& slot = slotConfigs[static_cast<std::size_t>(place)];
    engine::Node& node = item->RT();
    // Ends earlier motion first, so that two tweens never pull the same place towards different
    // targets.
    engine::KillTweens(node);
    if (immediate) {
        node.SetLocalScale(slot.scale);
        node.SetLocalRotation(0);
        node.SetLocalPosition({slot.xPosition, slot.yOffset});
        // Provisional while the carousel is being filled, as each new sibling shifts the others;
        // FinalizeSibilingOrder settles the order afterwards.
        node.SetSiblingIndex(slot.sortingOrder);
        return;
    }
    // The animated path leaves the sibling index alone; SortHierarchyDepths has set it for the
    // whole scroll beforehand.
    engine::MoveTo(node, {slot.xPosition, slot.yOffset}, duration).SetEase(engine::Ease::OutQuad);
    engine::ScaleTo(node, slot.scale, duration).SetEase(engine::Ease::OutQuad);
}

// Hides by alpha and interaction and leaves the node active.
void SkinCollectionView::ToggleConstRoot(bool show) {
    if (constRoot) {
        constRoot->SetAlpha(show ? 1.f : 0.f);
        constRoot->SetInteractable(show);
    }
}

// Redraws the sheet for one skin. Set mSelectedSkinId before calling, because the buy button's
// check reads that member and not the id passed in.
void SkinCollectionView::UpdateInfomation(SkinID id) {
    // Returned before any early exit, so the previous skin's effect rows do not remain under the
    // new one.
    mEffectPool.ReleaseAll();
    auto* skins = SkinManager::Instance();
    const SkinTable* table = skins ? skins->Table() : nullptr;
    const SkinEntry* row = table ? table->GetSkin(id) : nullptr;
    if (!row) {
        SetActive(activeRoot, false);
        SetActive(lockRoot, false);
        SetActive(claimRoot, false);
        roleName->SetText("");
        return;
    }
    roleName->SetPlainText(row->GetName());
    // Reached only if the table has a row for ComingSoon; without one, the padding entries end in
    // the branch above with an empty name.
    if (id == SkinID::ComingSoon) {
        SetActive(activeRoot, false);
        SetActive(lockRoot, false);
        SetActive(claimRoot, false);
        SetActive(placeholderTips, true);
        ToggleConstRoot(false);
        return;
    }
    SetActive(placeholderTips, false);
    ToggleConstRoot(true);
    // The story stands on the sheet in every state, so a skin still to be won shows what it is.
    roleDescription->SetPlainText(row->GetDesc());
    for (const SkinEffectEntry& effect : row->effects) {
        // An effect without a text key gets no row on the sheet.
        if (effect.description.empty()) {
            continue;
        }
        engine::Node* entry = mEffectPool.Get();
        if (!entry) {
            break;
        }
        // A reused row may still hold its old position among its siblings; moving each to the end
        // keeps the rows in table order.
        entry->SetAsLastSibling();
        auto& line = entry->GetOrAddComponent<SkinEffectEntryView>();
        if (line.functionDesc) {
            line.functionDesc->SetPlainText(effect.GetDescription());
        }
    }
    // The manager pointer needs no test here: a row can only have come from its table. Each state
    // sets all three roots, so nothing of the last skin's state stays visible.
    switch (skins->GetSkinState(id)) {
        case SkinState::Unlockable:
            if (row->unlockType == SkinUnlockType::CostPrice) {
                SetActive(lockRoot, true);
                SetActive(activeRoot, false);
                SetActive(claimRoot, false);
                // Price and unlock condition share the lock root, so one is hidden whenever the
                // other is shown.
                SetActive(&unlockConditionDesc->GetNode(), false);
                if (btnBuy) {
                    btnBuy->GetNode().SetActive(true);
                    btnBuy->SetText(base::FormatFixed(row->unlockCost.amount, 0));
                    // Only after the button is active, since RefreshBuyButton returns early for an
                    // inactive one.
                    RefreshBuyButton();
                    // An icon is looked up only for a currency price; another resource type, or an
                    // id without a config, leaves the button's icon as it was.
                    const auto* tables = TableManager::Instance();
                    const CurrencyMetadata* currency =
                        tables && row->unlockCost.type == ResourceType::Currency
                            ? tables->table_economy.GetCurrencyConfig(
                                  static_cast<CurrencyID>(row->unlockCost.id))
                            : nullptr;
                    if (currency) {
                        btnBuy->SetIcon(currency->icon);
                    }
                }
            } else {
                SetActive(claimRoot, true);
                SetActive(activeRoot, false);
                SetActive(lockRoot, false);
                SetActive(btnClaim ? &btnClaim->GetNode() : nullptr, true);
            }
            break;
        case SkinState::Owned: {
            SetActive(activeRoot, true);
            SetActive(lockRoot, false);
            SetActive(claimRoot, false);
            const bool worn = skins->CurrentSkin() == id;
            // The use button and the in-use label exclude each other: exactly one applies to an
            // owned skin.
            SetActive(btnUse ? &btnUse->GetNode() : nullptr, !worn);
            SetActive(inuseLabel, worn);
            break;
        }
        case SkinState::Locked: {
            SetActive(lockRoot, true);
            SetActive(activeRoot, false);
            SetActive(claimRoot, false);
            SetActive(btnBuy ? &btnBuy->GetNode() : nullptr, false);
            SetActive(&unlockConditionDesc->GetNode(), true);
            std::string condition;
            if (row->unlockType == SkinUnlockType::LevelReached) {
                condition = Localization::Get("skin_unlock_by_level", row->reqLevel);
            } else if (row->unlockType == SkinUnlockType::NGReached) {
                condition = Localization::Get("skin_unlock_by_ng", row->reqNG);
            } else {
                // Every other unlock type gets the general activity text, which takes no number.
                condition = Localization::Get("skin_unlock_activity");
            }
            unlockConditionDesc->SetPlainText(condition);
            break;
        }
    }
}

void SkinCollectionView::RefreshBuyButton() {
    const auto* skins = SkinManager::Instance();
    // Tests the button's own active flag, which UpdateInfomation sets for a purchasable skin and
    // clears for a locked one.
    if (!btnBuy || !btnBuy->GetNode().ActiveSelf() || !skins) {
        return;
    }
    // The price in red and the button dimmed while the purchase would be refused; a tap still
    // says why.
    const bool affordable = skins->CheckBuySkin(mSelectedSkinId);
    btnBuy->SetTextColor(affordable ? kAffordable : kUnaffordable);
    btnBuy->SetDimmed(!affordable);
}

void SkinCollectionView::OnCurrencyChanged(EventArg /*arg*/) {
    if (GetNode().ActiveInHierarchy()) {
        RefreshBuyButton();
    }
}

void SkinCollectionView::ShowTip(const std::string& text) {
    auto* manager = UIManager::Instance();
    if (auto* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

void SkinCollectionView::OnClickBuy() {
    auto* skins = SkinManager::Instance();
    // During a scroll the selected id has already moved on and the places are in motion; a success
    // would rebuild the carousel under the running routine.
    if (mIsTransitioning || mSelectedSkinId == SkinID::None || !skins) {
        return;
    }
    if (skins->TryBuySkin(mSelectedSkinId)) {
        OnSuccessFullyGetSkin();
    } else {
        ShowTip(Localization::Get("common_not_enough_coin"));
    }
}

void SkinCollectionView::OnClickClaim() {
    auto* skins = SkinManager::Instance();
    if (mIsTransitioning || mSelectedSkinId == SkinID::None || !skins) {
        return;
    }
    // A refused claim changes nothing and shows no tip.
    if (skins->TryClaimSkin(mSelectedSkinId)) {
        OnSuccessFullyGetSkin();
    }
}

void SkinCollectionView::OnClickUse() {
    auto* skins = SkinManager::Instance();
    if (mIsTransitioning || mSelectedSkinId == SkinID::None || !skins) {
        return;
    }
    if (!skins->EquipSkin(mSelectedSkinId)) {
        return;
    }
    // The row is needed for the tip alone; without it the message carries an empty name.
    const SkinEntry* row = skins->Table() ? skins->Table()->GetSkin(mSelectedSkinId) : nullptr;
    ShowTip(Localization::Get("skin_change_to", row ? row->GetName() : std::string()));
    // The worn skin has changed, so the places are made anew and the sheet swaps the use button
    // for the in-use label.
    InitCarousel();
    UpdateInfomation(mSelectedSkinId);
}

void SkinCollectionView::OnSuccessFullyGetSkin() {
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_relic_craft", 1.f, false);
    }
    auto* skins = SkinManager::Instance();
    const SkinEntry* row =
        skins && skins->Table() ? skins->Table()->GetSkin(mSelectedSkinId) : nullptr;
    ShowTip(Localization::Get(
        "skin_unlocked", GameUtils::ColorByTag(row ? row->GetName() : std::string(), "yellow")));
    // The sheet asks for the state again, so the buy or claim action gives way to that of an owned
    // skin.
    InitCarousel();
    UpdateInfomation(mSelectedSkinId);
}

void SkinCollectionView::OnClickArrowLeft() {
    StartScroll(false);
}

void SkinCollectionView::OnClickArrowRight() {
    StartScroll(true);
}

// isLeft is the direction in which the places move: the right arrow passes true, and the next skin
// comes in from the right.
void SkinCollectionView::StartScroll(bool isLeft) {
    if (mIsTransitioning || mScrollSequence.size() < 2) {
        return;
    }
    StartRoutine(ScrollRoutine(isLeft));
}

base::Routine SkinCollectionView::ScrollRoutine(bool isLeft) {
    // The list is empty until the portraits have loaded. Leaving before the flag is set matters,
    // as nothing would clear it afterwards.
    if (mSkinItems.size() < static_cast<std::size_t>(kPlaces)) {
        co_return;
    }
    mIsTransitioning = true;
    // Centre and selection change before the animation, so the sheet already describes the
    // incoming skin while the places move. With seven entries, a left scroll from 6 wraps to 0.
    mCenterSkinIndex = GetWrappedIndex(mCenterSkinIndex + (isLeft ? 1 : -1));
    mSelectedSkinId = mScrollSequence[static_cast<std::size_t>(mCenterSkinIndex)];
    UpdateInfomation(mSelectedSkinId);

    const SlotConfig& first = slotConfigs.front();
    const SlotConfig& last = slotConfigs.back();
    SkinItemView* leaving = isLeft ? mSkinItems.front() : mSkinItems.back();
    SkinItemView* entering = nullptr;
    if (isLeft) {
        // The centre has already moved, so offset 2 is counted from the new one. Centred on 3 of
        // seven, the places show 1 to 5; a left scroll centres 4 and brings in 6.
        entering = CreateSkinItem(GetSkinIdAtOffset(2), kPlaces - 1);
        if (entering) {
            // Creation put the place at its final position; it is now moved outside to slide in.
            // With the last place at x 400 it starts at 650, already at its final scale.
            entering->RT().SetLocalPosition({last.xPosition + kOffstage, last.yOffset});
            entering->RT().SetLocalScale(last.scale);
        }
    } else {
        entering = CreateSkinItem(GetSkinIdAtOffset(-2), 0);
        if (entering) {
            entering->RT().SetLocalPosition({first.xPosition - kOffstage, first.yOffset});
            entering->RT().SetLocalScale(first.scale);
        }
    }
    SortHierarchyDepths(leaving, entering, isLeft);

    // The leaving place slides out at its own height and keeps its scale.
    if (leaving) {
        engine::Node& node = leaving->RT();
        const float x = isLeft ? first.xPosition - kOffstage : last.xPosition + kOffstage;
        engine::MoveTo(node, {x, node.LocalPosition().y}, scrollDuration)
            .SetEase(engine::Ease::OutQuad);
    }
    // Each remaining place takes the config of its neighbour: on a left scroll, item 1 goes to
    // place 0 and item 4 to place 3, which frees place 4 for the entering one.
    if (isLeft) {
        for (int i = 1; i < kPlaces; ++i) {
            ApplySlotConfig(mSkinItems[static_cast<std::size_t>(i)], i - 1, false, scrollDuration);
        }
        ApplySlotConfig(entering, kPlaces - 1, false, scrollDuration);
    } else {
        for (int i = 0; i < kPlaces - 1; ++i) {
            ApplySlotConfig(mSkinItems[static_cast<std::size_t>(i)], i + 1, false, scrollDuration);
        }
        ApplySlotConfig(entering, 0, false, scrollDuration);
    }

    // Waits as long as the tweens run, so the leaving place is off the carousel when it is
    // released.
    co_await base::WaitSeconds{scrollDuration};

    ReleasePlace(leaving);
    // The list changes only now, as the loops above rely on the old positions. One entry goes and
    // one comes, even a null one, so the count stays five.
    if (isLeft) {
        mSkinItems.erase(mSkinItems.begin());
        mSkinItems.push_back(entering);
    } else {
        mSkinItems.pop_back();
        mSkinItems.insert(mSkinItems.begin(), entering);
    }
    FinalizeSibilingOrder();
    mIsTransitioning = false;
}

// Sets the drawing order for the six places visible during a scroll, by the place each is moving
// to. With orders 0, 1, 2, 1, 0, a left scroll draws leaving and entering first, then items 1, 2,
// 4 and 3, so the future centre is on top.
void SkinCollectionView::SortHierarchyDepths(SkinItemView* leaving, SkinItemView* entering,
                                             bool isLeft) {
    std::vector<std::pair<SkinItemView*, int>> depths;
    if (leaving) {
        depths.emplace_back(leaving, 0);
    }
    if (entering) {
        depths.emplace_back(entering, 0);
    }
    if (isLeft) {
        for (int i = 1; i < kPlaces; ++i) {
            if (SkinItemView* item = mSkinItems[static_cast<std::size_t>(i)]) {
                depths.emplace_back(item,
                                    slotConfigs[static_cast<std::size_t>(i - 1)].sortingOrder);
            }
        }
    } else {
        for (int i = kPlaces - 2; i >= 0; --i) {
            if (SkinItemView* item = mSkinItems[static_cast<std::size_t>(i)]) {
                depths.emplace_back(item,
                                    slotConfigs[static_cast<std::size_t>(i) + 1].sortingOrder);
            }
        }
    }
    // Stable: places of equal order keep the order they were listed in.
    std::stable_sort(depths.begin(), depths.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    // The rank becomes the sibling index, not the order value itself, so designer orders may have
    // gaps or repeats.
    for (std::size_t i = 0; i < depths.size(); ++i) {
        depths[i].first->RT().SetSiblingIndex(static_cast<int>(i));
    }
}

void SkinCollectionView::FinalizeSibilingOrder() {
    std::vector<std::pair<SkinItemView*, int>> depths;
    // Empty places are skipped and leave no gap in the sibling indices.
    for (std::size_t i = 0; i < mSkinItems.size() && i < slotConfigs.size(); ++i) {
        if (mSkinItems[i]) {
            depths.emplace_back(mSkinItems[i], slotConfigs[i].sortingOrder);
        }
    }
    // Each place takes its sorting order; ordered first, so that setting one index does not
    // shift a place that has already taken its own.
    std::stable_sort(depths.begin(), depths.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (std::size_t i = 0; i < depths.size(); ++i) {
        depths[i].first->RT().SetSiblingIndex(static_cast<int>(i));
    }
}

}  // namespace Tolvo
