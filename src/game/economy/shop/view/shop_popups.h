#pragma once
// The shop's pop-ups, each a page of the main screen that turns one ShopManager operation into
// text, sound and tips: the item detail with buy and lock, the upgrade with a preview of the
// items the next level adds, the VIP detail, and the offer of bonus refresh tokens for an
// advertisement. None keeps shop state beyond the slot it shows.

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "game/economy/shop/shop_types.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

struct ItemStat;
class Stat;

class ShopItemDetailView : public UIPopPage {
public:
    engine::Label* title = nullptr;
    engine::Label* typeName = nullptr;
    engine::Label* ownCount = nullptr;
    engine::Sprite mainIcon;
    engine::Sprite iconBg;
    engine::Node* partsDescLabel = nullptr;
    engine::Label* partsDesc = nullptr;
    std::vector<std::string> partLabels;  // the text key of each recipe part's label
    engine::Node* uniqueDescLabel = nullptr;
    engine::Node* learnedLabel = nullptr;
    engine::Label* primaryDesc = nullptr;
    engine::Label* secondDesc = nullptr;
    engine::Label* thirdDesc = nullptr;
    engine::Node* interactionRoot = nullptr;
    UIButton* btnConfirm = nullptr;
    UIButton* btnLock = nullptr;  // optional
    engine::Label* price = nullptr;

    void Show(ShopSlotPtr slot, bool interactable);
    void Show() override { UIPopPage::Show(); }
    void UpdateLockState();
    void UpdateTypedFields(const ItemData& data);
    void ShowRequirementField(const ItemStat* req);
    void ShowRequirementField(const Stat* req);
    std::string FormatPartsDesc(const ItemData& item) const;
    void OnConfirm();
    void OnClickLock();

    const ShopSlotPtr& CurrentSlot() const { return _currentSlot; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void ShowRequirement(StatID id, const base::BigDouble& required);
    // The book's skill: its requirement and, once learnt, the learnt label.
    void ShowSkillOfBook(const BookItem& book, bool withDescription);

    ShopSlotPtr _currentSlot;
    engine::Sprite mLockIcon;
};

// One cell of the upgrade preview.
class ShopItemSimpleView : public engine::View {
public:
    engine::Sprite icon;
    engine::Label* nameTxt = nullptr;
    engine::Sprite iconBg;
    UIButton* btn = nullptr;
    const ItemData* BindingItem = nullptr;

    void Init(const ItemData* data);
    void OnClick();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
};

class ShopUpgradePanel : public UIPopPage {
public:
    engine::Node* itemRoot = nullptr;
    UIItemPool itemPool;
    engine::Label* cost = nullptr;
    UIButton* btnConfirm = nullptr;  // optional

    void Show() override;
    void OnConfirm();
    std::vector<ShopItemSimpleView*> Cells() const;

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

class ShopVipDetailView : public UIPopPage {
public:
    engine::Label* level = nullptr;
    engine::Label* progress = nullptr;
    engine::Sprite progressBar;
    engine::Label* discount = nullptr;
    engine::Label* refreshBonus = nullptr;
    engine::Label* pointSaveMax = nullptr;

    void Show() override;
    void Refresh();

protected:
    void Bind(engine::Binder& b) override;
};

class ShopAddRefreshConfirm : public UIPopPage {
public:
    engine::Label* desc = nullptr;
    UIButton* btnConfirm = nullptr;

    void Show() override;
    void OnConfirm();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

}  // namespace Tolvo
