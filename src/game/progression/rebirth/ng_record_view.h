#pragma once
// The run record: runs completed, the highest power, the fastest clear with the weapon and
// skill of that run, and the time of the current run, each line rated by a coloured star
// against the designer's thresholds.

#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/ui/view.h"
#include "game/core/tables/global_param_table.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class RankingStar;

class NGRecordEntryView : public engine::View {
public:
    struct RankThreshold {
        double threshold = 0;
        ColorID color = ColorID::None;
    };

    engine::Label* title = nullptr;
    engine::Label* value = nullptr;
    engine::Node* rankRoot = nullptr;
    RankingStar* rankStar = nullptr;
    bool isSmallerBetter = false;
    std::vector<RankThreshold> rankThresholds;  // worst first

    void SetValue(const std::string& text);
    void SetValue(const std::string& text, double numericValue);
    // The colour of the best threshold the value meets; the first one's when it meets none.
    void ApplyRank(double v);

protected:
    void Bind(engine::Binder& b) override;
};

class NGRecordView : public UIPopPage {
public:
    NGRecordEntryView* ngCount = nullptr;
    NGRecordEntryView* highestPower = nullptr;
    NGRecordEntryView* bestNgTime = nullptr;
    NGRecordEntryView* bestNgWeapon = nullptr;
    NGRecordEntryView* bestNgSkill = nullptr;
    NGRecordEntryView* currentGameTime = nullptr;
    UIButton* btnPosterShare = nullptr;

    void Show() override;
    void Close() override;
    void Refresh();

    // "1h2min3s" from an hour on, "59min59s" below it.
    static std::string FormatDuration(base::Ticks ticks);

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
};

}  // namespace Tolvo
