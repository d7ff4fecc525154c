/*
 * Shows the treasure collection: a page of tabs filled with cards, a detail panel for claimed
 * treasures, and the button that spends a stone and opens the scratch view. The page and its cards
 * take their state from TreasureManager and the table. User actions go to the manager, whose
 * OnTreasureChange event comes back to the page and redraws either one card or everything. Bind
 * must have run before anything can be drawn, and Show and Close pair up in the view request they
 * place with the battle scene.
 */
#include "game/economy/treasure/view/treasure_collection_view.h"

#include <algorithm>
#include <string>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/text_format.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "game/audio/sfx_manager.h"
#include "game/combat/stage/battle_scene.h"
#include "game/core/event_manager.h"
#include "game/core/game_utils.h"
#include "game/core/tables/table_manager.h"
#include "game/economy/treasure/treasure_manager.h"
#include "game/economy/treasure/view/treasure_scratch_view.h"
#include "game/ui/alerts/alert_view_ui.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_function.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_overlay.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

using LocalizationSystem::Localization;

namespace {

// Bind tries the indices 0 to 7; a tab numbered higher is not picked up.
constexpr int kMaxTabs = 8;
constexpr float kFadeIn = 0.2f;
constexpr float kUnselectedTabAlpha = 0.5f;
constexpr base::Color kGradeWorst{1, 0.13f, 0.13f, 1};
constexpr base::Color kGradeBest{0.08f, 0.85f, 0.38f, 1};
// A treasure not yet found is its own picture deep in shadow: a flat black would turn a scroll,
// a box or a rubbing into a plain block, while the darkened lines still hint at its shape.
constexpr base::Color kLockedShade{0.22f, 0.2f, 0.18f, 1};

const TreasureTable* Table() {
    const auto* tables = TableManager::Instance();
    return tables ? &tables->table_treasure : nullptr;
}

void Tip(const std::string& text) {
    auto* manager = UIManager::Instance();
    if (UIOverlay* overlay = manager ? manager->Overlay() : nullptr) {
        overlay->ShowPopupTips(text, -1);
    }
}

// Hands back an empty sprite when the node is absent, and the node itself to callers that ask for
// it.
engine::Sprite SpriteOf(engine::Binder& b, std::string_view id, engine::Node** node = nullptr) {
    engine::Node* found = nullptr;
    b.Required(found, id);
    if (node) {
        *node = found;
    }
    return found ? engine::Sprite::Of(*found) : engine::Sprite();
}

}  // namespace

// A card.

void TreasureItemView::Bind(engine::Binder& b) {
    b.Required(itemName, "itemName");
    icon = SpriteOf(b, "icon", &mIconNode);
    b.Required(btnClick, "btnClick");
    b.Required(btnClaim, "btnClaim");
    b.Required(lockMask, "lockMask");
    // The one part a card can do without; Refresh and Draw both test for it.
    b.Optional(unlockHint, "unlockHint");
    b.Required(labelRoot, "labelRoot");
    b.Required(labelName, "labelName");
}

void TreasureItemView::OnBound() {
    Listen(btnClick->onClick, &TreasureItemView::OnClickCard);
    Listen(btnClaim->onClick, &TreasureItemView::OnBtnClaim);
}

// A card reused from the pool still remembers what it last drew, so Refresh redraws it only if the
// new treasure or its state looks different.
void TreasureItemView::Init(const TreasureConfig* config, TreasureCollectionView* parent) {
    BindingTreasure = config;
    Parent = parent;
    Refresh();
}

// Gathers what the card should show and compares it with what was drawn last. The translated texts
// are part of the comparison, so a change of language also leads to a redraw at the next refresh.
// True means the card was redrawn, which the page counts.
bool TreasureItemView::Refresh() {
    const auto* treasures = TreasureManager::Instance();
    const TreasureTable* table = Table();
    if (!BindingTreasure || !treasures || !Bound()) {
        return false;
    }
    const TreasureConfig& treasure = *BindingTreasure;
    const TreasureState state = treasures->GetItemState(treasure.id);
    // The hint text stays empty unless it will be visible, so it cannot cause a redraw of a found
    // card.
    Drawn now{&treasure, state, treasure.GetName(),
              table ? table->GetMatName(treasure.category) : std::string(),
              state == TreasureState::Locked && unlockHint
                  ? Localization::Get("treasure_unlock_level", treasure.unlockLevel)
                  : std::string()};
    if (mDrawn == now) {
        return false;
    }
    Draw(now);
    mDrawn = std::move(now);
    return true;
}

// Both branches set the shade, mask, name, button and label outright, because a card changes state
// in place and may come from the pool with another treasure's looks. Discovered shows the claim
// button, Claimed the category label, and Locked neither.
void TreasureItemView::Draw(const Drawn& drawn) {
    icon.SetSource(drawn.treasure->icon);
    itemName->SetText(drawn.name);
    labelName->SetText(drawn.category);
    const TreasureState state = drawn.state;
    if (state != TreasureState::Locked) {
        icon.SetColor({1, 1, 1, 1});
        lockMask->SetActive(false);
        itemName->GetNode().SetActive(true);
        btnClaim->GetNode().SetActive(state == TreasureState::Discovered);
        labelRoot->SetActive(state == TreasureState::Claimed);
    } else {
        icon.SetColor(kLockedShade);
        lockMask->SetActive(true);
        if (unlockHint) {
            unlockHint->SetText(drawn.unlockHint);
        }
        itemName->GetNode().SetActive(false);
        btnClaim->GetNode().SetActive(false);
        labelRoot->SetActive(false);
    }
}

// The detail panel opens for claimed treasures; a click on a locked or merely discovered card does
// nothing.
void TreasureItemView::OnClickCard() {
    const auto* treasures = TreasureManager::Instance();
    if (!BindingTreasure || !treasures || !treasures->IsClaimed(BindingTreasure->id)) {
        return;
    }
    if (Parent && Parent->detailView) {
        Parent->detailView->Show(BindingTreasure);
    }
}

void TreasureItemView::OnBtnClaim() {
    auto* treasures = TreasureManager::Instance();
    if (!BindingTreasure || !treasures) {
        return;
    }
    // The claim refreshes this card; what the tip needs is read first.
    const std::string name = BindingTreasure->GetName();
    // The manager raises OnTreasureChange with this id, and the page answers by calling Refresh on
    // this card.
    treasures->ClaimTreasure(BindingTreasure->id);
    // A repeated claim is refused but the treasure is in the collection all the same, so it
    // reads as collected; one never found is refused in silence rather than called collected.
    if (!treasures->IsClaimed(BindingTreasure->id)) {
        return;
    }
    Tip(Localization::Get("treasure_name_collected", GameUtils::ColorByTag(name, "yellow")));
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_equip", 1.f, false);
    }
}

// The detail panel.

void TreasureDetailView::Bind(engine::Binder& b) {
    b.Required(itemName, "detailName");
    b.Required(bestGrade, "bestGrade");
    gradeProgress = SpriteOf(b, "gradeProgress");
    typeLabel = SpriteOf(b, "detailTypeLabel");
    b.Required(typeName, "detailTypeName");
    icon = SpriteOf(b, "detailIcon");
    b.Required(desc, "detailDesc");
    b.Required(btnBack, "btnDetailBack");
}

void TreasureDetailView::OnBound() {
    Listen(btnBack->onClick, &TreasureDetailView::Hide);
}

// Blends each channel in a straight line from the worst colour to the best. A grade of 0.5 gives
// red 0.54, green 0.49 and blue 0.255; grades outside 0 to 1 take the nearer end.
base::Color TreasureDetailView::GradeColor(float grade) {
    const float t = std::clamp(grade, 0.f, 1.f);
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    return {mix(kGradeWorst.r, kGradeBest.r), mix(kGradeWorst.g, kGradeBest.g),
            mix(kGradeWorst.b, kGradeBest.b), mix(kGradeWorst.a, kGradeBest.a)};
}

// Does nothing for a null treasure or before the panel is bound. The node is activated last, after
// its texts and pictures have been replaced, so the previous treasure is not what it opens with.
void TreasureDetailView::Show(const TreasureConfig* config) {
    const auto* treasures = TreasureManager::Instance();
    if (!config || !Bound()) {
        return;
    }
    BindingTreasure = config;
    itemName->SetText(config->GetName());
    icon.SetSource(config->icon);
    desc->SetText(config->GetDesc());
    if (const TreasureTable* table = Table()) {
        typeLabel.SetColor(table->GetQualityColor(config->quality));
        typeName->SetText(table->GetMatName(config->category));
    }
    const float best = treasures ? treasures->GetBestGrade(config->id) : 0.f;
    // The grade is a fraction, so 0.85 reads as 85%. The text shows it unclamped, while the bar's
    // fill is limited to 0 to 1.
    bestGrade->SetText(base::Format("{0}%", base::FormatFixed(best * 100, 0)));
    gradeProgress.SetFillAmount(std::clamp(best, 0.f, 1.f));
    gradeProgress.SetColor(GradeColor(best));
    GetNode().SetActive(true);
}

void TreasureDetailView::Hide() {
    GetNode().SetActive(false);
}

// The page.

void TreasureCollectionView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(btnRawClick, "btnRawClick");
    b.Required(rawCount, "rawCount");
    b.Required(rawCapacity, "rawCapacity");
    b.Required(btnInstruction, "btnInstruction");
    b.Required(btnInstructionBack, "btnInstructionBack");
    b.Required(instructionBoard, "instructionBoard");
    b.Required(costPrice, "costPrice");
    b.Required(scratchView, "scratchView");
    b.Optional(rawAlert, "rawAlert");
    b.Required(rootCG, "rootCG");
    b.Required(collectionProgress, "collectionProgress");
    engine::Node* poolRoot = nullptr;
    b.Required(poolRoot, "itemPool");
    engine::Template card;
    b.Required(card, "cardTemplate");
    // The pool needs its template and root before LayOutCards can take cards from it.
    itemPool.SetTemplate(card);
    itemPool.SetRoot(poolRoot);
    b.Required(detailView, "detailView");
    // The tabs are designer data: "tab<i>" with a "tag" property and its parts beside it.
    typedItems.clear();
    for (int i = 0; i < kMaxTabs; ++i) {
        const std::string n = std::to_string(i);
        engine::Node* tabNode = nullptr;
        b.Optional(tabNode, "tab" + n);
        // The numbers may have gaps; a missing tab does not end the search.
        if (!tabNode) {
            continue;
        }
        TabEntry entry;
        const std::string tag = TemplateValues::String(*tabNode, "tag");
        // The property holds the tag's bits as a decimal number, so 6 means LevelStandard and
        // HighValue together, and a tab without the property becomes Common. std::stoi throws on
        // text that does not start with a number.
        entry.type = static_cast<TreasureTag>(tag.empty() ? 1 : std::stoi(tag));
        entry.tab = &tabNode->GetOrAddComponent<engine::CanvasGroup>();
        // The parts may be absent, but a tab without its button is passed over when cards are
        // placed and when a tab is selected.
        b.Optional(entry.btnTab, "btnTab" + n);
        b.Optional(entry.pageRoot, "page" + n);
        b.Optional(entry.itemsRoot, "items" + n);
        b.Optional(entry.alert, "alert" + n);
        typedItems.push_back(entry);
    }
}

void TreasureCollectionView::OnStart() {
    UIPopPage::OnStart();
    Listen(btnRawClick->onClick, &TreasureCollectionView::OnClickRawStone);
    Listen(btnInstruction->onClick, [this] { instructionBoard->SetActive(true); });
    Listen(btnInstructionBack->onClick, [this] { instructionBoard->SetActive(false); });
    for (const TabEntry& entry : typedItems) {
        if (entry.btnTab) {
            // Copied so that the handler holds the tag itself and not a reference to the loop's
            // entry.
            const TreasureTag type = entry.type;
            Listen(entry.btnTab->onClick, [this, type] { SelectTab(type); });
        }
    }
    // The flag keeps the page from registering twice and tells OnDestroy whether there is a
    // registration to remove.
    if (!mListening) {
        mListening = true;
        EventManager::StartListening(GameEvent::OnTreasureChange, this,
                                     &TreasureCollectionView::OnTreasureChange);
    }
}

void TreasureCollectionView::OnDestroy() {
    // Unregisters before the base class tears the page down, so no later event can reach a
    // destroyed page.
    if (mListening) {
        EventManager::StopListening(GameEvent::OnTreasureChange, this,
                                    &TreasureCollectionView::OnTreasureChange);
        mListening = false;
    }
    UIPopPage::OnDestroy();
}

// Brings the page to its starting state: cards refreshed, first tab chosen, and the scratch view,
// detail panel and instructions hidden, whatever was open when it was last closed.
void TreasureCollectionView::Show() {
    GetNode().SetActive(true);
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_ui_switch", 1.f, false);
    }
    UIFunction::FadeIn(rootCG, kFadeIn, engine::Ease::OutCirc);
    UIEvent().ui = &GetNode();
    EventManager::TriggerEvent(GameEvent::OnUIChange, &UIEvent());
    Refresh();
    if (!typedItems.empty()) {
        // If the first tab has no button, SelectTab moves on to the first one that has.
        SelectTab(typedItems.front().type);
    }
    if (scratchView) {
        scratchView->Hide();
    }
    if (detailView) {
        detailView->Hide();
    }
    instructionBoard->SetActive(false);
    if (auto* stage = BattleScene::Instance()) {
        // Close withdraws this request with the same key, so both must go on deriving it from this
        // page.
        stage->PushViewRequest(RequesterKey(this), true, false);
    }
}

void TreasureCollectionView::Close() {
    if (auto* stage = BattleScene::Instance()) {
        stage->RemoveViewRequest(RequesterKey(this));
    }
    // The stone spent on an appraisal left unsold is gone with it, and nothing keeps playing.
    if (auto* sfx = SFXManager::Instance(); sfx && scratchView && scratchView->IsScratching()) {
        sfx->StopLoopingClip();
    }
    UIPopPage::Close();
}

// A tab counts as present when it has a button. The pointer leads into typedItems and is invalid
// once Bind fills that list again.
TreasureCollectionView::TabEntry* TreasureCollectionView::FirstPresentTab() {
    for (TabEntry& entry : typedItems) {
        if (entry.btnTab) {
            return &entry;
        }
    }
    return nullptr;
}

// The first tab sharing any bit wins, so a treasure tagged 6 gets a single card under the
// LevelStandard tab if that comes before the HighValue one, though the progress figures of both
// tabs count it.
TreasureCollectionView::TabEntry* TreasureCollectionView::GetTabEntry(TreasureTag tag) {
    for (TabEntry& entry : typedItems) {
        if (entry.btnTab && SharesTagBit(entry.type, tag)) {
            return &entry;
        }
    }
    return nullptr;
}

void TreasureCollectionView::RefreshStones(const TreasureManager& treasures) {
    const int owned = treasures.GetRawCount();
    rawCount->SetText(GameUtils::FormatCount("", std::to_string(owned)));
    rawCapacity->SetText(
        Localization::Get("treasure_storage_count", owned, treasures.GetRawCapacity()));
    costPrice->SetText(base::FormatFixed(treasures.GetStartCost(), 0));
}

// Works out where each card belongs without touching a node, so the cards on screen can be
// compared with the plan first. A single treasure without a place voids the whole plan, and
// Refresh then closes the page.
std::optional<std::vector<TreasureCollectionView::CardPlace>> TreasureCollectionView::PlaceCards(
    const TreasureTable& table) {
    std::vector<CardPlace> places;
    places.reserve(table.tsItems.size());
    TabEntry* fallback = FirstPresentTab();
    for (const TreasureConfig& treasure : table.tsItems) {
        TabEntry* tab = GetTabEntry(treasure.tag);
        if (!tab) {
            // A tag that no tab covers goes to the first tab with a button instead of being
            // dropped.
            tab = fallback;
        }
        if (!tab || !tab->itemsRoot) {
            base::LogError(
                "[TreasureCollectionView] Critical Error: TabEntry not found for tag {} and no "
                "valid TabEntry is configured!",
                static_cast<int>(treasure.tag));
            return std::nullopt;
        }
        places.push_back({&treasure, tab->itemsRoot});
    }
    return places;
}

// The cards made last still stand, one per place, in order, each under its tab.
bool TreasureCollectionView::CardsSitAt(const std::vector<CardPlace>& places) const {
    // The sizes also differ when LayOutCards could not get a node for some place, or when cards
    // were released elsewhere; the next refresh then lays everything out again.
    if (places.size() != mItems.size() || itemPool.GetActiveItems().size() != mItems.size()) {
        return false;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        const TreasureItemView& card = *mItems[i];
        if (card.BindingTreasure != places[i].treasure ||
            card.GetNode().Parent() != places[i].itemsRoot) {
            return false;
        }
    }
    return true;
}

// Returns all cards to the pool and takes them out again in table order. mItems holds plain
// pointers to components on pooled nodes, so it is emptied together with the release.
void TreasureCollectionView::LayOutCards(const std::vector<CardPlace>& places) {
    itemPool.ReleaseAll();
    mItems.clear();
    for (const CardPlace& place : places) {
        engine::Node* node = itemPool.Get();
        if (!node) {
            continue;
        }
        node->SetParent(*place.itemsRoot);
        // A reused node may keep an old position among its siblings; moving it to the end keeps
        // each tab in table order.
        node->SetAsLastSibling();
        auto& card = node->GetOrAddComponent<TreasureItemView>();
        // A box filled while hidden draws its cards then, not on opening.
        card.BindNow();
        card.Init(place.treasure, this);
        mItems.push_back(&card);
    }
}

// The cards are made on the first fill and kept while every treasure keeps its tab; a refresh
// then redraws only the cards whose treasure changed.
void TreasureCollectionView::Refresh() {
    const TreasureTable* table = Table();
    const auto* treasures = TreasureManager::Instance();
    if (!table || !treasures || !Bound()) {
        return;
    }
    // Done before the cards are placed, so the stone count is current even if placing them fails.
    RefreshStones(*treasures);
    const auto places = PlaceCards(*table);
    if (!places) {
        Close();
        return;
    }
    if (CardsSitAt(*places)) {
        // The predicate does the redrawing and count_if visits every card. An algorithm that stops
        // early, such as any_of, would leave later cards stale.
        mCardsRedrawn = static_cast<int>(std::count_if(
            mItems.begin(), mItems.end(), [](TreasureItemView* card) { return card->Refresh(); }));
    } else {
        LayOutCards(*places);
        mCardsRedrawn = static_cast<int>(mItems.size());
    }
    // Alerts and progress depend on the states of many treasures, so they are updated even when no
    // card was redrawn.
    RefreshAlerts();
    UpdateProgressText();
}

// Looks for a tab whose tag equals the given one exactly, not one that merely shares a bit, then
// falls back to the first tab with a button. With no such tab there is nothing to show, and the
// page closes.
void TreasureCollectionView::SelectTab(TreasureTag type) {
    TabEntry* chosen = nullptr;
    for (TabEntry& entry : typedItems) {
        if (entry.btnTab && entry.type == type) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen) {
        chosen = FirstPresentTab();
    }
    if (!chosen) {
        base::LogError("[TreasureCollectionView] Critical Error: No valid TabEntry is configured!");
        Close();
        return;
    }
    // Set before UpdateProgressText below, which counts by these tags.
    mActiveTags = chosen->type;
    for (TabEntry& entry : typedItems) {
        // Compared by address, so two tabs with the same tag cannot both be lit.
        const bool on = &entry == chosen;
        if (entry.pageRoot) {
            entry.pageRoot->SetActive(on);
        }
        if (entry.tab) {
            entry.tab->SetAlpha(on ? 1.f : kUnselectedTabAlpha);
        }
    }
    UpdateProgressText();
}

// There is one card per table row, so the search can stop at the first match. An id without a card
// is ignored.
void TreasureCollectionView::IncrementalRefresh(int changedTreasureID) {
    for (TreasureItemView* card : mItems) {
        if (card->BindingTreasure && card->BindingTreasure->id == changedTreasureID) {
            card->Refresh();
            return;
        }
    }
}

void TreasureCollectionView::RefreshAlerts() {
    const auto* treasures = TreasureManager::Instance();
    if (!treasures) {
        return;
    }
    for (const TabEntry& entry : typedItems) {
        if (!entry.alert) {
            continue;
        }
        // A tab's alert means a treasure waiting to be claimed; it goes out once the last one
        // under that tag is claimed.
        if (treasures->GetDiscovedCountByTag(entry.type) > 0) {
            entry.alert->Show();
        } else {
            entry.alert->Hide();
        }
    }
    if (rawAlert) {
        if (treasures->GetRawCount() > 0) {
            rawAlert->Show();
        } else {
            rawAlert->Hide();
        }
    }
}

// Covers the selected tab's tags, not the whole collection, so it runs on a change of tab as well
// as on a refresh.
void TreasureCollectionView::UpdateProgressText() {
    const auto* treasures = TreasureManager::Instance();
    if (!treasures || !collectionProgress) {
        return;
    }
    collectionProgress->SetText(Localization::Get("treasure_collection_progress",
                                                  treasures->GetFoundCountByTag(mActiveTags),
                                                  treasures->GetTotalCountByTag(mActiveTags)));
}

void TreasureCollectionView::OnClickRawStone() {
    auto* treasures = TreasureManager::Instance();
    if (!treasures) {
        return;
    }
    // On OK the stone has already been spent, so the scratch view opens without asking again. The
    // switch names each response and has no default, which lets compilers warn when a new one is
    // added.
    switch (treasures->RequestStartScratchGame()) {
        case TreasureGameStartRsp::OK:
            if (scratchView) {
                scratchView->Show();
            }
            break;
        case TreasureGameStartRsp::NotEnoughRaw:
            Tip(Localization::Get("treasure_no_stone"));
            break;
        case TreasureGameStartRsp::NotAffordable:
            Tip(Localization::Get("common_not_enough_coin"));
            break;
        case TreasureGameStartRsp::UnknownError:
            Tip(Localization::Get("common_network_error"));
            break;
    }
}

// A claim carries the treasure's id and redraws one card and the alerts. The stone count and
// progress text can stay, since a claim uses no stone and a discovered treasure already counted as
// found. Events without a payload, such as a stone gained or a new find, refresh the whole page.
void TreasureCollectionView::OnTreasureChange(EventArg arg) {
    if (const auto* change = arg.As<EvtArg_TreasureChange>(); change && change->tsid > 0) {
        IncrementalRefresh(change->tsid);
        RefreshAlerts();
        return;
    }
    Refresh();
}

}  // namespace Tolvo
