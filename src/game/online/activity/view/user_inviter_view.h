#pragma once
// The invitation pop-up: one stage at a time, with its number, the invite count against the
// stage's requirement, its reward, and the share, claim, claimed or preview note the stage is at.

#include "game/core/event_arg.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class ResourceEntryView;

class UserInviterView : public UIPopPage {
public:
    engine::Node* progressFill = nullptr;  // scaled along x by the progress
    engine::Label* progressCount = nullptr;
    engine::Label* ruleDesc = nullptr;
    ResourceEntryView* reward = nullptr;
    UIButton* btnStagePrev = nullptr;  // optional
    UIButton* btnStageNext = nullptr;  // optional
    engine::Label* stageName = nullptr;
    engine::Node* blockMask = nullptr;
    UIButton* btnRefresh = nullptr;
    UIButton* btnShare = nullptr;
    UIButton* btnGet = nullptr;
    engine::Node* getNote = nullptr;
    engine::Node* preTips = nullptr;

    void Init() override;
    void Show() override;
    void Close() override;
    void ResetToCurrentStage();
    void RefreshDisplay(int index);
    void Refresh() { RefreshDisplay(mCurrentStageIndex); }
    void UpdateStageArrowVisibility(int index, int totalCount);
    void OnBtnStagePrevClick();
    void OnBtnStageNextClick();
    void OnBtnShareClick();
    void OnBtnRefreshClick();
    void OnBtnGetClick();
    void OnInviterChanged(EventArg arg);
    int CurrentStageIndex() const { return mCurrentStageIndex; }
    double ProgressFill() const { return mFill; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;
    void OnDestroy() override;

private:
    int StageCount() const;
    void ShowTip(const char* key);

    int mCurrentStageIndex = 0;
    double mFill = 0;
    bool mListening = false;
};

}  // namespace Tolvo
