#pragma once
// One reward cell of the activity screens: the reward's picture on an ink wash in its colour, its
// name, a taken overlay; touching the picture opens the reward's detail. The day cell of the
// check-in adds its day label and the highlight of the day that can be taken now.

#include <optional>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/view.h"
#include "game/online/activity/activity_table.h"

namespace engine {
class Label;
}

namespace Tolvo {

class UIButton;

class ActivityRewardEntryView : public engine::View {
public:
    engine::Sprite icon;                  // optional
    engine::Sprite ink;                   // optional
    engine::Label* rewardName = nullptr;  // optional
    UIButton* btnClick = nullptr;         // optional
    engine::Node* claimedMask = nullptr;  // optional

    const std::optional<RewardDisplayData>& BindingData() const { return mBindingData; }
    void BindRewardDisplay(const std::optional<RewardDisplayData>& data);
    virtual void OnClickReward();

    // The picture, colour and name of a reward line, each part only where the cell has it.
    static void ApplyActivityRewardVisual(engine::Label* name, engine::Sprite& icon,
                                          engine::Sprite& ink,
                                          const std::optional<RewardDisplayData>& data);
    static void ShowRewardDetail(const std::optional<ResourceEntry>& reward);

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    std::optional<RewardDisplayData> mBindingData;
};

class DailyCheckinEntryView : public ActivityRewardEntryView {
public:
    int bindingIndex = 0;  // the day of the round, from 1
    engine::Label* dayText = nullptr;
    engine::Node* availableFrame = nullptr;

    void Init(int dayIndex, const RewardDisplayData& rewardData, int currentCount);

protected:
    void Bind(engine::Binder& b) override;
};

}  // namespace Tolvo
