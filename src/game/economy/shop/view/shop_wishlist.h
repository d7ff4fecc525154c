#pragma once
// The wishlist pop-ups of the store tab: the list itself with a search box, the search results,
// and the warning shown when a refresh would throw away wished items on offer. They share one
// row view whose buttons depend on the pop-up it sits in. The list belongs to the ShopManager.

#include <vector>

#include "engine/render/sprite.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class InputField;
class Label;
}  // namespace engine

namespace Tolvo {

struct ItemData;
class ShopView;
class ShopWishlistItemView;

enum class WishlistAppearType { Common = 0, Search = 1, Warning = 2 };

class ShopWishlistParentPop : public UIPopPage {
public:
    UIItemPool wishlistItemPool;

    virtual void Refresh();
    virtual void OnWishlistChange() { Refresh(); }
    const std::vector<ShopWishlistItemView*>& Rows() const { return mRows; }

protected:
    void Bind(engine::Binder& b) override;
    // Empties the list and fills it with one row per item.
    void Fill(const std::vector<const ItemData*>* items, WishlistAppearType type,
              engine::Node* emptyMark);
    bool HasPool() const { return wishlistItemPool.HasTemplate(); }

    std::vector<ShopWishlistItemView*> mRows;
};

class ShopWishlistSearchPop;

class ShopWishlistMainPop : public ShopWishlistParentPop {
public:
    UIButton* btnSearch = nullptr;              // optional
    engine::InputField* searchField = nullptr;  // optional
    engine::Node* emptyMark = nullptr;          // optional
    ShopWishlistSearchPop* searchResultView = nullptr;

    void Show() override;
    void Refresh() override;
    void OnClickSearch();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

class ShopWishlistSearchPop : public ShopWishlistParentPop {
public:
    UIButton* btnConfirm = nullptr;     // optional
    engine::Node* emptyMark = nullptr;  // optional

    void Show(std::string keyword, ShopWishlistParentPop* notifyParent);
    void Show() override;
    void Refresh() override;
    void OnWishlistChange() override;
    const std::string& Keyword() const { return mKeyword; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    std::string mKeyword;
    ShopWishlistParentPop* mNotifyParent = nullptr;
};

class ShopWishlistWarnPop : public ShopWishlistParentPop {
public:
    UIButton* btnContinue = nullptr;  // optional
    UIButton* btnBack = nullptr;      // optional
    ShopView* root = nullptr;

    void Show() override;
    void Refresh() override;
    void OnClickContinue();

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

// One row: the item with its detail, remove and want buttons.
class ShopWishlistItemView : public engine::View {
public:
    UIButton* btnDetail = nullptr;     // optional
    UIButton* btnRemove = nullptr;     // optional
    UIButton* btnWant = nullptr;       // optional
    engine::Node* wishMark = nullptr;  // optional
    engine::Sprite itemBg;
    engine::Sprite itemIcon;
    engine::Label* itemName = nullptr;  // optional
    const ItemData* BindingData = nullptr;

    void Init(const ItemData* data, WishlistAppearType appearType,
              ShopWishlistParentPop* parentView);
    void RefreshView();
    void OnClickDetail();
    void OnClickRemove();
    void OnClickWant();
    WishlistAppearType AppearType() const { return mAppearType; }

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    static void SetButtonActive(UIButton* button, bool active);
    void ShowWishlistChangeTips(const std::string& actionText) const;

    WishlistAppearType mAppearType = WishlistAppearType::Common;
    ShopWishlistParentPop* mParentView = nullptr;
};

}  // namespace Tolvo
