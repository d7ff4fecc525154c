/*
 * Owns a manual clock, a data folder and one scene, and turns each call into Qt events sent
 * straight to the scene's window or its focused item. Pointer input goes through SendMouse, after
 * which the tap and drag methods ask Grabber which node took the press. Lookups by name go through
 * FindActive. Input alone advances no frame: Tap leaves the clock where it was, while Drag and
 * DragPath step once after each move.
 */
#include "engine/testing/driver.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <cmath>
#include <random>

#include "base/log.h"
#include "engine/http/host_map.h"
#include "engine/http/qt_http_transport.h"
#include "engine/ui/label.h"

namespace engine::testing {

namespace {

// A test reaches nothing outside this machine: a request for any other host fails at once, as
// a refused connection, instead of going out to the network (or waiting for its name to resolve).
class LoopbackOnlyTransport final : public HttpTransport {
public:
    LoopbackOnlyTransport() : mInner(MakeQtHttpTransport()) {}

    void Start(HttpRequestId id, HttpRequest request, Completion done) override {
        if (!IsLoopbackUrl(request.url)) {
            const QString host = QUrl(QString::fromStdString(request.url)).host();
            HttpResponse refused;
            refused.transportError = HttpTransportError::Refused;
            refused.errorText =
                "a test reaches no host outside this machine: " + host.toStdString();
            // The completion runs before Start returns, and the inner transport never learns of
            // this id.
            done(std::move(refused));
            return;
        }
        mInner->Start(id, std::move(request), std::move(done));
    }
    void Abort(HttpRequestId id) override { mInner->Abort(id); }

private:
    std::unique_ptr<HttpTransport> mInner;
};

std::filesystem::path MakeTempDir(std::uint64_t seed) {
    std::random_device device;
    // The random suffix keeps two runs with the same seed out of each other's folder.
    const auto name = "moxian-test-" + std::to_string(seed) + "-" + std::to_string(device());
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// Breadth first, so a screen's own ids win over the same names inside its controls. A path
// ("task3/btnClaim") starts at the first active node named by its head that holds the rest, so a
// control repeated in every cell is named by its cell.
Node* FindActive(Node& root, std::string_view name) {
    const auto slash = name.find('/');
    const std::string_view head = name.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : name.substr(slash + 1);
    std::vector<Node*> level{&root};
    while (!level.empty()) {
        std::vector<Node*> next;
        for (Node* node : level) {
            // Children are queued only further down, so skipping a node here drops its whole
            // subtree from the search.
            if (!node->ActiveInHierarchy() || node->IsDestroyed()) {
                continue;
            }
            if (node->Name() == head) {
                if (rest.empty()) {
                    return node;
                }
                // A head whose rest is missing or inactive does not end the search: its children
                // are still queued, and later nodes of the same name get their turn.
                if (Node* found = node->Find(rest); found && found->ActiveInHierarchy()) {
                    return found;
                }
            }
            for (const auto& child : node->Children()) {
                next.push_back(child.get());
            }
        }
        level = std::move(next);
    }
    return nullptr;
}

}  // namespace

// The data folder is settled first because the scene's options carry it. The scene also keeps the
// address of mClock, which is declared before mScene and so outlives it.
Driver::Driver(DriverOptions options) : mClock(options.start) {
    mDataDir = options.dataDir;
    if (mDataDir.empty()) {
        mDataDir = MakeTempDir(options.seed);
        // Only a folder made here is removed by the destructor; one passed in by the caller stays.
        mOwnsDataDir = true;
    }
    SceneOptions sceneOptions;
    sceneOptions.clock = &mClock;
    sceneOptions.seed = options.seed;
    sceneOptions.dataDir = mDataDir;
    sceneOptions.makeTransport = [] { return std::make_unique<LoopbackOnlyTransport>(); };
    mScene = std::make_unique<Scene>(sceneOptions);
    if (options.windowSize.x > 0 && options.windowSize.y > 0) {
        // The canvas refits to the new window before anything is built on it.
        mScene->Window().resize(static_cast<int>(options.windowSize.x),
                                static_cast<int>(options.windowSize.y));
    }
}

Driver::~Driver() {
    // The scene works in the data folder, so it has to be gone before the folder is removed.
    mScene.reset();
    if (mOwnsDataDir) {
        std::error_code ignored;
        // The error_code overload reports a failed removal through its argument instead of
        // throwing out of a destructor.
        std::filesystem::remove_all(mDataDir, ignored);
    }
}

void Driver::Step(double dt) {
    // Deliver what arrived from outside (network answers, deferred deletions) as a frame would.
    QCoreApplication::processEvents();
    mClock.AdvanceSeconds(dt);
    mScene->Step(dt);
}

void Driver::Run(double seconds, double dt) {
    // Rounding absorbs floating-point error in the quotient: 0.5 s at 1/60 is 30 frames even if
    // the division lands just under 30. Only whole frames run, so 1 s at 0.3 gives 3 frames and
    // 0.9 s. dt must not be zero.
    const long frames = std::lround(seconds / dt);
    for (long i = 0; i < frames; ++i) {
        Step(dt);
    }
}

Node* Driver::Find(std::string_view name) const {
    return FindActive(mScene->Root(), name);
}

// Builds one left-button event at a scene point. The timestamp is the scene's real time in
// milliseconds plus a counter that grows with every event, so at 2.5 s with the counter at 7 it is
// 2507.
void Driver::SendMouse(int type, base::Vec2 scenePoint) {
    // Pending layout is applied first, so that the mapping and the hit test see current geometry.
    mScene->Layout();
    const base::Vec2 w = mScene->SceneToWindow(scenePoint);
    const QPointF point(w.x, w.y);
    const auto eventType = static_cast<QEvent::Type>(type);
    // Follows Qt's convention: the button is the one that changed, none for a move, while the
    // buttons are those held after the event, none for a release. A move therefore always reads as
    // a drag with the left button down.
    const Qt::MouseButtons buttons =
        eventType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(eventType, point, point, point,
                      eventType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    // Flicking reads the speed of the pointer from the events' times: give them the scene's.
    event.setTimestamp(static_cast<quint64>(mScene->RealTime() * 1000.0) + mEventTimeBias++);
    // sendEvent delivers before it returns, so Grabber can be asked right after a press.
    QCoreApplication::sendEvent(&mScene->Window(), &event);
}

// The item that grabbed the mouse may lie inside a node's item without being known to the scene,
// so this climbs the parents until one maps to a node. Null means that nothing grabbed, or that no
// node owns what did.
Node* Driver::Grabber() const {
    QQuickItem* item = mScene->Window().mouseGrabberItem();
    while (item) {
        if (Node* node = mScene->NodeOf(item)) {
            return node;
        }
        item = item->parentItem();
    }
    return nullptr;
}

void Driver::Press(base::Vec2 p) {
    SendMouse(QEvent::MouseButtonPress, p);
}
void Driver::Move(base::Vec2 p) {
    SendMouse(QEvent::MouseMove, p);
}
void Driver::Release(base::Vec2 p) {
    SendMouse(QEvent::MouseButtonRelease, p);
}

bool Driver::TapAt(base::Vec2 p) {
    Press(p);
    // Read between press and release, because the release ends the grab.
    const bool grabbed = Grabber() != nullptr;
    Release(p);
    return grabbed;
}

bool Driver::Tap(std::string_view name) {
    Node* node = Find(name);
    if (!node) {
        base::LogWarning("[Driver] nothing named '{}' is showing", name);
        return false;
    }
    return Tap(*node);
}

bool Driver::Tap(const Node& node) {
    // The centre is taken from the node's geometry, so layout must be up to date before it is
    // read, earlier than SendMouse would see to it.
    mScene->Layout();
    const base::Vec2 centre = node.LocalToScene({0, 0});
    Press(centre);
    Node* grabber = Grabber();
    // A grab by a descendant counts as a hit; one by an ancestor or a covering node does not.
    const bool hit = grabber && (grabber == &node || grabber->IsChildOf(node));
    Release(centre);
    if (!hit) {
        base::LogWarning("[Driver] the tap on '{}' did not reach it (the press went to '{}')",
                         node.Name(), grabber ? grabber->Name() : std::string("nothing"));
    }
    return hit;
}

bool Driver::Drag(std::string_view name, base::Vec2 offset, int steps) {
    Node* node = Find(name);
    if (!node) {
        return false;
    }
    mScene->Layout();
    const base::Vec2 start = node->LocalToScene({0, 0});
    Press(start);
    Node* grabber = Grabber();
    // A miss does not stop the drag: the moves and the release are still sent, and only the result
    // tells.
    const bool hit = grabber && (grabber == node || grabber->IsChildOf(*node));
    for (int i = 1; i <= steps; ++i) {
        // Each position is computed from the start, not added to the last one, so rounding does
        // not pile up. An offset of 100 in 10 steps visits 10, 20 and so on to 100, which puts the
        // last move where the release follows. With zero steps there is only the press and the
        // release.
        Move(start + offset * (static_cast<float>(i) / static_cast<float>(steps)));
        Step();
    }
    Release(start + offset);
    return hit;
}

// A single point becomes a press and a release on the same spot, with no frame between them.
void Driver::DragPath(std::span<const base::Vec2> points) {
    if (points.empty()) {
        return;
    }
    Press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        Move(points[i]);
        Step();
    }
    Release(points.back());
}

bool Driver::Type(std::string_view text, std::string_view composing) {
    QQuickItem* focus = mScene->Window().activeFocusItem();
    if (!focus) {
        return false;
    }
    if (!composing.empty()) {
        QInputMethodEvent preedit(
            QString::fromUtf8(composing.data(), static_cast<qsizetype>(composing.size())), {});
        QCoreApplication::sendEvent(focus, &preedit);
    }
    // The commit replaces any composing text sent above. The result says only that a focused item
    // was there to receive it, not that it took the text.
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    QCoreApplication::sendEvent(focus, &commit);
    return true;
}

bool Driver::PressKey(Key key) {
    QQuickItem* focus = mScene->Window().activeFocusItem();
    if (!focus) {
        return false;
    }
    // Qt has separate codes for the two keys, and the keypad one also carries the keypad modifier;
    // both produce a carriage return as text.
    const int code = key == Key::Return ? Qt::Key_Return : Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers =
        key == Key::KeypadEnter ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, code, modifiers, QStringLiteral("\r"));
    QCoreApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, code, modifiers, QStringLiteral("\r"));
    QCoreApplication::sendEvent(focus, &release);
    return true;
}

// A Label component is asked first; otherwise the item's own "text" property is read, as a text
// input has. A missing node, a node without text and an empty text all give the same empty string.
std::string Driver::Read(std::string_view name) const {
    Node* node = Find(name);
    if (!node) {
        return {};
    }
    if (auto* label = node->GetComponent<Label>()) {
        return label->ShownText();
    }
    if (auto* item = node->Item(); item && item->property("text").isValid()) {
        return StripRichText(item->property("text").toString().toStdString());
    }
    return {};
}

bool Driver::Picture(const std::filesystem::path& file) {
    return mScene->SavePicture(file);
}

}  // namespace engine::testing
