#pragma once
// One talent card: the talent's picture (the rarity's icon for a talent without one) on the
// rarity's colour behind the talent's name, a frame while it is
// selected, and a face-down side that shows no talent. The talent pop-up's candidate slots and
// the attribute summary's current-talent card are both made of it.

#include <optional>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/progression/talent/talent_table.h"

namespace engine {
class Label;
}

namespace Tolvo {

class UIButton;

class TalentEntryView : public engine::View {
public:
    static constexpr float kHiddenAlpha = 0.4f;

    engine::Sprite rarityIcon;
    engine::Label* talentName = nullptr;
    engine::Sprite cardBg;
    UIButton* btnClick = nullptr;
    engine::Node* selectedFrame = nullptr;

    // A copy, so the card outlives a redraw of the set it came from.
    const TalentEntry* BindingData() const { return mBinding ? &*mBinding : nullptr; }

    void Init(const TalentEntry* entry);
    void SetSelected(bool selected);
    void SetAsHiding();

protected:
    void Bind(engine::Binder& b) override;

private:
    std::optional<TalentEntry> mBinding;
    base::Color mNameColor{1, 1, 1, 1};
    base::Color mHiddenNameColor{0, 0, 0, 1};
};

}  // namespace Tolvo
