/*
 * Switches between tabs and their pages. Init makes each tab call SelectTab with its index;
 * SelectTab stores that index, animates the tabs and shows or hides the pages, which announce the
 * change through OnUIChange. CurrentIndex is the state the group works from, and a negative value
 * means that no tab has been selected.
 */
#include "game/ui/subui/navigation.h"

#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "game/audio/sfx_manager.h"
#include "game/core/event_manager.h"

namespace Tolvo {

void UINavigationTab::AddCallback(std::function<void()> action) {
    if (!btn) {
        return;
    }
    // Removes every handler on the button, so a click runs just the latest action.
    btn->onClick.DisconnectAll();
    mClick = btn->onClick.Connect(std::move(action));
}

void UINavigationTab::ClearAnimation() {
    mAnimationTween.Kill();
    mAnimationTween = {};
}

void UINavigationTab::SetActive(bool state) {
    // The group calls this on all its tabs at each switch; the early return leaves those that do
    // not change without a new animation.
    if (state == mIsActive) {
        return;
    }
    mIsActive = state;
    // A quick second switch would otherwise leave two animations pulling at the same root.
    ClearAnimation();
    auto& tweens = GetScene().Tweens();
    mAnimationTween = tweens.CreateSequence();
    if (root) {
        const float scale = state ? 1.2f : 1.0f;
        const float y = state ? 20.f : 0.f;
        // Joined tweens run together: in 0.3 seconds a selected tab grows to 1.2 and rises to y
        // 20, and a deselected one returns to 1 and 0. The x position is kept.
        mAnimationTween.Join(engine::ScaleTo(*root, scale, 0.3).SetEase(engine::Ease::OutCirc));
        mAnimationTween.Join(engine::MoveTo(*root, {root->LocalPosition().x, y}, 0.3)
                                 .SetEase(engine::Ease::OutCirc));
    }
}

void UINavigationPage::OnShow() {
    GetNode().SetActive(true);
    if (auto* sfx = SFXManager::Instance()) {
        sfx->PlayClip("sfx_ui_open", 1.f, false);
    }
    mEvt.ui = &GetNode();
    EventManager::TriggerEvent(GameEvent::OnUIChange, &mEvt);
}

void UINavigationPage::OnHide() {
    GetNode().SetActive(false);
    mEvt.ui = &GetNode();
    EventManager::TriggerEvent(GameEvent::OnUIChange, &mEvt);
}

void UINavigationGroup::Init() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (auto* tab = entries[i].tabButton) {
            const int index = static_cast<int>(i);
            auto weak = WeakAs<UINavigationGroup>();
            tab->AddCallback([weak, index] {
                if (auto self = weak.lock()) {
                    self->SelectTab(index);
                }
            });
        }
    }
}

void UINavigationGroup::SelectInitialTab() {
    // A tab selected earlier is kept; the initial one applies only when there is none.
    if (!entries.empty() && CurrentIndex < 0) {
        SelectTab(InitialIndex);
    }
}

void UINavigationGroup::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(entries.size()) || index == CurrentIndex) {
        return;
    }
    // Stored before the pages are told, so that a listener asking IsPageActive gets the new tab,
    // and a nested call for the same index returns at once.
    CurrentIndex = index;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const bool selected = static_cast<int>(i) == index;
        if (auto* tab = entries[i].tabButton) {
            tab->SetActive(selected);
        }
        if (auto* page = entries[i].Page(selected)) {
            selected ? page->OnShow() : page->OnHide();
        } else if (!selected) {
            HidePlace(entries[i]);
        }
    }
    if (!OnTabChanged.Empty()) {
        OnTabChanged.Emit(entries[static_cast<std::size_t>(index)].Page());
    }
}

// A page not made yet was never shown; its place is hidden and told as the page would be.
void UINavigationGroup::HidePlace(const NavigationEntry& entry) {
    const auto place = entry.place.lock();
    if (!place) {
        return;
    }
    place->SetActive(false);
    mPlaceEvent.ui = place.get();
    EventManager::TriggerEvent(GameEvent::OnUIChange, &mPlaceEvent);
}

bool UINavigationGroup::IsPageActive(const UINavigationPage* page) const {
    if (!page || CurrentIndex < 0 || CurrentIndex >= static_cast<int>(entries.size())) {
        return false;
    }
    const auto* current = entries[static_cast<std::size_t>(CurrentIndex)].Page();
    // Pages are compared by the node they sit on, not by their own address.
    return current && &current->GetNode() == &page->GetNode();
}

}  // namespace Tolvo
