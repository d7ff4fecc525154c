#pragma once
// The bottom tab bar: tabs each bound to one page, exactly one page shown at a time, with an
// animated tab button. Pages announce showing and hiding on the bus.

#include <functional>
#include <memory>
#include <vector>

#include "base/signal.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/view.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/subui/sub_ui.h"

namespace Tolvo {

class UINavigationTab : public engine::Component {
public:
    engine::Node* root = nullptr;
    UIButton* btn = nullptr;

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
    // A page made on its first showing has no `pageView`: asked with true, `lazyPage` makes it;
    // asked with false, it answers only a page already made. Until then `place`, an inactive
    // node under the page's name, stands for the page when the other tabs hide it.
    std::function<UINavigationPage*(bool make)> lazyPage = {};
    std::weak_ptr<engine::Node> place = {};

    UINavigationPage* Page(bool make = false) const {
        return pageView ? pageView : lazyPage ? lazyPage(make) : nullptr;
    }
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

private:
    void HidePlace(const NavigationEntry& entry);

    EvtArg_UIChange mPlaceEvent;
};

}  // namespace Tolvo
