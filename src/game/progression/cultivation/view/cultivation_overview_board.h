#pragma once
// The milestone board of the cultivation screen: one pooled row per milestone in table order,
// with its level, its share of the step's power, up to two premium stats, and the two ways to
// unlock it (a normal unlock, and a premium unlock after a rewarded advertisement); below them
// the power unlocked so far and the power of the current step.

#include <optional>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/combat/stat_id.h"
#include "game/progression/cultivation/cultivation_table.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_item_pool.h"

namespace engine {
class Label;
}

namespace Tolvo {

// One premium stat of a row, ticked once the premium unlock is granted.
class CultivationUpgradeEntry : public engine::View {
public:
    engine::Sprite icon;
    engine::Label* sname = nullptr;
    engine::Label* svalue = nullptr;
    engine::Node* tick = nullptr;

    void Init(StatID statId, double value);
    void ToggleTick(bool active);
    StatID BindingStat() const { return mBindingStat; }

protected:
    void Bind(engine::Binder& b) override;

private:
    StatID mBindingStat = StatID::None;
};

class CultivationPremiumEntry : public engine::View {
public:
    engine::Label* milestone = nullptr;
    engine::Label* ratio = nullptr;
    CultivationUpgradeEntry* p1 = nullptr;
    CultivationUpgradeEntry* p2 = nullptr;
    // A milestone without premium stats names the power its unlock grants in their place.
    engine::Label* freeInfo = nullptr;
    UIButton* btnUnlock = nullptr;
    UIButton* btnPremium = nullptr;
    engine::Node* lblPromoted = nullptr;
    engine::Node* lockMask = nullptr;

    void Init(const CVMilestone* data);
    void OnClickUnlock();
    void OnClickPremium();
    const std::optional<CVMilestone>& Data() const { return mData; }

protected:
    void Bind(engine::Binder& b) override;

private:
    // After an unlock the whole board is rebuilt, this row perhaps for another milestone: it is
    // refreshed only while it still shows the one unlocked.
    void AfterUnlock(int milestoneId, bool unlocked);
    void ShowFreeInfo(const CVMilestone& data, bool unlocked);

    std::optional<CVMilestone> mData;
};

class CultivationOverviewBoard : public engine::View {
public:
    UIButton* btnBack = nullptr;
    UIItemPool milestonePool;
    engine::Node* milestoneList = nullptr;  // where the rows in use stand, in table order
    engine::Label* currentPower = nullptr;
    engine::Label* totalPower = nullptr;

    void Init();
    void Hide();
    void RefreshMilestones();
    void UpdatePowerDisplay();
    // Both of the above; the screen calls them directly.
    void Refresh();
    void OnDataChange() { Refresh(); }
    const std::vector<CultivationPremiumEntry*>& Entries() const { return mEntries; }

protected:
    void Bind(engine::Binder& b) override;

private:
    std::vector<CultivationPremiumEntry*> mEntries;
};

}  // namespace Tolvo
