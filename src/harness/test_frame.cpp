/*
 * Builds the test bench's screens from templates and runs its start-up. Copy puts a view on a
 * fresh template copy and gives it back only when it bound, so panels, rows, buttons and menu
 * items all come from the same path. TestManager keeps panels in a map by title; a menu item
 * carries the same title as its label, and a click looks the panel up by it. The manager and the
 * three overlays publish themselves in weak globals while binding, which is what their Instance
 * calls read. Start-up waits for the SDK and the game data before it registers its SDK handlers.
 */
#include "harness/test_frame.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>
#include <vector>

#include "base/json_document.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "engine/http/http_client.h"
#include "engine/render/sprite.h"
#include "engine/resources/image_data.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "sdk/cloud/game_data_manager.h"
#include "sdk/core/runtime.h"
#include "sdk/core/vlt.h"

namespace Veltra::Demo {

namespace {

// These are set in each view's OnBound and own nothing, so the scene alone decides how long a view
// lives. If a second view of a type binds, it takes the place of the first.
std::weak_ptr<TestManager> gManager;
std::weak_ptr<Modal> gModal;
std::weak_ptr<ImageModal> gImageModal;
std::weak_ptr<LoadingModal> gLoadingModal;

template <class T>
T* Alive(const std::weak_ptr<T>& weak) {
    // A view can be marked destroyed while something still holds a reference to it, so a
    // successful lock is not enough. The strong reference ends here and the raw pointer keeps
    // nothing alive: fetch it again for each use rather than storing it.
    auto strong = weak.lock();
    return strong && !strong->IsDestroyed() ? strong.get() : nullptr;
}

// Views bind when their node is first active. Panels and the menu are hidden while rows and
// items are added to them, so their hidden ancestors are shown for the copy and hidden again.
class ShowAncestors {
public:
    // Collects the inactive nodes from the given node up to the root, then shows them outermost
    // first. With a hidden panel over an active layout the list holds just the panel, so the
    // layout is left untouched on the way back.
    explicit ShowAncestors(engine::Node& node) {
        for (engine::Node* at = &node; at != nullptr; at = at->Parent()) {
            if (!at->ActiveSelf()) {
                mShown.push_back(at);
            }
        }
        for (auto it = mShown.rbegin(); it != mShown.rend(); ++it) {
            (*it)->SetActive(true);
        }
    }
    // Hides exactly the nodes the constructor showed, innermost first. Nodes that were already
    // active are not in the list and keep their state.
    ~ShowAncestors() {
        for (engine::Node* node : mShown) {
            node->SetActive(false);
        }
    }
    ShowAncestors(const ShowAncestors&) = delete;
    ShowAncestors& operator=(const ShowAncestors&) = delete;

private:
    std::vector<engine::Node*> mShown;
};

// A view on a fresh copy of a template, or null (and the copy gone) when it does not bind.
template <class T>
T* Copy(const engine::Template& from, engine::Node& parent) {
    // Stays in scope until the function returns, so Bound is read while the parent chain is still
    // active. Ending it earlier would leave the new view under a hidden parent before it had
    // bound.
    ShowAncestors shown(parent);
    engine::Node* node = from.Instantiate(parent);
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<T>();
    if (!view.Bound()) {
        // The caller gets null and no handle to the copy, so the half-built node has to be removed
        // here.
        node->Destroy();
        return nullptr;
    }
    return &view;
}

// Lets the getters answer with an empty string when a label is not bound. The setters have no such
// check and need a bound view.
std::string TextOf(const engine::Label* label) {
    return label != nullptr ? label->Text() : std::string();
}

}  // namespace

// Rows

std::string Row::Title() const {
    return TextOf(titleText);
}

// The title also becomes the prefix of the names of a control row's buttons, so set it before
// adding any; AddControlRow does so before it returns the row.
void Row::SetTitle(const std::string& title) {
    titleText->SetPlainText(title);
    GetNode().SetName(title);
}

void Row::Bind(engine::Binder& b) {
    b.Required(titleText, "rowTitle");
}

std::string InfoRow::Content() const {
    return TextOf(contentText);
}

void InfoRow::SetContent(const std::string& content) {
    contentText->SetPlainText(content);
}

// The base call comes along so that a row without its title label fails to bind, just like one
// without its content label.
void InfoRow::Bind(engine::Binder& b) {
    Row::Bind(b);
    b.Required(contentText, "contentText");
}

void ControlButton::Setup(const std::string& label, Action<> click, Action<> press,
                          Action<> cancelled) {
    labelText->SetPlainText(label);
    onClick = std::move(click);
    onPress = std::move(press);
    onCancel = std::move(cancelled);
}

std::string ControlButton::Label() const {
    return TextOf(labelText);
}

// Asks the binder for nothing: both components are taken from the node or added to it, so a
// template may come without them.
void ControlButton::Bind(engine::Binder&) {
    // The kit button shows the text of a label on its own node.
    labelText = &GetNode().GetOrAddComponent<engine::Label>();
    button = &GetNode().GetOrAddComponent<engine::Button>();
}

void ControlButton::OnBound() {
    Listen(button->onClick, [this] { OnClick(); });
    // A node without a pointer target still gets its click; only press and cancel stay silent.
    auto* pointer = GetNode().GetComponent<engine::PointerTarget>();
    if (pointer == nullptr) {
        return;
    }
    Listen(pointer->onDown, [this](const engine::PointerEvent&) { OnPress(); });
    // Leaving the button while it is held gives up the press.
    Listen(pointer->onExit, [this, pointer](const engine::PointerEvent&) {
        // The pointer also leaves after merely passing over the button, and that must not count as
        // a cancel. Pressing and then sliding off gives OnPress followed by OnCancel.
        if (pointer->Pressed()) {
            OnCancel();
        }
    });
}

ControlButton* ControlRow::AddButton(const std::string& label, Action<> onClick, Action<> onPress,
                                     Action<> onCancel) {
    // Null when the button template does not bind. A button "Test" in the row "Track Order" gets
    // the node name "Track Order:Test".
    auto* copy = Copy<ControlButton>(controlButton, *buttonContainer);
    if (copy != nullptr) {
        // "Row:Button", so every button of a panel has a name of its own.
        copy->GetNode().SetName(Title() + ":" + label);
        copy->Setup(label, std::move(onClick), std::move(onPress), std::move(onCancel));
    }
    return copy;
}

void ControlRow::Bind(engine::Binder& b) {
    Row::Bind(b);
    b.Required(controlButton, "controlButton");
    b.Required(buttonContainer, "buttonContainer");
}

// Panel

std::string Panel::Title() const {
    return TextOf(titleText);
}

void Panel::SetTitle(const std::string& title) {
    titleText->SetPlainText(title);
}

InfoRow* Panel::AddInfoRow(const std::string& title, const std::string& content, Content align) {
    // The alignment lives in the template, not in code, so both templates must carry the
    // "rowTitle" and "contentText" labels InfoRow binds.
    auto* row = Copy<InfoRow>(align == Content::TopLeft ? infoRowTopLeft : infoRow, *layout);
    if (row != nullptr) {
        row->SetTitle(title);
        row->SetContent(content);
    }
    return row;
}

ControlRow* Panel::AddControlRow(const std::string& title) {
    auto* row = Copy<ControlRow>(controlRow, *layout);
    if (row != nullptr) {
        row->SetTitle(title);
    }
    return row;
}

engine::Node* Panel::AddSpacer(float height) {
    // A spacer has no view to bind, so it needs neither Copy nor shown ancestors. Its width stays
    // as the template has it and only the height is replaced.
    engine::Node* node = spacer.Instantiate(*layout);
    if (node != nullptr) {
        node->SetSize({node->Size().x, height});
    }
    return node;
}

void Panel::Bind(engine::Binder& b) {
    b.Required(titleText, "titleText");
    b.Required(layout, "layout");
    b.Required(infoRow, "infoRow");
    b.Required(infoRowTopLeft, "infoRowTopLeft");
    b.Required(controlRow, "controlRow");
    b.Required(spacer, "spacer");
}

// Menu items

void MenuItem::Setup(const std::string& label) {
    labelText->SetPlainText(label);
}

std::string MenuItem::Label() const {
    return TextOf(labelText);
}

// The label doubles as the key into the manager's map, so text that differs from the registered
// title would find no panel.
void MenuItem::OnClick() {
    if (TestManager* manager = TestManager::Instance()) {
        manager->ShowTest(Label());
        manager->HideMenu();
    }
}

void MenuItem::Bind(engine::Binder&) {
    labelText = &GetNode().GetOrAddComponent<engine::Label>();
    button = &GetNode().GetOrAddComponent<engine::Button>();
}

void MenuItem::OnBound() {
    Listen(button->onClick, [this] { OnClick(); });
}

// The manager

TestManager* TestManager::Instance() {
    return Alive(gManager);
}

Panel* TestManager::CreateTest(const std::string& title, bool placeFirst) {
    auto* copy = Copy<Panel>(panel, *testContainer);
    if (copy == nullptr) {
        return nullptr;
    }
    // Must come before AddTest, which reads the title back from the panel and uses it as the map
    // key and node name.
    copy->SetTitle(title);
    // A refused panel stays in the scene, hidden, with no menu item.
    return AddTest(*copy, placeFirst) ? copy : nullptr;
}

bool TestManager::AddTest(Panel& test, bool placeFirst) {
    const std::string title = test.Title();
    engine::Node& node = test.GetNode();
    // Copies made by CreateTest are already in the container; this moves in a panel that was built
    // elsewhere.
    if (node.Parent() != testContainer) {
        node.SetParent(*testContainer, false);
    }
    node.SetName(title);
    // Done before the title is checked, so a refused panel is hidden as well.
    node.SetActive(false);
    // emplace leaves an existing entry alone, so the first panel under a title keeps it.
    if (!tests.emplace(title, node.Ref()).second) {
        base::LogError("{} A panel titled \"{}\" is already registered", Tag, title);
        return false;
    }

    auto* item = Copy<MenuItem>(menuItem, *menuContainer);
    if (item == nullptr) {
        // The panel is registered by now and ShowTest can still reach it by title, so a missing
        // menu item does not count as a failure.
        return true;
    }
    item->GetNode().SetName("menu-" + title);
    item->Setup(title);
    if (placeFirst) {
        // The latest panel placed first ends up on top: adding A, B first, C, D first gives the
        // menu D, B, A, C.
        item->GetNode().SetAsFirstSibling();
    }
    return true;
}

void TestManager::ShowTest(const std::string& label) {
    // The old panel is hidden before the lookup, so an unknown label leaves no panel showing and
    // no current one.
    if (engine::Node* shown = CurrentTest()) {
        shown->SetActive(false);
    }
    const auto found = tests.find(label);
    if (found == tests.end()) {
        currentTest.reset();
        return;
    }
    currentTest = found->second;
    // The reference is weak: if the node is gone this gives null and nothing is shown.
    if (engine::Node* next = CurrentTest()) {
        next->SetActive(true);
    }
}

void TestManager::OnMenuButtonClick() {
    menu->SetActive(!menu->ActiveSelf());
}

void TestManager::HideMenu() {
    menu->SetActive(false);
}

TestManager::JsonTest TestManager::TestJson() const {
    // A field that is absent or of another type keeps its default, an empty string or 0. The text
    // below gives s "hello world" and n 123; f and o are not read.
    JsonTest test;
    const auto json =
        base::ParseJson(R"({"s":"hello world","n":123,"f":1.23,"o":{"hello":"world"}})");
    if (json && json->is_object()) {
        if (const auto s = json->find("s"); s != json->end() && s->is_string()) {
            test.s = s->get<std::string>();
        }
        if (const auto n = json->find("n"); n != json->end() && n->is_number_integer()) {
            test.n = n->get<std::int32_t>();
        }
    }
    return test;
}

base::Routine TestManager::Request(std::string url) {
    auto& http = GetScene().Http();
    // Shared by the callback and the coroutine, so a callback that runs after the coroutine is
    // gone still writes to live memory.
    auto done = std::make_shared<bool>(false);
    const auto id = http.Download(std::move(url), [done](engine::HttpResponse) { *done = true; });
    // Abandoned with the manager, the request is dropped with it.
    struct Drop {
        engine::HttpClient* client;
        engine::HttpRequestId id;
        std::shared_ptr<bool> done;
        // Runs both when the routine ends and when its frame is destroyed while suspended. In the
        // first case the flag is set and there is nothing to cancel.
        ~Drop() {
            if (!*done) {
                client->Cancel(id);
            }
        }
    } drop{&http, id, done};
    // Looks once per frame. The routine reports only that the callback ran, not what the response
    // held.
    while (!*done) {
        co_await base::NextFrame{};
    }
}

void TestManager::Bind(engine::Binder& b) {
    b.Required(testContainer, "testContainer");
    b.Required(menu, "menu");
    b.Required(menuContainer, "menuContainer");
    b.Required(btnMenu, "btnMenu");
    b.Required(menuItem, "menuItem");
    b.Required(panel, "panel");
}

void TestManager::OnBound() {
    gManager = WeakAs<TestManager>();
    Listen(btnMenu->onClick, [this] { OnMenuButtonClick(); });
}

void TestManager::OnStart() {
    // Start-up is not awaited here, so the menu is hidden without waiting for the SDK; InitEnded
    // tells when the registrations are done.
    mInit = Init();
    HideMenu();
}

base::Task<> TestManager::Init() {
    // Taken before the first wait, because the manager may be destroyed during one. After the
    // waits the code goes through self and never through this.
    std::weak_ptr<TestManager> weak = WeakAs<TestManager>();
    co_await Vlt::InitAsync();
    if (GameDataManager* data = GameDataManager::Instance()) {
        co_await data->Init();
    }
    auto self = weak.lock();
    // Leaves without registering anything, so mInitEnded stays false and OnDestroy finds no
    // handler to remove.
    if (!self || self->IsDestroyed()) {
        co_return;
    }
    Vlt::ReportGameStart();
    Vlt::OnEnterFromShare([](const ShareQueryMap&) {});
    Vlt::OnHide([] {});
    Vlt::GetShareCount([] {}, [] {});
    // Kept in a member because OnDestroy needs the same handler to unregister it. It captures a
    // weak reference, so the SDK holding it does not keep the manager alive.
    self->mSessionKeyHandler = Action<>([weak] {
        if (auto manager = weak.lock()) {
            manager->OnGetSessionKey();
        }
    });
    Vlt::OnGetSessionKey(self->mSessionKeyHandler);
    Vlt::CheckSession([] {},
                      [] {
                          // A new login runs on its own; nothing waits for it.
                          static_cast<void>(Vlt::Login(true));
                      });
    // Says that the calls above were made, not that their callbacks or a new login have finished.
    self->mInitEnded = true;
}

void TestManager::OnDestroy() {
    // The SDK's runtime goes before the scene; with it the handler went too.
    if (mSessionKeyHandler && Runtime::Current() != nullptr) {
        Vlt::OffGetSessionKey(mSessionKeyHandler);
    }
}

// Modals

Modal* Modal::Instance() {
    return Alive(gModal);
}

void Modal::Show(const std::string& titleText, const std::string& messageText,
                 const std::string& confirmText, Action<bool>) {
    title->SetPlainText(titleText);
    message->SetPlainText(messageText);
    confirmLabel->SetPlainText(confirmText);
    // One-button form: the cancel button may still be showing from an earlier two-button box.
    cancelButton->SetActive(false);
    container->SetActive(true);
}

void Modal::Show(const std::string& titleText, const std::string& messageText,
                 const std::string& confirmText, const std::string& cancelText, Action<bool>) {
    title->SetPlainText(titleText);
    message->SetPlainText(messageText);
    confirmLabel->SetPlainText(confirmText);
    cancelLabel->SetPlainText(cancelText);
    // An earlier one-button box may have hidden it, so it has to be shown again each time.
    cancelButton->SetActive(true);
    container->SetActive(true);
}

void Modal::OnConfirmButtonClick() {
    container->SetActive(false);
    onClose(true);
}

void Modal::OnCancelButtonClick() {
    container->SetActive(false);
    onClose(false);
}

bool Modal::Shown() const {
    return container->ActiveSelf();
}

void Modal::Bind(engine::Binder& b) {
    b.Required(title, "modalTitle");
    b.Required(message, "modalMessage");
    b.Required(confirmLabel, "btnModalConfirm");
    // One node name serves three fields, as label, node and button, so hiding cancelButton takes
    // the text and the click target with it. The confirm button is likewise bound as both label
    // and button.
    b.Required(cancelLabel, "btnModalCancel");
    b.Required(cancelButton, "btnModalCancel");
    b.Required(container, "modalContainer");
    b.Required(confirmButton, "btnModalConfirm");
    b.Required(cancel, "btnModalCancel");
}

void Modal::OnBound() {
    gModal = WeakAs<Modal>();
    Listen(confirmButton->onClick, [this] { OnConfirmButtonClick(); });
    Listen(cancel->onClick, [this] { OnCancelButtonClick(); });
    // The overlay starts closed, whatever state its template was saved in.
    container->SetActive(false);
}

ImageModal* ImageModal::Instance() {
    return Alive(gImageModal);
}

void ImageModal::Show(const std::string& source, int width, int height) {
    container->SetActive(true);
    engine::Sprite::Of(*image).SetSource(source);
    image->SetSize({static_cast<float>(width), static_cast<float>(height)});
}

void ImageModal::Show(const engine::ImageData& picture) {
    // Put gives the source string the other form takes, and the size comes from the picture
    // itself: a 640 by 360 picture is shown at 640 by 360.
    Show(mPicture.Put(picture), picture.width, picture.height);
}

void ImageModal::Hide() {
    // Only the container is hidden; the image keeps its source and size until the next Show.
    container->SetActive(false);
}

void ImageModal::Bind(engine::Binder& b) {
    b.Required(container, "imageContainer");
    b.Required(image, "imageModalImage");
    b.Required(closeButton, "btnImageClose");
}

void ImageModal::OnBound() {
    gImageModal = WeakAs<ImageModal>();
    Listen(closeButton->onClick, [this] { Hide(); });
    container->SetActive(false);
}

LoadingModal* LoadingModal::Instance() {
    return Alive(gLoadingModal);
}

// Calls are not counted: after two Shows a single Hide closes the overlay.
void LoadingModal::Show() {
    container->SetActive(true);
}

void LoadingModal::Hide() {
    container->SetActive(false);
}

bool LoadingModal::Shown() const {
    return container->ActiveSelf();
}

void LoadingModal::Bind(engine::Binder& b) {
    b.Required(container, "loadingContainer");
}

void LoadingModal::OnBound() {
    gLoadingModal = WeakAs<LoadingModal>();
    Hide();
}

}  // namespace Veltra::Demo
