#pragma once
// The confirmation before a paid action: a title, what the action does and one line per cost
// with owned against required. It closes only when the confirmation succeeds; when items are
// short it offers to wish-list them and go to the shop.

#include <functional>
#include <string>
#include <vector>

#include "game/economy/resource_entry.h"
#include "game/ui/framework/ui_item_pool.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class CommonCostConfirmPanel : public UIPopPage {
public:
    engine::Label* title = nullptr;
    engine::Label* upgradeEffect = nullptr;
    UIButton* btnConfirm = nullptr;
    UIItemPool itemDemandPool;
    std::function<bool()> OnConfirmCallback;
    UIButton* btnAutoWishAndGo = nullptr;  // optional

    using UIPopPage::Show;
    void Show(const std::string& titleText, const std::string& effect,
              const std::vector<ResourceEntry>& costs, std::function<bool()> onConfirm);
    void OnClickConfirm();
    void OnClickClose();
    void OnClickAutoWishAndGo();
    const std::vector<int>& InsufficientItemIDs() const { return mInsufficientItemIDs; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    std::vector<int> mInsufficientItemIDs;
    base::ScopedConnection mConfirm;
    base::ScopedConnection mWish;
};

}  // namespace Tolvo
