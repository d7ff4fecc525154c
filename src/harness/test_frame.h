#pragma once
// The frame of the SDK's test bench: the manager that starts the SDK and keeps the menu of
// panels, the panel, row and button views panels are built from, the base of every panel
// component, the three modal overlays and a ticking wait indicator. Everything lives in the
// bench's scene and runs on the main thread.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/routine.h"
#include "base/task.h"
#include "engine/scene/component.h"
#include "engine/ui/view.h"
#include "harness/memory_picture.h"
#include "sdk/core/action.h"
#include "sdk/widgets/spinner.h"

namespace engine {
struct ImageData;
class Button;
class Label;
class Scene;
}  // namespace engine

namespace Veltra::Demo {

// A row of a panel. Its title is also its node's name.
class Row : public engine::View {
public:
    std::string Title() const;
    void SetTitle(const std::string& title);

protected:
    void Bind(engine::Binder& b) override;

    engine::Label* titleText = nullptr;
};

class InfoRow final : public Row {
public:
    std::string Content() const;
    void SetContent(const std::string& content);

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Label* contentText = nullptr;
};

// A button of a control row with up to three callbacks: click, press and cancel (the pointer
// leaving the button while held). An absent callback does nothing.
class ControlButton final : public engine::View {
public:
    void Setup(const std::string& label, Action<> onClick, Action<> onPress = {},
               Action<> onCancel = {});
    std::string Label() const;
    void OnClick() { onClick(); }
    void OnPress() { onPress(); }
    void OnCancel() { onCancel(); }

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    engine::Label* labelText = nullptr;
    engine::Button* button = nullptr;
    Action<> onClick;
    Action<> onPress;
    Action<> onCancel;
};

class ControlRow final : public Row {
public:
    // Buttons appear left to right in call order.
    ControlButton* AddButton(const std::string& label, Action<> onClick, Action<> onPress = {},
                             Action<> onCancel = {});

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Template controlButton;
    engine::Node* buttonContainer = nullptr;
};

// A test panel: a title over a column of rows, appended in call order.
class Panel final : public engine::View {
public:
    std::string Title() const;
    void SetTitle(const std::string& title);

    enum class Content { Centred, TopLeft };

    InfoRow* AddInfoRow(const std::string& title, const std::string& content,
                        Content align = Content::Centred);
    ControlRow* AddControlRow(const std::string& title);
    engine::Node* AddSpacer(float height);
    engine::Node& Layout() const { return *layout; }

protected:
    void Bind(engine::Binder& b) override;

private:
    engine::Label* titleText = nullptr;
    engine::Node* layout = nullptr;
    engine::Template infoRow;
    engine::Template infoRowTopLeft;
    engine::Template controlRow;
    engine::Template spacer;
};

class MenuItem final : public engine::View {
public:
    void Setup(const std::string& label);
    std::string Label() const;
    void OnClick();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    engine::Label* labelText = nullptr;
    engine::Button* button = nullptr;
};

// Starts the SDK, registers the panels under their titles and shows one at a time. The menu
// lists panels in creation order, except those registered to come first.
class TestManager final : public engine::View {
public:
    static constexpr std::string_view Tag = "[TestManager]";

    struct JsonTest {
        std::string s;
        std::int32_t n = 0;
    };

    // Set when the manager is created, so it exists before any panel starts.
    static TestManager* Instance();

    // Copies the panel template under this title and registers it; null when the title is
    // already taken (the copy then stays hidden under the container, with no menu item).
    Panel* CreateTest(const std::string& title, bool placeFirst);
    // False when a panel is already registered under the title.
    bool AddTest(Panel& panel, bool placeFirst);
    void ShowTest(const std::string& label);
    void OnMenuButtonClick();
    void HideMenu();
    void OnGetSessionKey() {}
    JsonTest TestJson() const;
    base::Routine Request(std::string url);

    const std::map<std::string, engine::NodeRef>& Tests() const { return tests; }
    engine::Node* CurrentTest() const { return currentTest.lock().get(); }
    engine::Node& Menu() const { return *menu; }
    engine::Node& MenuContainer() const { return *menuContainer; }
    // Whether start-up has run all its registrations.
    bool InitEnded() const { return mInitEnded; }

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    base::Task<> Init();

    engine::Node* testContainer = nullptr;
    engine::Node* menu = nullptr;
    engine::Node* menuContainer = nullptr;
    engine::Button* btnMenu = nullptr;
    engine::Template menuItem;
    engine::Template panel;
    std::map<std::string, engine::NodeRef> tests;
    engine::NodeRef currentTest;
    Action<> mSessionKeyHandler;
    base::Task<> mInit;
    bool mInitEnded = false;
};

// The base of the panel components. Start builds the panel; a panel that needs the SDK's
// identity first hands CreateTest to Vlt::OnInitialize instead.
class AbstractTest : public engine::Component {
protected:
    void OnStart() override { Start(); }
    virtual void Start() { CreateTest(); }
    virtual void CreateTest() = 0;
};

// The result box: a title, a message and one or two buttons.
class Modal final : public engine::View {
public:
    static Modal* Instance();

    void Show(const std::string& title, const std::string& message, const std::string& confirmText,
              Action<bool> onClose = {});
    void Show(const std::string& title, const std::string& message, const std::string& confirmText,
              const std::string& cancelText, Action<bool> onClose = {});
    void OnConfirmButtonClick();
    void OnCancelButtonClick();
    bool Shown() const;

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    engine::Label* title = nullptr;
    engine::Label* message = nullptr;
    engine::Label* confirmLabel = nullptr;
    engine::Label* cancelLabel = nullptr;
    engine::Node* cancelButton = nullptr;
    engine::Node* container = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* cancel = nullptr;
    // The two Show forms leave it as it is; nothing in the bench stores one.
    Action<bool> onClose;
};

// Shows a picture at its own pixel size.
class ImageModal final : public engine::View {
public:
    static ImageModal* Instance();
    // A picture registered with the scene's memory images ("memory:" address) and its size.
    void Show(const std::string& source, int width, int height);
    // A decoded picture, kept as the overlay's own memory image until the next one.
    void Show(const engine::ImageData& picture);
    void Hide();

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    engine::Node* container = nullptr;
    engine::Node* image = nullptr;
    engine::Button* closeButton = nullptr;
    MemoryPicture mPicture;
};

class LoadingModal final : public engine::View {
public:
    static LoadingModal* Instance();
    void Show();
    void Hide();
    bool Shown() const;

protected:
    void Bind(engine::Binder& b) override;
    void OnBound() override;

private:
    engine::Node* container = nullptr;
};

// The bench's wait indicator: the SDK's ticking one.
using Spinner = Veltra::TickingSpinner;

}  // namespace Veltra::Demo
