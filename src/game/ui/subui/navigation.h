#pragma once
// The bottom tab bar: tabs each bound to one page, exactly one page shown at a time, with an
// animated tab button. Pages announce showing and hiding on the bus.

#include <functional>
#include <vector>

#include "base/signal.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/view.h"
#include "game/ui/subui/sub_ui.h"

namespace Tolvo {

class UINavigationTab : public engine::Component {
public:
    engine::Node* root = nullptr;
    engine::Button* btn = nullptr;

    void AddCallback(std::function<void()> action);
    void SetActive(bool state);
    void ClearAnimation();

protected:
    void OnDestroy() override { ClearAnimation(); }

private:
    engine::SequenceHandle mAnimationTween;
    bool mIsActive = false;
    base::ScopedConnection mClick;
};

// The base of the tab pages.
class UINavigationPage : public engine::Component {
public:
    virtual void OnShow();
    virtual void OnHide();
    EvtArg_UIChange& UIEvent() { return mEvt; }

private:
    EvtArg_UIChange mEvt;
};

struct NavigationEntry {
    UINavigationTab* tabButton = nullptr;
    UINavigationPage* pageView = nullptr;
};

class UINavigationGroup : public engine::Component {
public:
    std::vector<NavigationEntry> entries;
    int InitialIndex = 0;
    int CurrentIndex = -1;
    base::Signal<UINavigationPage*> OnTabChanged;

    void Init();
    void SelectInitialTab();
    void SelectTab(int index);
    bool IsPageActive(const UINavigationPage* page) const;
    void Hide() { GetNode().SetActive(false); }
    void Show() { GetNode().SetActive(true); }
};

}  // namespace Tolvo
