#include "engine/ui/view.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>

#include "base/log.h"
#include "engine/scene/scene.h"

namespace engine {

struct Template::Impl {
    Scene* scene = nullptr;
    QPointer<QQmlComponent> component;
    std::string label;
};

bool Template::Valid() const {
    return mImpl && mImpl->component;
}

Node* Template::Instantiate(Node& parent) const {
    if (!Valid()) {
        base::LogError("[UI] a template that does not exist was asked for a copy");
        return nullptr;
    }
    return mImpl->scene->BuildFrom(mImpl->component.data(), mImpl->label, &parent);
}

QObject* FindInTemplate(Node& node, std::string_view id) {
    auto* item = node.Item();
    if (!item) {
        return nullptr;
    }
    const QString name = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    if (auto* context = qmlContext(item)) {
        if (QObject* found = context->objectForName(name)) {
            return found;
        }
    }
    // A control's own parts live in the context of the control's file, which its children share.
    for (auto* child : item->childItems()) {
        if (auto* context = qmlContext(child)) {
            if (QObject* found = context->objectForName(name)) {
                return found;
            }
        }
    }
    return nullptr;
}

Binder::Binder(Node& root) : mRoot(root) {}

Node* Binder::Lookup(std::string_view id, bool required) {
    QObject* object = FindInTemplate(mRoot, id);
    Node* node = object ? mRoot.GetScene().NodeOf(object) : nullptr;
    if (!node) {
        node = mRoot.FindRecursive(id);  // nodes made in code carry names, not ids
    }
    if (!node && required) {
        mErrors.push_back("template '" + mRoot.TemplateName() + "' has no id '" + std::string(id) +
                          "'");
    }
    return node;
}

void Binder::Required(Template& field, std::string_view id) {
    auto* component = qobject_cast<QQmlComponent*>(FindInTemplate(mRoot, id));
    if (!component) {
        mErrors.push_back("template '" + mRoot.TemplateName() + "' has no component '" +
                          std::string(id) + "'");
        return;
    }
    field.mImpl = std::make_shared<Template::Impl>();
    field.mImpl->scene = &mRoot.GetScene();
    field.mImpl->component = component;
    field.mImpl->label = mRoot.TemplateName() + "/" + std::string(id);
}

void View::OnCreate() {
    Binder binder(GetNode());
    Bind(binder);
    if (!binder.Ok()) {
        for (const auto& error : binder.Errors()) {
            base::LogError("[UI] load error: {}", error);
        }
        return;
    }
    mBound = true;
    OnBound();
}

}  // namespace engine
