/*
 * Runs the layer drawn above all panels: toasts, the message box, input-blocking masks, loading
 * screens, the vignette, the news banner and the iris transition. A toast request only joins a
 * queue; Tick releases one at a time to ShowTip, and a finished toast goes to the idle list, from
 * which TakeTip serves the next. The other elements exist once each and are switched on and off in
 * place, so a new request replaces the old one or is ignored. Button and toast callbacks hold the
 * overlay weakly, since they may fire after it is gone.
 */
#include "game/ui/framework/ui_overlay.h"

#include "game/online/cloud/cloud_sync_manager.h"
#include "game/online/cloud/view/conflict_query_view.h"

#include <utility>

#include "engine/render/iris_mask.h"
#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "engine/tween/tween_runner.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {
constexpr int kPrewarmedTips = 5;
constexpr float kIrisOpen = 1.2f;
// Above any stack of pop-up panels, whose orders start at 50.
constexpr int kOverlaySortingOrder = 1000;
// The kit's looks of the message box's confirm button.
constexpr const char* kMainStyle = "jade";
constexpr const char* kWarningStyle = "cinnabar";
}  // namespace

// Looks the overlay up without creating it, so the result is null until the panel has been made.
// Each read also calls OnShow with empty arguments; a caller that needs the overlay several times
// can keep the pointer for the length of its work.
UIOverlay* UIManager::Overlay() {
    auto* overlay = dynamic_cast<UIOverlay*>(Get(PanelID::UIOverlay));
    if (!overlay) {
        return nullptr;
    }
    overlay->GetNode().SetAsLastSibling();
    overlay->SetSortingOrder(kOverlaySortingOrder);
    overlay->OnShow({});
    overlay->GetNode().SetActive(true);
    return overlay;
}

void UIOverlay::Bind(engine::Binder& b) {
    b.Required(blockMaskRoot, "blockMaskRoot");
    b.Required(tipsPopupRoot, "tipsPopupRoot");
    b.Required(tipsPopLayout, "tipsPopLayout");
    b.Required(toastTemplate, "toastTemplate");
    b.Required(msgBoxRoot, "msgBoxRoot");
    b.Required(msgRect, "msgRect");
    b.Required(msgBoxTxt, "msgBoxTxt");
    b.Required(msgTitle, "msgTitle");
    b.Required(msgBoxBtnOK, "msgBoxBtnOK");
    b.Required(msgBoxBtnNO, "msgBoxBtnNO");
    // The parts bound as optional may be null in a template, so each method that uses one tests it
    // first.
    b.Optional(adIcon, "adIcon");
    b.Required(transitionMask, "transitionMask");
    b.Optional(loadingView, "loadingView");
    b.Optional(conflictQueryView, "conflictQueryView");
    b.Required(blockLoading, "blockLoading");
    b.Optional(blockSpinner, "blockSpinner");
    b.Optional(vignette, "vignette");
    b.Optional(newsBanner, "newsBanner");
    b.Optional(newsText, "newsText");
    // The masks swallow touches: they are pointer targets of their own.
    blockMaskRoot->GetOrAddComponent<engine::PointerTarget>();
    blockLoading->GetOrAddComponent<engine::PointerTarget>();
    if (newsBanner) {
        // The animator exists whenever the banner does, even if its controller fails to load;
        // newsAnim is null only without a banner.
        newsAnim = &newsBanner->GetOrAddComponent<engine::Animator>();
        if (auto controller = engine::LoadAnimatorController("news_banner")) {
            newsAnim->SetController(std::move(*controller));
        }
    }
    if (loadingView) {
        // The loading view swallows touches while it shows.
        if (auto* cover = loadingView->GetNode().Child(0)) {
            cover->GetOrAddComponent<engine::PointerTarget>();
        }
    }
}

void UIOverlay::Init() {
    // The toasts are made while their area still shows, so that they bind at once.
    for (int i = 0; i < kPrewarmedTips; ++i) {
        if (UIPopTips* tip = TakeTip()) {
            tip->GetNode().SetActive(false);
            mIdleTips.push_back(tip);
        }
    }
    // The template may have been saved with any of these showing, so each is put into its hidden
    // state. The Hide methods therefore have to work without an earlier Show.
    HideMessageBox();
    HideBlockMask();
    HideCutScene();
    HidePopupTips();
    HideBootstrapLoading();
    HideBlockLoading();
    HideVignette(0);
    HideNewsMarquee();
    // While this is false, ShowPopupTips drops its messages and does not queue them.
    mPopTipsToggle = true;
}

// Hands out an active toast that is on neither list; the caller must put it into mPlaying or
// mIdleTips, or destroy it. The toast that has been idle longest goes first, and a destroyed one
// met on the way is dropped for good. Null means the template could not be instantiated.
UIPopTips* UIOverlay::TakeTip() {
    while (!mIdleTips.empty()) {
        UIPopTips* tip = mIdleTips.front();
        mIdleTips.erase(mIdleTips.begin());
        if (tip && !tip->IsDestroyed()) {
            tip->GetNode().SetActive(true);
            return tip;
        }
    }
    engine::Node* node = toastTemplate.Instantiate(*tipsPopLayout);
    if (!node) {
        return nullptr;
    }
    return &node->AddComponent<UIPopTips>();
}

void UIOverlay::ShowPopupTips(const std::string& msg, float duration) {
    if (!mPopTipsToggle) {
        return;
    }
    tipsPopupRoot->SetActive(true);
    mPopupTipsQueue.push_back({msg, duration});
}

// Forgets the waiting messages only. A toast already playing stays in mPlaying until its own
// finish callback moves it to the idle list.
void UIOverlay::HidePopupTips() {
    tipsPopupRoot->SetActive(false);
    mPopupTipsQueue.clear();
}

void UIOverlay::Tick(float dt) {
    // The timer also runs while the queue is empty, so the first message after a quiet spell shows
    // on the next tick. Three messages queued together then come out one by one, at least
    // MinPopupInterval apart.
    mPopupTimer += dt;
    if (mPopupTimer >= MinPopupInterval && !mPopupTipsQueue.empty()) {
        // Copied, because pop_front destroys the element that a reference would point to.
        const PopTipData data = mPopupTipsQueue.front();
        mPopupTipsQueue.pop_front();
        ShowTip(data);
        mPopupTimer = 0;
    }
}

void UIOverlay::ShowTip(const PopTipData& data) {
    UIPopTips* tip = TakeTip();
    if (!tip) {
        return;
    }
    if (!tip->Bound()) {
        tip->GetNode().Destroy();  // its template lacks a part; the error names it
        return;
    }
    tip->OnReuse();
    tip->GetNode().SetAsLastSibling();  // the newest toast at the bottom of the stack
    // Entered before Play, so that even a callback run from inside Play finds the toast to erase.
    mPlaying.push_back(tip);
    auto weak = WeakAs<UIOverlay>();
    tip->Play(
        data.msg,
        [weak, tip] {
            // With the overlay gone its lists are gone too, so the toast is touched only inside
            // this check.
            if (auto self = weak.lock()) {
                std::erase(self->mPlaying, tip);
                tip->GetNode().SetActive(false);
                self->mIdleTips.push_back(tip);
            }
        },
        data.duration);
}

// There is a single box and no queue: a call made while it is open replaces its texts and
// handlers, and the earlier caller gets no answer. The callback receives true for confirm and
// false for cancel, and may be empty.
void UIOverlay::ShowMessageBox(const std::string& title, const std::string& msg, Callback callback,
                               bool needAdIcon, bool confirmOnly, const std::string& confirmText,
                               const std::string& cancelText) {
    msgTitle->SetPlainText(title);
    msgBoxTxt->SetText(msg);
    if (adIcon) {
        adIcon->SetActive(needAdIcon);
    }
    auto weak = WeakAs<UIOverlay>();
    msgBoxBtnOK->SetText(confirmText.empty() ? Localization::Get("common_confirm") : confirmText);
    // Set on each call, because ShowDestructiveBox leaves the warning look on the shared button.
    msgBoxBtnOK->SetStyle(kMainStyle);
    // The button outlives each use of the box; without this, a click would also answer the callers
    // before.
    msgBoxBtnOK->onClick.DisconnectAll();
    mOk = msgBoxBtnOK->onClick.Connect([weak, callback] {
        if (callback) {
            callback(true);
        }
        if (auto self = weak.lock()) {
            self->HideMessageBox();
        }
    });
    msgBoxBtnNO->GetNode().SetActive(!confirmOnly);
    msgBoxBtnNO->SetText(cancelText.empty() ? Localization::Get("common_cancel") : cancelText);
    msgBoxBtnNO->onClick.DisconnectAll();
    mNo = msgBoxBtnNO->onClick.Connect([weak, callback] {
        if (callback) {
            callback(false);
        }
        if (auto self = weak.lock()) {
            self->HideMessageBox();
        }
    });
    msgBoxRoot->SetActive(true);
}

void UIOverlay::ShowDestructiveBox(const std::string& title, const std::string& msg,
                                   Callback callback) {
    ShowMessageBox(title, msg, std::move(callback));
    // Has to follow ShowMessageBox, which puts the main style back.
    msgBoxBtnOK->SetStyle(kWarningStyle);
}

// Closing the box from code answers nobody; the callback runs only from the two buttons.
void UIOverlay::HideMessageBox() {
    msgBoxRoot->SetActive(false);
}

// Shows are not counted, so one HideBlockMask ends the mask however many callers asked for it. The
// same holds for the block loading cover.
void UIOverlay::ShowBlockMask() {
    blockMaskRoot->SetActive(true);
}
void UIOverlay::HideBlockMask() {
    blockMaskRoot->SetActive(false);
}

void UIOverlay::ShowBlockLoading() {
    blockLoading->SetActive(true);
    // A repeated call leaves the running spin alone, where a restart would make the spinner jump
    // back to 0.
    if (blockSpinner && !mSpin.IsActive()) {
        blockSpinner->SetLocalRotation(0);
        // One full turn in 1.2 s, 300 degrees each second. At constant speed, and with -360
        // looking the same as 0, the restart of the loop does not show.
        mSpin = engine::RotateTo(*blockSpinner, -360.f, 1.2)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart)
                    .SetUnscaled();
    }
}

void UIOverlay::HideBlockLoading() {
    mSpin.Kill();
    blockLoading->SetActive(false);
}

void UIOverlay::ShowBootstrapLoading(const std::string& message, float progress01) {
    if (loadingView) {
        loadingView->ShowLoading(message, progress01);
    }
}

void UIOverlay::HideBootstrapLoading() {
    if (loadingView) {
        loadingView->Hide();
    }
}

void UIOverlay::ShowBootstrapBlockingError(const std::string& msg) {
    // The loading view tells the failure on its own title line; a toast of the same words over
    // it would tell it twice, so the toast only speaks when there is no loading view.
    if (loadingView) {
        // The view gets even an empty message, while the toast path below skips one.
        loadingView->ShowBlockingError(msg);
    } else if (!msg.empty()) {
        ShowPopupTips(msg, -1);
    }
}

// Asks the player only when a conflict is pending and the template has the view. In every other
// case the callback gets null at once, before this method returns, so callers must be ready for it
// to run inside the call.
void UIOverlay::ShowConflictQueryBox(const CloudSyncResult* metadata,
                                     std::function<void(const CloudSyncResult*)> callback) {
    auto* cloud = CloudSyncManager::Instance();
    if (cloud && cloud->ConflictInfo() && cloud->ConflictInfo()->IsPending() && conflictQueryView) {
        conflictQueryView->Show(cloud, metadata, std::move(callback));
        // The callback has been moved into the view, so it must not be used below.
        return;
    }
    if (callback) {
        callback(nullptr);
    }
}

void UIOverlay::HideConflictQueryBox() {
    if (conflictQueryView) {
        conflictQueryView->Hide();
    }
}

void UIOverlay::ShowVignette(float fadeTime) {
    if (!vignette) {
        return;
    }
    // A fade-out still running would otherwise reach its end and deactivate the node just shown.
    engine::KillTweens(*vignette);
    // Only a hidden vignette starts from 0. One caught halfway through fading out, say at 0.4,
    // rises from 0.4 without a flash.
    if (!vignette->ActiveSelf()) {
        vignette->SetOpacity(0);
        vignette->SetActive(true);
    }
    if (fadeTime > 0) {
        engine::FadeTo(*vignette, 1.f, fadeTime);
    } else {
        vignette->SetOpacity(1);
    }
}

void UIOverlay::HideVignette(float fadeTime) {
    if (!vignette) {
        return;
    }
    engine::KillTweens(*vignette);
    // An inactive vignette has nothing to fade, so it takes the immediate path, as does a fade
    // time of zero or less.
    if (fadeTime > 0 && vignette->ActiveSelf()) {
        engine::Node* node = vignette;
        engine::FadeTo(*vignette, 0.f, fadeTime).OnComplete([node] { node->SetActive(false); });
    } else {
        vignette->SetOpacity(0);
        vignette->SetActive(false);
    }
}

void UIOverlay::ShowNewsMarquee(const std::string& msg) {
    // A message that arrives while the banner is active is dropped, not queued.
    if (!newsBanner || !newsAnim || newsBanner->ActiveSelf()) {
        return;
    }
    if (newsText) {
        newsText->SetText(msg);
    }
    newsAnim->SetTrigger("fly");
}

void UIOverlay::HideNewsMarquee() {
    if (newsAnim) {
        newsAnim->SetTrigger("idle");
    }
}

// Closes the iris to black, runs midCallback while the screen is covered, waits midDelay, opens
// again and then runs completeCallback. The whole takes twice transitionTime plus midDelay: 0.5 s
// and 0.2 s give 1.2 s.
void UIOverlay::PlayCutScene(std::function<void()> midCallback,
                             std::function<void()> completeCallback, float midDelay) {
    auto iris = engine::IrisMask::Of(*transitionMask);
    // The screen the iris covers is the mask's own rectangle: its height over width keeps the
    // hole round however wide the window is.
    const base::Vec2 screen = transitionMask->Size();
    // A mask 1600 wide and 900 high gives 0.5625; a width of zero gives 0 and avoids the division.
    iris.SetAspect(screen.x > 0 ? screen.y / screen.x : 0.f);
    iris.SetCenter({0.5f, 0.5f});
    // Set on each run, because a transition stopped midway leaves the hole partly closed.
    iris.SetRadius(kIrisOpen);
    iris.SetColor(base::Color::Black());
    transitionMask->SetActive(true);
    // Two sequences must not drive the one radius at the same time.
    mCutSceneSeq.Kill();
    engine::Node* mask = transitionMask;
    const auto radius = engine::Property(
        [mask] { return engine::IrisMask::Of(*mask).Radius(); },
        [mask](float v) { engine::IrisMask::Of(*mask).SetRadius(v); }, mask->Ref());
    auto& tweens = GetScene().Tweens();
    mCutSceneSeq =
        tweens.CreateSequence()
            .Append(tweens.To(radius, 0.f, transitionTime).SetEase(engine::Ease::InOutSine))
            .AppendCallback([midCallback] {
                if (midCallback) {
                    midCallback();
                }
            })
            .AppendInterval(midDelay)
            .Append(tweens.To(radius, kIrisOpen, transitionTime).SetEase(engine::Ease::InOutSine))
            .SetTarget(GetNode().Ref());
    mCutSceneSeq.OnComplete([mask, completeCallback] {
        // The mask goes off before the callback, so a callback that starts another cut scene does
        // not have its mask switched off again.
        mask->SetActive(false);
        if (completeCallback) {
            completeCallback();
        }
    });
}

// Ends the transition at whatever radius it has reached; the next PlayCutScene opens the iris
// again.
void UIOverlay::HideCutScene() {
    mCutSceneSeq.Kill();
    mCutSceneSeq = {};
    transitionMask->SetActive(false);
}

}  // namespace Tolvo
