#pragma once
// A badge bound to one path of the badge tree: shown while the path's total is above 0. It binds
// while enabled, or from StayBound on also while its node is inactive. It finds its parts in the
// kit's RedDot by id: "root" (the dot, shown or hidden) and "icon" (its picture).

#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Tolvo {

class AlertManager;

class AlertViewUI : public engine::Component {
public:
    std::string path;  // set in the scene or by SetPath
    engine::NodeRef root;
    engine::NodeRef icon;

    const std::string& Path() const { return path; }
    void SetPath(std::string_view newPath);
    void Show();
    void Hide();
    void OnCountChange(int count);
    bool IsShown() const;
    // Binds now and keeps the binding while the node is inactive, for a view that reads the
    // badge of an entry it hides (a folded row).
    void StayBound();

    // Raised with the dot's new state whenever it is shown or hidden.
    base::Signal<bool> shownChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);
    void Unbind();

    std::weak_ptr<AlertManager> mAlertManager;
    bool mStayBound = false;
};

}  // namespace Tolvo
