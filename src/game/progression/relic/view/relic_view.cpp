/*
 * Runs the relic board from binding to purchase. Bind collects the widgets, Init builds the board
 * once, and Show and Hide bracket each visit by pushing and removing requests on the battle stage
 * and the sound manager. The selected relic is the state the detail panel, its button and the
 * purchase all read. A purchase does not redraw anything itself: the new state appears when
 * HandleRelicEvent and HandleCurrencyEvent are called.
 */
#include "game/progression/relic/view/relic_view.h"

#include "base/log.h"
#include "base/text_format.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/game_utils.h"
#include "game/core/requester_key.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/wallet/wallet_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/relic/relic_manager.h"
#include "game/progression/relic/view/relic_item_view.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/widgets/ui_currency_item.h"

namespace Tolvo {

namespace {

constexpr float kMusicTransition = 1.5f;
constexpr float kMusicDuck = 1.f;
constexpr float kMusicDuckTransition = 0.5f;
constexpr base::Color kAffordable{0, 1, 0, 1};
constexpr base::Color kUnaffordable{1, 0, 0, 1};
// Shared by the icon's fade and its scaling, so both end together and the bob starts on a fully
// opaque icon.
constexpr double kIconFade = 0.5;
constexpr float kIconGrowFrom = 2.f;
constexpr float kIconBob = 15.f;
constexpr double kIconBobSeconds = 2.0;

// Drops the message silently when there is no UI manager or no overlay.
void Toast(const std::string& text) {
    auto* ui = UIManager::Instance();
    if (auto* overlay = ui ? ui->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

}  // namespace

void RelicView::Bind(engine::Binder& b) {
    b.Required(ngTokenItem, "ngTokenItem");
    // The count, icon and add button are stored inside the token item, so they can only be bound
    // once it has been found.
    if (ngTokenItem) {
        b.Required(ngTokenItem->count, "ngTokenCount");
        engine::Node* iconNode = nullptr;
        b.Required(iconNode, "ngTokenIcon");
        ngTokenItem->icon = iconNode ? engine::Sprite::Of(*iconNode) : engine::Sprite();
        b.Optional(ngTokenItem->btnAdd, "ngTokenAdd");
    }
    b.Optional(skyBg, "skyBg");
    b.Optional(baguaBg, "baguaBg");
    b.Required(nodeRoot, "nodeRoot");
    // Cleared first so that binding again does not append the same places twice. Child order
    // matters: the n-th child of nodeRoot becomes the place of the n-th relic in the table.
    nodes.clear();
    if (nodeRoot) {
        for (const auto& child : nodeRoot->Children()) {
            nodes.push_back(child.get());
        }
    }
    engine::Node* relicRoot = nullptr;
    b.Required(relicRoot, "relicItemPool");
    engine::Template relicTemplate;
    b.Required(relicTemplate, "relicItemTemplate");
    relicItemPool.SetTemplate(relicTemplate);
    relicItemPool.SetRoot(relicRoot);
    b.Required(detailRoot, "detailRoot");
    b.Required(mMainIconNode, "mainIcon");
    mainIcon = mMainIconNode ? engine::Sprite::Of(*mMainIconNode) : engine::Sprite();
    b.Required(nameText, "nameText");
    b.Required(storyDesc, "storyDesc");
    b.Required(functionDesc, "functionDesc");
    b.Required(priceDesc, "priceDesc");
    b.Required(btnCreate, "btnCreate");
    b.Required(btnBack, "btnBack");
    b.Required(ownedLabel, "ownedLabel");
    b.Optional(btnPosterShare, "btnPosterShare");
    b.Required(btnEffectList, "btnEffectList");
    b.Required(btnEffectBack, "btnEffectBack");
    b.Required(effectSubPanel, "effectSubPanel");
    b.Required(effectListRoot, "effectListRoot");
    b.Required(effectCount, "effectCount");
    engine::Node* effectRoot = nullptr;
    b.Required(effectRoot, "effectItemPool");
    engine::Template effectTemplate;
    b.Required(effectTemplate, "effectItemTemplate");
    effectItemPool.SetTemplate(effectTemplate);
    effectItemPool.SetRoot(effectRoot);
}

// Uses the required widgets without null checks, so it relies on a complete Bind; only the
// optional share button is tested.
void RelicView::OnStart() {
    Listen(btnCreate->onClick, &RelicView::OnClickCreate);
    Listen(btnBack->onClick, [this] { Hide(); });
    Listen(btnEffectList->onClick, &RelicView::OnClickEffectList);
    Listen(btnEffectBack->onClick, [this] { effectSubPanel->SetActive(false); });
    if (btnPosterShare) {
        btnPosterShare->GetNode().SetActive(false);
        Listen(btnPosterShare->onClick, [] { PlatformSDK::Share(ShareSource::SharePoster); });
    }
}

// Returning while unbound leaves mBuilt false, so a later call can still lay out the board.
void RelicView::Init() {
    if (!Bound()) {
        return;
    }
    ngTokenItem->Init(CurrencyID::NgToken, CommonOptionCMD::None);
    BuildBoard();
}

void RelicView::BuildBoard() {
    if (mBuilt) {
        return;
    }
    // Set before the tables are looked up, so the table holder has to exist by the first call;
    // later calls return at once.
    mBuilt = true;
    const auto* tables = TableManager::Instance();
    if (!tables) {
        return;
    }
    const auto& relics = tables->table_item.relics;
    if (nodes.size() < relics.size()) {
        base::LogWarning("[RelicView] Not enough nodes for all relics!");
    }
    // Stops at the shorter of the two lists: with 12 relics and 10 places, the last two relics get
    // no item and only the warning tells of it.
    for (std::size_t i = 0; i < relics.size() && i < nodes.size(); ++i) {
        engine::Node* node = relicItemPool.Get();
        if (!node) {
            break;
        }
        node->SetActive(true);
        node->SetParent(*nodes[i], false);
        node->SetLocalPosition({0, 0});
        auto& view = node->GetOrAddComponent<RelicItemView>();
        view.Init(relics[i]);
        const RelicItem* relic = &relics[i];
        // The handler is stored in the item and holds the board weakly, so it neither keeps the
        // board alive nor calls into a destroyed one. The relic pointer refers to the table's own
        // row.
        auto weak = WeakAs<RelicView>();
        view.onSelect = [weak, relic] {
            if (auto self = weak.lock()) {
                self->SelectRelic(relic);
            }
        };
        mRelics.push_back(&view);
    }
}

bool RelicView::IsShown() const {
    return GetNode().ActiveSelf();
}

// Selecting the current relic again refills the detail panel and restarts its icon animation; with
// nothing selected it hides the panel.
void RelicView::Refresh() {
    if (!Bound()) {
        return;
    }
    ngTokenItem->Refresh();
    RefreshAllNodes();
    SelectRelic(mCurrentSelected);
}

void RelicView::Show() {
    if (!Bound()) {
        return;
    }
    // Cleared before Refresh, so each visit opens with the detail panel hidden.
    mCurrentSelected = nullptr;
    effectSubPanel->SetActive(false);
    Refresh();
    GetNode().SetActive(true);
    // The key is made from this view's address. Hide builds its key the same way, which is how it
    // finds the requests pushed here; both sides must keep using the same object.
    const RequesterKey key(this);
    if (auto* stage = BattleScene::Instance()) {
        stage->PushViewRequest(key, false, false);
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_heavy_bell");
        sfx->PushControlRequest(key, kMusic, kMusicTransition, kMusicDuck, kMusicDuckTransition);
    }
}

void RelicView::Hide() {
    GetNode().SetActive(false);
    const RequesterKey key(this);
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(key);
    }
    if (auto* sfx = SFXManager::Instance()) {
        sfx->RemoveControlRequest(key);
    }
}

// The token balance decides the price colour and whether the button can be pressed, so both are
// derived again; other currencies are ignored.
void RelicView::HandleCurrencyEvent(const EvtArg_CurrencyChange& evt) {
    if (evt.id != CurrencyID::NgToken || !Bound()) {
        return;
    }
    ngTokenItem->Refresh();
    RefreshDetailButton();
}

// Refreshes the button rather than selecting the relic again, so the icon animation is not
// restarted by an ownership change.
void RelicView::HandleRelicEvent() {
    if (!Bound()) {
        return;
    }
    RefreshAllNodes();
    RefreshDetailButton();
}

void RelicView::RefreshAllNodes() {
    for (RelicItemView* view : mRelics) {
        view->RefreshOwnershipState();
    }
    const auto* relics = RelicManager::Instance();
    effectCount->SetText(base::Format("{0}", relics ? relics->GetOwnedRelicCount() : 0));
}

void RelicView::SelectRelic(const RelicItem* relic) {
    mCurrentSelected = relic;
    if (!relic) {
        detailRoot->SetActive(false);
        return;
    }
    detailRoot->SetActive(true);
    // Compares addresses, not ids, so the relic passed in must be the same table row the board
    // item was built from; a copy would highlight nothing.
    for (RelicItemView* view : mRelics) {
        view->SetSelected(view->BindingData == relic);
    }
    mainIcon.SetSource(relic->icon);
    AnimateMainIcon();
    nameText->SetText(relic->GetName());
    storyDesc->SetText(relic->description.empty() ? Localization::Get("relic_mystery")
                                                  : relic->GetDesc());
    functionDesc->SetText(relic->GetFunctionDesc());
    // Needed for an owned relic, because RefreshDetailButton returns before it reaches the price.
    // For one not owned, the price is written again there, possibly as the free text.
    priceDesc->SetText(base::Format("{0}", relic->tokenCost));
    RefreshDetailButton();
}

void RelicView::AnimateMainIcon() {
    engine::Node& icon = *mMainIconNode;
    // A bob left from an earlier selection would keep moving the icon, so running tweens are
    // stopped before opacity, position and scale are reset.
    engine::KillTweens(icon);
    icon.SetOpacity(0);
    icon.SetLocalPosition({0, 0});
    icon.SetLocalScale(kIconGrowFrom);
    engine::FadeTo(icon, 1, kIconFade).SetEase(engine::Ease::OutCubic);
    // The completion callback runs later, so it holds a weak reference and skips the bob if the
    // node is gone. The bob moves between 0 and 15 vertically, 2 seconds each way.
    engine::NodeRef ref = icon.Ref();
    engine::ScaleTo(icon, 1.f, kIconFade).SetEase(engine::Ease::OutCubic).OnComplete([ref] {
        if (auto node = ref.lock()) {
            engine::MoveTo(*node, {0, kIconBob}, kIconBobSeconds)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    });
}

// Shows either the owned label or the craft button, never both, and derives the button's state
// only for a relic not yet owned.
void RelicView::RefreshDetailButton() {
    if (!mCurrentSelected || !btnCreate) {
        return;
    }
    const auto* relics = RelicManager::Instance();
    const bool owned = relics && relics->HasRelic(mCurrentSelected->ID);
    ownedLabel->SetActive(owned);
    btnCreate->GetNode().SetActive(!owned);
    if (owned) {
        return;
    }
    // Without a relic manager the check counts as InvalidRelic, which leaves the button visible
    // but not pressable.
    const RelicPurchaseRsp check =
        relics ? relics->CheckPurchase(mCurrentSelected->ID) : RelicPurchaseRsp::InvalidRelic;
    btnCreate->SetInteractable(check == RelicPurchaseRsp::Success ||
                               check == RelicPurchaseRsp::SuccessFree);
    // Tested before the wallet, so a free purchase shows as affordable even with a balance of 0.
    if (relics && relics->IsCurrentPurchaseFree()) {
        priceDesc->SetText(Localization::Get("common_cost_free"));
        priceDesc->SetColor(kAffordable);
        return;
    }
    priceDesc->SetText(base::Format("{0}", mCurrentSelected->tokenCost));
    const auto* wallet = WalletManager::Instance();
    // An exact balance is enough: at a cost of 30, a balance of 30 shows green and 29 shows red. A
    // missing wallet counts as not affordable.
    const bool affordable =
        wallet && wallet->GetBalance(CurrencyID::NgToken) >= mCurrentSelected->tokenCost;
    priceDesc->SetColor(affordable ? kAffordable : kUnaffordable);
}

// The manager decides the outcome at the moment of the tap, whatever state the button was last
// drawn in; this method only turns the answer into sound and text.
void RelicView::OnClickCreate() {
    auto* relics = RelicManager::Instance();
    if (!mCurrentSelected || !relics) {
        return;
    }
    switch (relics->TryPurchase(mCurrentSelected->ID)) {
        case RelicPurchaseRsp::Success:
        case RelicPurchaseRsp::SuccessFree:
            if (auto* sfx = SFXManager::Instance()) {
                sfx->PlayClip("sfx_relic_craft");
            }
            Toast(GameUtils::ColorByTag(Localization::Get("relic_buy_success"), "lime"));
            break;
        case RelicPurchaseRsp::AlreadyOwned:
            Toast(
                GameUtils::ColorByTag(Localization::Get("relic_buy_err_already_owned"), "yellow"));
            break;
        case RelicPurchaseRsp::NotAffordable:
            Toast(GameUtils::ColorByTag(Localization::Get("relic_buy_err_not_affordable"), "red"));
            break;
        case RelicPurchaseRsp::InvalidRelic:
            break;
    }
}

// Rebuilds the list on every opening, so relics gained since the last one appear.
void RelicView::OnClickEffectList() {
    if (!effectSubPanel) {
        return;
    }
    const auto* relics = RelicManager::Instance();
    if (!relics || relics->GetOwnedRelicCount() == 0) {
        Toast(Localization::Get("relic_null_craft"));
        effectSubPanel->SetActive(false);
        return;
    }
    // Old lines go back to the pool before new ones are taken, so their nodes can serve again.
    // Clearing the list afterwards keeps a line from being released twice.
    for (RelicEffectEntryView* line : mEffects) {
        effectItemPool.Release(&line->GetNode());
    }
    mEffects.clear();
    for (const RelicItem* relic : relics->GetOwnedRelics()) {
        engine::Node* node = effectItemPool.Get();
        if (!node) {
            break;
        }
        node->SetActive(true);
        node->SetParent(*effectListRoot, false);
        node->SetLocalScale(1.f);
        // A node coming back from the pool may already carry its component, which is then reused
        // instead of added a second time.
        auto& line = node->GetOrAddComponent<RelicEffectEntryView>();
        line.Init(*relic);
        mEffects.push_back(&line);
    }
    effectSubPanel->SetActive(true);
}

}  // namespace Tolvo
