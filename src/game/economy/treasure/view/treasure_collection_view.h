#pragma once
// The treasure screen: the stones owned and their storage, the appraisal cost and the button that
// spends a stone, and the collection as cards on one tab per tag, with a progress line and a badge
// per tab. Found treasures are claimed from their cards; claimed ones open a detail panel. The
// appraisal panel lives inside this page. While it is open the battle shows but is silent.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/core/event_arg.h"
#include "game/economy/treasure/treasure_table.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class CanvasGroup;
class Label;
}  // namespace engine

namespace Tolvo {

class AlertViewUI;
class TreasureCollectionView;
class TreasureManager;
class TreasureScratchView;

class TreasureItemView : public engine::View {
public:
    engine::Label* itemName = nullptr;
    engine::Sprite icon;
    UIButton* btnClick = nullptr;
    UIButton* btnClaim = nullptr;
    engine::Node* lockMask = nullptr;
    engine::Label* unlockHint = nullptr;  // on the lock cover: the level it can be met from
    engine::Node* labelRoot = nullptr;
    engine::Label* labelName = nullptr;
    const TreasureConfig* BindingTreasure = nullptr;
    TreasureCollectionView* Parent = nullptr;

    void Init(const TreasureConfig* config, TreasureCollectionView* parent);
    // Shows the bound treasure as it stands; false when the card already showed it so.
    bool Refresh();
    void OnClickCard();
    void OnBtnClaim();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    // What the card shows, so that a refresh that changes nothing touches nothing.
    struct Drawn {
        const TreasureConfig* treasure = nullptr;
        TreasureState state = TreasureState::Locked;
        std::string name;
        std::string category;
        std::string unlockHint;
        bool operator==(const Drawn&) const = default;
    };
    void Draw(const Drawn& drawn);

    engine::Node* mIconNode = nullptr;
    std::optional<Drawn> mDrawn;
};

class TreasureDetailView : public engine::View {
public:
    engine::Label* itemName = nullptr;
    engine::Label* bestGrade = nullptr;
    engine::Sprite gradeProgress;
    engine::Sprite typeLabel;
    engine::Label* typeName = nullptr;
    engine::Sprite icon;
    engine::Label* desc = nullptr;
    UIButton* btnBack = nullptr;
    const TreasureConfig* BindingTreasure = nullptr;

    void Show(const TreasureConfig* config);
    void Hide();
    // Red at 0 to green at 1, per channel.
    static base::Color GradeColor(float grade);

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
};

class TreasureCollectionView : public UIPopPage {
public:
    struct TabEntry {
        TreasureTag type = TreasureTag::Common;
        engine::CanvasGroup* tab = nullptr;
        UIButton* btnTab = nullptr;
        engine::Node* pageRoot = nullptr;
        engine::Node* itemsRoot = nullptr;
        AlertViewUI* alert = nullptr;
    };

    UIButton* btnRawClick = nullptr;
    engine::Label* rawCount = nullptr;
    engine::Label* rawCapacity = nullptr;
    UIButton* btnInstruction = nullptr;
    UIButton* btnInstructionBack = nullptr;
    engine::Node* instructionBoard = nullptr;
    engine::Label* costPrice = nullptr;
    TreasureScratchView* scratchView = nullptr;
    AlertViewUI* rawAlert = nullptr;
    engine::CanvasGroup* rootCG = nullptr;
    engine::Label* collectionProgress = nullptr;
    UIItemPool itemPool;
    TreasureDetailView* detailView = nullptr;
    // In tab order; an entry without its button counts as missing.
    std::vector<TabEntry> typedItems;

    void Init() override {}
    void Show() override;
    void Close() override;
    void Refresh();
    void SelectTab(TreasureTag type);
    void IncrementalRefresh(int changedTreasureID);
    void RefreshAlerts();
    void UpdateProgressText();
    TabEntry* GetTabEntry(TreasureTag tag);
    void OnClickRawStone();
    void OnTreasureChange(EventArg arg);

    const std::vector<TreasureItemView*>& Items() const { return mItems; }
    TreasureTag ActiveTags() const { return mActiveTags; }
    // The cards that the last full refresh redrew; every card when it laid them out anew.
    int CardsRedrawn() const { return mCardsRedrawn; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // Where one treasure's card goes.
    struct CardPlace {
        const TreasureConfig* treasure = nullptr;
        engine::Node* itemsRoot = nullptr;
    };
    TabEntry* FirstPresentTab();
    void RefreshStones(const TreasureManager& treasures);
    // Every treasure's place in table order; none, with the error logged, when one has no tab.
    std::optional<std::vector<CardPlace>> PlaceCards(const TreasureTable& table);
    bool CardsSitAt(const std::vector<CardPlace>& places) const;
    void LayOutCards(const std::vector<CardPlace>& places);

    std::vector<TreasureItemView*> mItems;
    int mCardsRedrawn = 0;
    TreasureTag mActiveTags = TreasureTag::Common;
    bool mListening = false;
};

}  // namespace Tolvo
