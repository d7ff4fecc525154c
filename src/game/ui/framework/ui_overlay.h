#pragma once
// The panel above everything else: toasts (queued, at most one new one every 0.05 s), a modal
// message box, masks that swallow touches, the start-up loading view, the vignette, the news
// banner and the iris transition.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/label.h"
#include "game/ui/framework/bootstrap_loading_view.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/framework/ui_panel.h"
#include "game/ui/framework/ui_pop_tips.h"

namespace Tolvo {

struct CloudSyncResult;
class ConflictQueryView;

class UIOverlay : public UIPanel {
public:
    using Callback = std::function<void(bool)>;

    struct PopTipData {
        std::string msg;
        float duration = -1;  // below 0: the toast's own stay time
    };

    static constexpr float MinPopupInterval = 0.05f;
    float transitionTime = 0.6f;

    UIOverlay() { layer = UILayer::Overlay; }

    void Init() override;
    void Tick(float dt) override;

    void ShowPopupTips(const std::string& msg, float duration = -1);
    void HidePopupTips();
    bool PopTipsToggle() const { return mPopTipsToggle; }
    void SetPopTipsToggle(bool on) { mPopTipsToggle = on; }

    void ShowMessageBox(const std::string& title, const std::string& msg, Callback callback,
                        bool needAdIcon = false, bool confirmOnly = false,
                        const std::string& confirmText = {}, const std::string& cancelText = {});
    // The same box for an answer that cannot be undone: its confirm button is a cinnabar warning.
    void ShowDestructiveBox(const std::string& title, const std::string& msg, Callback callback);
    void HideMessageBox();

    void ShowBlockMask();
    void HideBlockMask();
    void ShowBlockLoading();
    void HideBlockLoading();

    void ShowBootstrapLoading(const std::string& message, float progress01);
    void HideBootstrapLoading();
    void ShowBootstrapBlockingError(const std::string& msg);

    // Shows the conflict dialog for the pending conflict; without one it answers null at once.
    void ShowConflictQueryBox(const CloudSyncResult* metadata,
                              std::function<void(const CloudSyncResult*)> callback);
    void HideConflictQueryBox();
    ConflictQueryView* ConflictView() const { return conflictQueryView; }

    void ShowVignette(float fadeTime);
    void HideVignette(float fadeTime);

    void ShowNewsMarquee(const std::string& msg);
    void HideNewsMarquee();

    void PlayCutScene(std::function<void()> midCallback, std::function<void()> completeCallback,
                      float midDelay);
    void HideCutScene();

    // For tests and tools.
    BootstrapLoadingView* LoadingView() const { return loadingView; }
    std::size_t QueuedTips() const { return mPopupTipsQueue.size(); }
    std::size_t PlayingTips() const { return mPlaying.size(); }

protected:
    void Bind(engine::Binder& b) override;

private:
    UIPopTips* TakeTip();
    void ShowTip(const PopTipData& data);

    engine::Node* blockMaskRoot = nullptr;
    engine::Node* tipsPopupRoot = nullptr;
    engine::Node* tipsPopLayout = nullptr;
    engine::Template toastTemplate;
    engine::Node* msgBoxRoot = nullptr;
    engine::Node* msgRect = nullptr;
    engine::Label* msgBoxTxt = nullptr;
    engine::Label* msgTitle = nullptr;
    UIButton* msgBoxBtnOK = nullptr;
    UIButton* msgBoxBtnNO = nullptr;
    engine::Node* adIcon = nullptr;
    engine::Node* transitionMask = nullptr;
    BootstrapLoadingView* loadingView = nullptr;
    ConflictQueryView* conflictQueryView = nullptr;
    engine::Node* blockLoading = nullptr;
    engine::Node* blockSpinner = nullptr;
    engine::Node* vignette = nullptr;
    engine::Animator* newsAnim = nullptr;
    engine::Label* newsText = nullptr;
    engine::Node* newsBanner = nullptr;

    std::deque<PopTipData> mPopupTipsQueue;
    std::vector<UIPopTips*> mIdleTips;
    std::vector<UIPopTips*> mPlaying;
    float mPopupTimer = MinPopupInterval;
    bool mPopTipsToggle = false;
    engine::SequenceHandle mCutSceneSeq;
    engine::TweenHandle mSpin;
    base::ScopedConnection mOk;
    base::ScopedConnection mNo;
};

}  // namespace Tolvo
