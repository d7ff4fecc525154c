#pragma once
// The relic board: every relic of the catalogue on its fixed place, the selected one's story,
// effect and price with the button that crafts it, and the list of what the owned relics do.
// A page of the main screen, shown over a hidden and silent battle with its own music.

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class Label;
}

namespace Tolvo {

struct EvtArg_CurrencyChange;
struct RelicItem;
class RelicEffectEntryView;
class RelicItemView;
class UICurrencyItem;

class RelicView : public engine::View {
public:
    static constexpr const char* kMusic = "bgm_relics";

    UICurrencyItem* ngTokenItem = nullptr;
    engine::Node* skyBg = nullptr;
    engine::Node* baguaBg = nullptr;
    engine::Node* nodeRoot = nullptr;
    std::vector<engine::Node*> nodes;  // the board's places, in table order
    UIItemPool relicItemPool;
    engine::Node* detailRoot = nullptr;
    engine::Sprite mainIcon;
    engine::Label* nameText = nullptr;
    engine::Label* storyDesc = nullptr;
    engine::Label* functionDesc = nullptr;
    engine::Label* priceDesc = nullptr;
    UIButton* btnCreate = nullptr;
    UIButton* btnBack = nullptr;
    engine::Node* ownedLabel = nullptr;
    UIButton* btnPosterShare = nullptr;
    UIButton* btnEffectList = nullptr;
    UIButton* btnEffectBack = nullptr;
    engine::Node* effectSubPanel = nullptr;
    engine::Node* effectListRoot = nullptr;
    engine::Label* effectCount = nullptr;
    UIItemPool effectItemPool;

    // Binds the token counter and lays out the board, once.
    void Init();
    void Refresh();
    void Show();
    void Hide();
    bool IsShown() const;
    void HandleCurrencyEvent(const EvtArg_CurrencyChange& evt);
    void HandleRelicEvent();
    void SelectRelic(const RelicItem* relic);

    const RelicItem* CurrentSelected() const { return mCurrentSelected; }
    const std::vector<RelicItemView*>& BoardItems() const { return mRelics; }
    const std::vector<RelicEffectEntryView*>& EffectLines() const { return mEffects; }

    void OnClickCreate();
    void OnClickEffectList();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void BuildBoard();
    void RefreshAllNodes();
    void RefreshDetailButton();
    void AnimateMainIcon();

    engine::Node* mMainIconNode = nullptr;
    std::vector<RelicItemView*> mRelics;
    std::vector<RelicEffectEntryView*> mEffects;
    const RelicItem* mCurrentSelected = nullptr;
    bool mBuilt = false;
};

}  // namespace Tolvo
