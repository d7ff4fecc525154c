#pragma once
// A guide that invites the player to open the game from the host's side bar. It shows only in
// the editor and on the host that has such a side bar; anywhere else it hides itself when it
// starts. Its two buttons: one goes to the side bar, one ("got it") only closes.

#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/ui/view.h"

namespace engine {
class Button;
class Label;
class Scene;
}  // namespace engine

namespace Veltra {

class SidebarGuide final : public engine::View {
public:
    static constexpr std::string_view Tag = "[SidebarGuide]";
    static constexpr std::string_view kTemplate = "sdk/SidebarGuide";

    static SidebarGuide* Build(engine::Scene& scene, engine::Node* parent = nullptr);

    // The game's icon; empty shows a black plate.
    std::string gameIcon;
    bool showButton = true;
    bool gotoSidebar = false;
    // The listeners set in the layout.
    base::Signal<> onClose;

    void UpdateUI();
    void Show();
    void Close();
    void NavigateToSidebar();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnStart() override;

private:
    engine::Node* gameIconImage = nullptr;
    engine::Label* gameNameText = nullptr;
    engine::Button* gotoSidebarButton = nullptr;
    engine::Button* gotItButton = nullptr;
};

}  // namespace Veltra
