/*
 * Builds a window with a scaled canvas, keeps a tree of nodes over its Qt Quick items, and
 * advances everything on that tree one frame at a time. Items come from QML components or are made
 * plain; Wrap gives each a node, and the finished tree is attached under a parent or the root.
 * Components are held by weak reference, so the nodes own them and the frame loop locks each one
 * before calling it. Starts and destructions asked for during a frame are queued: starts run early
 * in a step, destructions at its end. Audio, clips, HTTP and an own preference store are made on
 * first use.
 */
#include "engine/scene/scene.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <unordered_map>

#include "base/log.h"
#include "engine/audio/audio_clip_loader.h"
#include "engine/audio/audio_system.h"
#include "engine/http/http_client.h"
#include "engine/http/qt_http_transport.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture_scale.h"
#include "engine/resources/freed_memory.h"
#include "engine/scene/node_item.h"
#include "engine/tween/tween_runner.h"
#include "engine/ui/qml_types.h"

namespace engine {

namespace {
// The scenes alive on this thread, oldest first; the newest is current.
thread_local std::vector<Scene*> gScenes;

// Joins all errors into one log line. The result is empty when the component itself has no errors,
// as when it built an object that is not an item.
QString ComponentErrors(const QQmlComponent& component) {
    QStringList lines;
    for (const auto& error : component.errors()) {
        lines << error.toString();
    }
    return lines.join("; ");
}
}  // namespace

struct Scene::Impl {
    // Holds raw pointers on both sides, so an entry must leave through ForgetItem before its item
    // or node dies; DestroyNow does this for a whole subtree.
    std::unordered_map<const void*, Node*> nodesByItem;
    // Owned through pointers, so a component keeps its address when the map grows. Nodes remember
    // that address in madeBy and Clone builds from it again.
    std::unordered_map<std::string, std::unique_ptr<QQmlComponent>> templates;
    QQuickItem* canvas = nullptr;
    // Scale and offset are written together by FitCanvas and read by both coordinate conversions.
    // Changing one alone would put pointer positions out of step with the picture.
    float canvasScale = 1;
    QPointF canvasOffset;
};

// Members are initialised in the order the class declares them, so mOptions is filled before
// mRandom reads the seed from it. Moving mRandom above mOptions in the class would break this.
Scene::Scene(SceneOptions options)
    : mOptions(std::move(options)), mRandom(mOptions.seed), mImpl(std::make_unique<Impl>()) {
    mCanvasSize = mOptions.designSize;
    gScenes.push_back(this);
    // Clock() dereferences this pointer unchecked, so a scene without a clock stops here and not
    // at some later call.
    if (!mOptions.clock) {
        base::LogError("[Scene] no clock was handed in");
        std::abort();
    }
    RegisterQmlTypes();
    // Mixing in a constant gives the tweens another seed than mRandom, while both still follow
    // from the one in the options. A seed of 0 gives the runner exactly kDefaultSeed.
    mTweens = std::make_unique<TweenRunner>(mOptions.seed ^ TweenRunner::kDefaultSeed);
    mQml = std::make_unique<QQmlEngine>();
    mWindow = std::make_unique<QQuickWindow>();
    mWindow->setTitle(QString::fromStdString(mOptions.title));
    mWindow->setColor(QColor(0x1d, 0x22, 0x24));
    auto* canvas = new QQuickItem(mWindow->contentItem());
    canvas->setObjectName("canvas");
    canvas->setSize({mOptions.designSize.x, mOptions.designSize.y});
    // FitCanvas places the canvas by its top left corner after scaling. With the default origin,
    // the centre, the scaled canvas would land away from the computed offset.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);
    mImpl->canvas = canvas;
    mRoot = std::make_shared<Node>(Node::Private{}, *this, canvas, "root");
    // The root has no parent to take activity from, so it is marked active by hand.
    mRoot->mActiveInHierarchy = true;
    mImpl->nodesByItem[canvas] = mRoot.get();
    // The window is also the context object, so the connection ends with it. The destructor resets
    // the window while the rest of what FitCanvas uses still exists.
    QObject::connect(mWindow.get(), &QWindow::widthChanged, mWindow.get(), [this] { FitCanvas(); });
    QObject::connect(mWindow.get(), &QWindow::heightChanged, mWindow.get(),
                     [this] { FitCanvas(); });
    if (mOptions.showWindow) {
        // The visible window opens at 60 percent of the design size: 700 by 1500 becomes 420 by
        // 900.
        const float scale = 0.6f;
        mWindow->resize(static_cast<int>(mOptions.designSize.x * scale),
                        static_cast<int>(mOptions.designSize.y * scale));
        mWindow->show();
    } else {
        mWindow->resize(static_cast<int>(mOptions.designSize.x),
                        static_cast<int>(mOptions.designSize.y));
    }
    // Fits once by hand, so the canvas has a scale and offset even if resizing raised no change
    // signal.
    FitCanvas();
}

Scene::~Scene() {
    // Tweens go first, so none is left to act on nodes that are about to be destroyed.
    mTweens->KillAll();
    // Destroy the whole tree with its hooks, then the window that drew it.
    const auto children = mRoot->mChildren;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        (*it)->Destroy();
    }
    DestroyPending();
    // The root has no parent, so DestroyPending never takes it down. Components still alive here,
    // such as those on the root, get their destroy call now, before the root lets go of them.
    for (auto& weak : mComponents) {
        if (auto component = weak.lock()) {
            component->RunDestroy();
        }
    }
    mRoot->mComponents.clear();
    mRoot.reset();
    mHttp.reset();
    mClips.reset();
    mAudio.reset();
    mOwnedPreferences.reset();
    mWindow.reset();
    // The templates were created with the QML engine and must go before it. Left to the automatic
    // order, mQml would be destroyed before mImpl, since it is declared later.
    mImpl->templates.clear();
    mQml.reset();
    // Done last, so hooks that run during destruction can still find this scene through Current().
    // Erasing by value lets scenes end in any order.
    std::erase(gScenes, this);
}

Scene* Scene::Current() {
    return gScenes.empty() ? nullptr : gScenes.back();
}

PreferenceStore& Scene::Preferences() {
    // A store that was handed in stays the caller's; only one opened here is owned by the scene.
    if (mOptions.preferences) {
        return *mOptions.preferences;
    }
    if (!mOwnedPreferences) {
        auto opened = PreferenceStore::Open(mOptions.dataDir);
        if (!opened) {
            // Programs open the store before the scene and report this to the player; only a
            // scene without a usable data folder gets here.
            base::LogError("[Scene] no preference store: {}", opened.message);
            std::abort();
        }
        mOwnedPreferences = std::move(opened.store);
    }
    return *mOwnedPreferences;
}

AudioSystem& Scene::Audio() {
    if (!mAudio) {
        mAudio = std::make_unique<AudioSystem>(AudioSettings{.silent = mOptions.silentAudio});
    }
    return *mAudio;
}

AudioClipLoader& Scene::Clips() {
    if (!mClips) {
        mClips =
            std::make_unique<AudioClipLoader>(QtResourceReader(), "audio/", QtLastingResources());
    }
    return *mClips;
}

HttpClient& Scene::Http() {
    // Step polls the client only once it exists, so a scene that never asks for HTTP makes no
    // transport.
    if (!mHttp) {
        mHttp = std::make_unique<HttpClient>(mOptions.makeTransport ? mOptions.makeTransport()
                                                                    : MakeQtHttpTransport());
    }
    return *mHttp;
}

QQuickItem* Scene::CanvasItem() const {
    return mImpl->canvas;
}

void Scene::FitCanvas() {
    const float width = static_cast<float>(mWindow->width());
    const float height = static_cast<float>(mWindow->height());
    // A window without area would lead to a division by zero below, or a scale of zero that
    // WindowToScene divides by. The last good fit is kept.
    if (width <= 0 || height <= 0) {
        return;
    }
    const base::Vec2 design = mOptions.designSize;
    const float wide = width * design.y / height;
    // The height stays at the design height and only the width follows the window, never below the
    // design width. With a 700 by 1500 design and a limit of 900, a 1000 by 1500 window gives a
    // 900 wide canvas at scale 1 with 50 pixels free on each side. A 350 by 1500 window keeps 700,
    // so the scale is 0.5 and 375 pixels stay free above and below.
    mCanvasSize = {std::clamp(wide, design.x, std::max(design.x, mOptions.maxCanvasWidth)),
                   design.y};
    const float scale = std::min(width / mCanvasSize.x, height / mCanvasSize.y);
    mImpl->canvasScale = scale;
    mImpl->canvasOffset = {(width - mCanvasSize.x * scale) / 2,
                           (height - mCanvasSize.y * scale) / 2};
    mImpl->canvas->setSize({mCanvasSize.x, mCanvasSize.y});
    mImpl->canvas->setScale(scale);
    render::SetCanvasScale(*mWindow, scale);
    mImpl->canvas->setPosition(mImpl->canvasOffset);
}

base::Vec2 Scene::WindowToScene(base::Vec2 p) const {
    const float x = (p.x - static_cast<float>(mImpl->canvasOffset.x())) / mImpl->canvasScale;
    const float y = (p.y - static_cast<float>(mImpl->canvasOffset.y())) / mImpl->canvasScale;
    // Window y grows downward and scene y upward. At scale 0.5 and offset (0, 375) on a 700 by
    // 1500 canvas, window point (175, 375) becomes (350, 1500), the middle of the top edge.
    return {x, mCanvasSize.y - y};
}

base::Vec2 Scene::SceneToWindow(base::Vec2 p) const {
    return {
        p.x * mImpl->canvasScale + static_cast<float>(mImpl->canvasOffset.x()),
        (mCanvasSize.y - p.y) * mImpl->canvasScale + static_cast<float>(mImpl->canvasOffset.y())};
}

// With a parent, the node joins its child list directly. Without one, the only strong reference
// sits in mPendingDetached, and the caller must move it out before the next such call replaces it
// and frees the node.
Node& Scene::Wrap(QQuickItem* item, Node* parent, bool owned) {
    auto node =
        std::make_shared<Node>(Node::Private{}, *this, item, item->objectName().toStdString());
    // An item without an objectName is named by its QML id, if it has one.
    if (node->mName.empty()) {
        if (auto* context = qmlContext(item)) {
            node->mName = context->nameForObject(item).toStdString();
        }
    }
    node->mItem->owned = owned;
    mImpl->nodesByItem[item] = node.get();
    Node& ref = *node;
    if (parent) {
        parent->mChildren.push_back(node);
        node->mParent = parent;
    } else {
        // Held by the caller until it is attached.
        mPendingDetached = node;
    }
    return ref;
}

void Scene::WrapChildren(Node& node) {
    auto* item = node.Item();
    // Children report the visibility they inherit; show the parent while reading their own.
    const bool hidden = !item->isVisible();
    // The recursion runs while this item is shown, so at each level a hidden item is one that is
    // hidden by its own setting. That is why setting it back to false afterwards restores it
    // exactly.
    if (hidden) {
        item->setVisible(true);
    }
    for (auto* child : item->childItems()) {
        Node& wrapped = Wrap(child, &node, false);
        WrapChildren(wrapped);
    }
    if (hidden) {
        item->setVisible(false);
    }
}

Node* Scene::NodeOf(const void* item) const {
    auto it = mImpl->nodesByItem.find(item);
    return it == mImpl->nodesByItem.end() ? nullptr : it->second;
}

void Scene::ForgetItem(const void* item) {
    mImpl->nodesByItem.erase(item);
}

Node& Scene::CreateNode(std::string name, Node* parent) {
    auto* item = new QQuickItem();
    item->setObjectName(QString::fromStdString(name));
    Wrap(item, nullptr, true);
    // Takes over the reference Wrap left behind; once attached, the tree keeps the node alive
    // after this function returns.
    auto node = std::move(mPendingDetached);
    (parent ? *parent : *mRoot).AttachChild(node, -1);
    return *node;
}

Node* Scene::Instantiate(std::string_view templateName, Node* parent) {
    const std::string key(templateName);
    // A template is loaded once and then reused. One that failed stays in its slot too, so later
    // calls log its errors again without loading it anew, until RegisterTemplateSource replaces
    // it.
    auto& slot = mImpl->templates[key];
    if (!slot) {
        const QUrl url(QStringLiteral("qrc:/scenes/%1.qml").arg(QString::fromStdString(key)));
        slot = std::make_unique<QQmlComponent>(mQml.get(), url, QQmlComponent::PreferSynchronous);
    }
    if (!slot->isReady()) {
        base::LogError("[Scene] template '{}' cannot be built: {}", key,
                       ComponentErrors(*slot).toStdString());
        return nullptr;
    }
    Node* node = BuildFrom(slot.get(), key, parent);
    if (node) {
        node->mTemplate = key;
    }
    return node;
}

Node* Scene::BuildFrom(void* qmlComponent, std::string_view label, Node* parent) {
    // The cast is unchecked: the caller must pass a QQmlComponent, and one that stays alive if the
    // node is to be cloned through it.
    auto* component = static_cast<QQmlComponent*>(qmlComponent);
    // A component declared inside a template sees that template's ids.
    QObject* object = component->create(component->creationContext());
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item) {
        base::LogError("[Scene] '{}' does not describe an item: {}", label,
                       ComponentErrors(*component).toStdString());
        // The object is either null or of a type that is not an item; deleting covers both.
        delete object;
        return nullptr;
    }
    Wrap(item, nullptr, true);
    auto held = std::move(mPendingDetached);
    held->mItem->madeBy = component;
    if (held->mName.empty()) {
        // An unnamed top node takes the last part of its label: "popups/shop" gives "shop", and a
        // label without a slash is used whole.
        const auto slash = label.rfind('/');
        held->SetName(
            std::string(slash == std::string_view::npos ? label : label.substr(slash + 1)));
    }
    WrapChildren(*held);
    Node* node = held.get();
    (parent ? *parent : *mRoot).AttachChild(std::move(held), -1);
    return node;
}

void Scene::RegisterTemplateSource(std::string_view templateName, std::string_view qml) {
    auto component = std::make_unique<QQmlComponent>(mQml.get());
    component->setData(
        QByteArray(qml.data(), static_cast<qsizetype>(qml.size())),
        QUrl(QStringLiteral("qrc:/scenes/%1.qml")
                 .arg(QString::fromUtf8(templateName.data(),
                                        static_cast<qsizetype>(templateName.size())))));
    // Replacing a name deletes the component stored before. Nodes built from that one then have a
    // null madeBy, and Clone copies them item by item.
    mImpl->templates[std::string(templateName)] = std::move(component);
}

Node* Scene::InstantiateSource(std::string_view qml, std::string_view label, Node* parent) {
    auto component = std::make_unique<QQmlComponent>(mQml.get());
    component->setData(
        QByteArray(qml.data(), static_cast<qsizetype>(qml.size())),
        QUrl(QStringLiteral("qrc:/scenes/%1.qml")
                 .arg(QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())))));
    if (!component->isReady()) {
        base::LogError("[Scene] '{}' cannot be built: {}", label,
                       ComponentErrors(*component).toStdString());
        return nullptr;
    }
    auto* raw = component.get();
    // Kept in the map because the nodes' madeBy points to it and copies are built from it. The
    // number is the map's size before the insert: with three templates, the label "menu" is stored
    // as "#3menu". Moving the pointer leaves raw valid.
    mImpl->templates["#" + std::to_string(mImpl->templates.size()) + std::string(label)] =
        std::move(component);
    Node* node = BuildFrom(raw, label, parent);
    if (node) {
        node->mTemplate = std::string(label);
    }
    return node;
}

namespace {
// Children are paired by index, not by name, and surplus ones on either side are left as they are.
// The flag is false when the caller has already copied each child by itself.
void CopyState(const Node& from, Node& to, bool children) {
    to.SetName(from.Name());
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalScale(from.LocalScale());
    to.SetLocalRotation(from.LocalRotation());
    to.SetOpacity(from.Opacity());
    if (to.Size() != from.Size()) {
        to.SetSize(from.Size());
    }
    for (const auto& component : from.Components()) {
        if (!component->IsDestroyed()) {
            component->CopyTo(to);
        }
    }
    if (children) {
        const std::size_t count = std::min(from.ChildCount(), to.ChildCount());
        for (std::size_t i = 0; i < count; ++i) {
            CopyState(*from.Child(i), *to.Child(i), true);
        }
    }
    // Activity comes last, after state, components and children are in place.
    to.SetActive(from.ActiveSelf());
}
}  // namespace

std::shared_ptr<Node> Scene::CloneDetached(const Node& original) {
    std::shared_ptr<Node> held;
    bool fromTemplate = false;
    // Nodes built from a component are created from it again, which also brings back what the QML
    // declares. Other nodes get a bare item, and their children are copied one at a time, each by
    // whichever way fits it.
    if (auto* component = original.mItem->madeBy.data()) {
        auto* item = qobject_cast<QQuickItem*>(component->create(component->creationContext()));
        if (!item) {
            base::LogError("[Scene] '{}' cannot be copied", original.Name());
            return nullptr;
        }
        Wrap(item, nullptr, true);
        held = std::move(mPendingDetached);
        held->mTemplate = original.mTemplate;
        held->mItem->madeBy = component;
        WrapChildren(*held);
        fromTemplate = true;
    } else {
        auto* item = new QQuickItem();
        Wrap(item, nullptr, true);
        held = std::move(mPendingDetached);
        item->setSize(original.Item() ? original.Item()->size() : QSizeF());
        for (const auto& child : original.mChildren) {
            // A child that cannot be copied is left out and the rest go on.
            if (auto copy = CloneDetached(*child)) {
                // Linked by hand, as the tree is still detached. The parent item decides where the
                // copy is drawn, the QObject parent deletes it along with the item above.
                copy->mParent = held.get();
                copy->Item()->setParentItem(item);
                copy->Item()->setParent(item);
                held->mChildren.push_back(std::move(copy));
            }
        }
    }
    // Copied while detached: the copy's hooks run once, when it joins the tree in its final
    // state. A template copy takes the state of its template's children by position.
    CopyState(original, *held, fromTemplate);
    held->mActiveSelf = original.mActiveSelf;
    held->Item()->setVisible(original.mActiveSelf);
    return held;
}

Node* Scene::Clone(const Node& original, Node* parent) {
    auto held = CloneDetached(original);
    if (!held) {
        return nullptr;
    }
    Node* node = held.get();
    (parent ? *parent : *mRoot).AttachChild(std::move(held), -1);
    return node;
}

base::Connection Scene::AddFrameHook(FramePhase phase, std::function<void(double, double)> hook) {
    // The phase's value is the index into mHooks, which has three slots for the three phases. A
    // new phase needs a larger array.
    return mHooks[static_cast<int>(phase)].Connect(std::move(hook));
}

void Scene::RegisterComponent(const std::shared_ptr<Component>& component) {
    // The order of registration is the order in which components get their frames.
    mComponents.push_back(component);
}

void Scene::QueueStart(Component& component) {
    mPendingStart.push_back(component.WeakAs<Component>());
}

void Scene::QueueDestroy(Node& node) {
    // Only noted here; DestroyPending does the work, so a component can ask for the end of its own
    // node from within a frame call.
    mPendingDestroyNodes.push_back(node.Ref());
}

void Scene::QueueDestroy(Component& component) {
    mPendingDestroyComponents.push_back(component.WeakAs<Component>());
}

void Scene::RunPendingStarts() {
    // The list is taken out before the loop, so a component queued by another's start waits for
    // the next step and the vector being walked does not change.
    auto pending = std::exchange(mPendingStart, {});
    for (auto& weak : pending) {
        if (auto component = weak.lock(); component && !component->mDestroyRequested) {
            component->RunStart();
        }
    }
}

void Scene::RunComponents(bool late, double dt) {
    // The count is fixed and access goes by index, because a frame call may add components and
    // make the vector reallocate. Those added are not visited in this pass.
    const std::size_t count = mComponents.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto component = mComponents[i].lock();
        if (!component || !component->mStarted || !component->mActive ||
            component->mDestroyRequested) {
            continue;
        }
        if (late) {
            component->OnLateFrame(dt);
        } else {
            component->OnFrame(dt);
        }
    }
}

// Every component in the subtree gets its destroy call while all nodes and items still exist, so a
// hook can still reach its neighbours. Only then are the items forgotten and deleted.
void Scene::DestroyNow(Node& node) {
    std::vector<Node*> subtree;
    node.CollectSubtree(subtree);
    for (Node* member : subtree) {
        // A copy, because a hook may change the node's own list.
        const auto components = member->mComponents;
        for (const auto& component : components) {
            component->RunDestroy();
        }
    }
    for (Node* member : subtree) {
        ForgetItem(member->Item());
        member->mActiveInHierarchy = false;
    }
    // The pointer turns null if detaching already deletes the item, so the delete below cannot hit
    // it twice. The node itself is held until the item is gone.
    QPointer<QQuickItem> item = node.Item();
    std::shared_ptr<Node> held = node.mParent ? node.mParent->DetachChild(node) : nullptr;
    delete item.data();
    held.reset();
}

void Scene::DestroyPending() {
    // Destroy hooks may queue further nodes or components, so the loop goes on until both lists
    // stay empty.
    while (!mPendingDestroyNodes.empty() || !mPendingDestroyComponents.empty()) {
        auto components = std::exchange(mPendingDestroyComponents, {});
        for (auto& weak : components) {
            auto component = weak.lock();
            if (!component || component->mDestroyed) {
                continue;
            }
            component->RunDestroy();
            auto& list = component->mNode->mComponents;
            std::erase(list, component);
        }
        auto nodes = std::exchange(mPendingDestroyNodes, {});
        for (auto& weak : nodes) {
            // Skips nodes that are gone or have no parent, which includes the root.
            if (auto node = weak.lock(); node && node->mParent) {
                DestroyNow(*node);
            }
        }
    }
    // Dead entries are dropped after all passes of the step, so no running loop over mComponents
    // loses its place.
    std::erase_if(mComponents, [](const auto& weak) { return weak.expired(); });
}

void Scene::Step(double realDt) {
    // A nested step would run frame calls inside frame calls and destroy nodes that the outer step
    // is still using.
    if (mStepping) {
        base::LogError("[Scene] Step was called from inside a step");
        return;
    }
    mStepping = true;
    // Real time of 0.02 at a time scale of 0.5 gives 0.01. At scale 0 components still get their
    // frame calls, with a time of 0.
    const double scaled = realDt * mTimeScale;
    mLastScaledDt = scaled;
    mLastRealDt = realDt;
    ++mFrame;
    // Polled before the hooks and components, so an answer that has arrived can be used in the
    // same frame.
    if (mHttp) {
        mHttp->Poll();
    }
    mHooks[static_cast<int>(FramePhase::BeforeComponents)].Emit(scaled, realDt);
    RunPendingStarts();
    RunComponents(false, scaled);
    mScheduler.Tick(scaled, realDt);
    mTweens->Step(scaled, realDt);
    ParticleSystem::StepAll(scaled);
    mHooks[static_cast<int>(FramePhase::AfterComponents)].Emit(scaled, realDt);
    RunComponents(true, scaled);
    mScheduler.RunEndOfFrame();
    mHooks[static_cast<int>(FramePhase::EndOfFrame)].Emit(scaled, realDt);
    // Comes after the last hook, so nodes destroyed during the frame stay usable until all its
    // calls are done.
    DestroyPending();
    if (mAudio) {
        // Sound gets the real time, so the time scale neither slows nor stops it. The cast drops
        // any fraction of a tick.
        mAudio->Step(static_cast<base::Ticks>(realDt * base::kTicksPerSecond));
    }
    ReturnFreedMemoryAtFrameEnd(realDt);
    mStepping = false;
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    // Works on a copy, so a handler may add components; those miss this notice. Inactive
    // components are not told.
    const auto components = mComponents;
    for (auto& weak : components) {
        if (auto component = weak.lock(); component && component->mActive) {
            call(*component);
        }
    }
}

void Scene::NotifyPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnAppPause(paused); });
    onPause.Emit(paused);
}

void Scene::NotifyFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnAppFocus(focused); });
    onFocus.Emit(focused);
}

void Scene::NotifyQuit() {
    if (mQuitRequested) {
        return;
    }
    // Set before the broadcast, so a handler that asks to quit again returns at once and each
    // notice goes out a single time.
    mQuitRequested = true;
    Broadcast([](Component& c) { c.OnAppQuit(); });
    onQuit.Emit();
}

namespace {
// Children are polished before their parent, so a layout sees the sizes its inner layouts have
// just settled on.
void PolishTree(QQuickItem* item) {
    for (auto* child : item->childItems()) {
        PolishTree(child);
    }
    item->ensurePolished();
}
}  // namespace

void Scene::Layout() {
    // Inner layouts settle their sizes first; a second pass lets outer ones follow.
    for (int pass = 0; pass < 2; ++pass) {
        PolishTree(mWindow->contentItem());
    }
}

Node* Scene::FocusedNode() const {
    // The focused item may have no node of its own, or there may be no focused item; both give
    // nullptr.
    return NodeOf(mWindow->activeFocusItem());
}

QImage Scene::Grab() {
    return mWindow->grabWindow();
}

bool Scene::SavePicture(const std::filesystem::path& file) {
    const QImage image = Grab();
    if (image.isNull()) {
        base::LogError("[Scene] the window could not be drawn");
        return false;
    }
    // The picture format follows from the file's suffix, so an unknown suffix ends in the error
    // below, as does a folder that does not exist.
    if (!image.save(QString::fromStdString(file.string()))) {
        base::LogError("[Scene] cannot write {}", file.string());
        return false;
    }
    return true;
}

}  // namespace engine
