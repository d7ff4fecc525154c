#pragma once
// One reward or cost line: the icon, name and count of an item or a currency on an ink wash in
// its colour. A click opens the detail pop-up of what the line shows.

#include <string_view>

#include "base/big_double.h"
#include "base/signal.h"
#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/economy/resource_entry.h"

namespace engine {
class Label;
}

namespace Tolvo {

struct ItemData;
class UIButton;

class ResourceEntryView : public engine::View {
public:
    enum class HandleCountType { Hide = 0, Number = 1, Progress = 2 };

    engine::Sprite inkBg;
    engine::Sprite itemIcon;
    engine::Label* itemName = nullptr;
    engine::Node* countRoot = nullptr;
    engine::Label* itemCount = nullptr;
    UIButton* btn = nullptr;  // optional

    const ItemData* BindingItem() const { return mBindingItem; }
    CurrencyID BindingCurrency() const { return mBindingCurrency; }

    void SetUp(const ResourceEntry& entry, HandleCountType count);
    void SetUp(const ItemData* item, int amount, HandleCountType count);
    void SetUp(CurrencyID id, const base::BigDouble& amount, HandleCountType count);
    // Each part is replaced only when the template has it.
    void SetOverrideDisplay(std::string_view name, std::string_view icon);
    void ClearBindingData();
    void Hide();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    void OnClick();

    const ItemData* mBindingItem = nullptr;
    CurrencyID mBindingCurrency = CurrencyID::None;
};

}  // namespace Tolvo
