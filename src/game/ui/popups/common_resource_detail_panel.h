#pragma once
// The detail of an item or a currency: name, kind, picture, description, how many are owned,
// and by kind the main stat, the use, the parts of a set and what the hero needs for it.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/combat/stat_id.h"
#include "game/economy/resource_entry.h"
#include "game/ui/framework/ui_pop_page.h"
#include "game/ui/widgets/common_option_cmd.h"

namespace engine {
class Label;
}

namespace Tolvo {

struct ItemData;
struct ItemStat;

class CommonResourceDetailPanel : public UIPopPage {
public:
    engine::Label* title = nullptr;
    engine::Label* typeName = nullptr;
    engine::Label* ownCount = nullptr;
    engine::Sprite mainIcon;
    engine::Sprite iconBg;
    engine::Node* partsDescLabel = nullptr;
    engine::Label* partsDesc = nullptr;
    std::vector<std::string> partLabels;      // the text key of each recipe part's label
    engine::Node* uniqueDescLabel = nullptr;  // optional
    engine::Node* specialLabel = nullptr;     // optional
    engine::Label* primaryDesc = nullptr;
    engine::Label* secondDesc = nullptr;
    engine::Label* thirdDesc = nullptr;
    UIButton* btnDailyCoin = nullptr;     // optional
    UIButton* btnGotoMerchant = nullptr;  // optional
    const ItemData* currentItem = nullptr;

    void Init() override {}
    using UIPopPage::Show;
    void Show(const ItemData* data);
    void Show(CurrencyID currency, CommonOptionCMD cmd);
    void OnClickGotoMerchant();
    // Watches the day's coin advertisement while the day's claims last; at the limit it says so.
    void OnClickDailyCoin();
    // The recipe's part labels, each coloured by whether one of that part is owned.
    std::string GetPartsText(int itemID) const;

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void HideOptionalButtons();
    void HideTypedFields();
    void ShowTypedFields(const ItemData& item);
    void ShowRequirement(const ItemStat* requirement);
    void ShowSkillRequirement(int skillID);
    void ShowSecond(const std::string& text);
    void RefreshDailyCoinLabel();

    base::ScopedConnection mMerchant;
    base::ScopedConnection mDailyCoin;
};

}  // namespace Tolvo
