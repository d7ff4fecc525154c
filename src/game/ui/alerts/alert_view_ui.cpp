/*
 * Ties a dot on screen to the total of one badge path. Binding calls OnCountChange at once with
 * the current total and again whenever a refresh changes it, and that shows or hides the dot. The
 * manager is held weakly, so unbinding after it has gone does nothing.
 */
#include "game/ui/alerts/alert_view_ui.h"

#include "game/ui/alerts/alert_manager.h"
#include "game/ui/framework/control_parts.h"

namespace Tolvo {

namespace {

engine::NodeRef PartRef(engine::Node& control, std::string_view id) {
    engine::Node* part = ControlParts::Find(control, id);
    return part ? part->Ref() : engine::NodeRef();
}

// Built anew for each call; binding and unbinding match by equality, not by a stored handle.
AlertCallback Handler(AlertViewUI* badge) {
    return AlertCallback::Of(badge, &AlertViewUI::OnCountChange);
}

}  // namespace

void AlertViewUI::OnCreate() {
    root = PartRef(GetNode(), "root");
    icon = PartRef(GetNode(), "icon");
}

void AlertViewUI::OnEnable() {
    if (auto* alerts = AlertManager::Instance()) {
        mAlertManager = alerts->WeakAs<AlertManager>();
    }
    const auto alerts = mAlertManager.lock();
    if (alerts && !path.empty()) {
        // After StayBound the callback is already in the list; binding again adds no second one
        // but repaints the dot.
        alerts->Bind(path, Handler(this));
    }
}

void AlertViewUI::OnDisable() {
    if (!mStayBound) {
        Unbind();
    }
}

void AlertViewUI::OnDestroy() {
    // Unbinds even after StayBound, since the tree must not call a destroyed badge.
    Unbind();
}

void AlertViewUI::Unbind() {
    if (const auto alerts = mAlertManager.lock(); alerts && !path.empty()) {
        alerts->Unbind(path, Handler(this));
    }
}

void AlertViewUI::StayBound() {
    mStayBound = true;
    if (auto* alerts = AlertManager::Instance()) {
        mAlertManager = alerts->WeakAs<AlertManager>();
        if (!path.empty()) {
            alerts->Bind(path, Handler(this));
        }
    }
}

void AlertViewUI::SetPath(std::string_view newPath) {
    if (auto* alerts = AlertManager::Instance(); alerts && mAlertManager.expired()) {
        mAlertManager = alerts->WeakAs<AlertManager>();
    }
    const auto alerts = mAlertManager.lock();
    if (newPath == path || !alerts) {
        return;
    }
    if (!path.empty()) {
        // The old path must be unbound before it is overwritten, as it is the key to the old
        // binding.
        alerts->Unbind(path, Handler(this));
    }
    path = newPath;
    if (!path.empty()) {
        alerts->Bind(path, Handler(this));
    }
}

void AlertViewUI::Show() {
    SetShown(true);
}

void AlertViewUI::Hide() {
    SetShown(false);
}

bool AlertViewUI::IsShown() const {
    const auto dot = root.lock();
    // Reads the dot's own flag, so the answer holds while a parent is inactive.
    return dot && dot->ActiveSelf();
}

void AlertViewUI::SetShown(bool shown) {
    const auto dot = root.lock();
    if (!dot) {
        return;
    }
    // Compared before the switch and raised after it, so listeners see the new state and repeated
    // counts such as 2 then 3 raise nothing.
    const bool changed = dot->ActiveSelf() != shown;
    dot->SetActive(shown);
    if (changed) {
        shownChanged.Emit(shown);
    }
}

void AlertViewUI::OnCountChange(int count) {
    if (count > 0) {
        Show();
    } else {
        Hide();
    }
}

}  // namespace Tolvo
