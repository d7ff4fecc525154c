#pragma once
// A badge bound to one path of the badge tree: shown while the path's total is above 0. It binds
// while enabled. It finds its parts in the kit's RedDot by id: "root" (the dot, shown or
// hidden) and "icon" (its picture).

#include <string>
#include <string_view>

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

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::weak_ptr<AlertManager> mAlertManager;
};

}  // namespace Tolvo
