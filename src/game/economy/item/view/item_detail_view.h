#pragma once
// The panel beside the inventory grid: what the selected item is and what can be done with it.
// Equipment shows its main stat, forge stars and the forge; unique items their options; parts
// whether the set is complete; goods and tokens their value. The main button equips, merges or
// exchanges by kind; every item can be destroyed and most sold.

#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/inventory/item.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class Label;
}

namespace Tolvo {

class AlertViewUI;
class ScoreViewEntry;
class UIButton;
class UIToggle;
struct ItemStat;
struct SkillData;

class ItemDetailView : public engine::View {
public:
    engine::Node* root = nullptr;
    engine::Label* description = nullptr;
    engine::Sprite iconBg;
    engine::Sprite icon;
    engine::Node* scoreRoot = nullptr;
    engine::Sprite scoreBg;
    std::vector<ScoreViewEntry*> scoreViews;
    engine::Node* upgradeInfoRoot = nullptr;
    engine::Label* upgradeLevelLabel = nullptr;
    UIItemPool upgradeStarPool;
    // The item's name above a main line that carries a stat (equipment, unique items).
    engine::Label* itemName = nullptr;
    engine::Label* primaryInfo = nullptr;
    engine::Label* secondaryInfo = nullptr;
    engine::Node* extraFuncRoot = nullptr;
    engine::Node* funcUnavailableRoot = nullptr;
    engine::Node* funcRoot = nullptr;
    engine::Node* uniqueFuncRoot = nullptr;
    std::vector<UIToggle*> uniqueItemToggles;
    UIButton* btnSpecialFunc = nullptr;
    engine::Label* funcMainTxt = nullptr;
    engine::Label* funcSubTxt = nullptr;
    engine::Node* typeLabel = nullptr;  // optional
    engine::Label* typeName = nullptr;
    UIButton* btnSell = nullptr;
    UIButton* btnDestroy = nullptr;
    UIButton* btnUse = nullptr;
    engine::Label* tipsInfo = nullptr;
    AlertViewUI* btnUseAlert = nullptr;  // optional
    ItemPtr BindingItem;

    void Show(ItemPtr data);
    void Hide();
    void Refresh();

    // Dims the forge button while the forge's own check refuses the unit shown; the wallet calls
    // it again on every change of coin.
    void RefreshForge();
    void OnClickForge();
    void OnClickSell();
    void OnClickDestroy();
    void OnToggleOption(int index);
    // "《name》" without the quotes the name already has.
    static std::string BookQuotes(const std::string& name);
    // The piece names of the missing parts, in red.
    static std::string MissingPartsText(const std::vector<int>& missing);

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    void ShowUseAlert(bool on);
    void WireUse(const std::string& labelKey, void (ItemDetailView::*action)());
    void RefreshMaterial();
    void RefreshEquipment();
    void ShowItemName();
    void RefreshUnique();
    void RefreshConsumable();
    void RefreshBook();
    void ShowRequirement(const ItemStat* requirement);
    void ShowSkillRequirement(const SkillData& skill);
    void Equip();
    void Merge();
    void Exchange();
    void Learn();

    engine::Node* mTipsNode = nullptr;
    std::vector<base::ScopedConnection> mConnections;
    base::ScopedConnection mUse;
    base::ScopedConnection mForge;
    bool mForgeShown = false;
};

}  // namespace Tolvo
