#pragma once
// The talent pop-up. In Select mode it shows the pending set of candidates, selects the first,
// offers the redraws left and keeps the chosen talent; in CurrentOnly mode it shows the held
// talent alone. It cannot be dismissed by a tap beside it, only by its close button, which leaves
// a pending selection pending. The battle stays drawn and falls silent while it is open.

#include <vector>

#include "base/signal.h"
#include "game/ui/framework/ui_pop_page.h"

namespace engine {
class Label;
}

namespace Tolvo {

class TalentEntryView;
class UIBreathe;

class TalentView : public UIPopPage {
public:
    enum class OpenMode { Select = 0, CurrentOnly = 1 };

    UIButton* btnRoll = nullptr;
    UIButton* btnConfirm = nullptr;
    std::vector<TalentEntryView*> candidates;  // the card slots, in order
    engine::Node* detailRoot = nullptr;
    engine::Label* effectDesc = nullptr;
    engine::Label* storyDesc = nullptr;
    engine::Node* emptyLabel = nullptr;

    void Init() override;
    void Show() override;
    void Close() override;
    void ShowCurrentTalent();

    void Refresh();
    void OnSelectCandidate(TalentEntryView* card);
    void TrySelectFirstCandidate();
    void OnClickRoll();
    void OnClickConfirm();

    OpenMode Mode() const { return mOpenMode; }
    const TalentEntryView* Selected() const { return mSelected; }

protected:
    void Bind(engine::Binder& b) override;
    void OnStart() override;

private:
    void ShowInternal(OpenMode mode);
    void ConfigureActionButtons();
    void RefreshCurrentTalentMode();
    void ShowTip(const std::string& text) const;

    TalentEntryView* mSelected = nullptr;
    OpenMode mOpenMode = OpenMode::Select;
    UIBreathe* mRollBreathe = nullptr;
};

}  // namespace Tolvo
