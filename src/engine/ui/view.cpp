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

Binder::Binder(Node& root) : mRoot(root) {}

Node* Binder::Lookup(std::string_view id, bool required) {
    const QString name = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    QObject* object = nullptr;
    if (auto* item = mRoot.Item()) {
        if (auto* context = qmlContext(item)) {
            object = context->objectForName(name);
        }
    }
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
    const QString name = QString::fromUtf8(id.data(), static_cast<qsizetype>(id.size()));
    QObject* object = nullptr;
    if (auto* context = mRoot.Item() ? qmlContext(mRoot.Item()) : nullptr) {
        object = context->objectForName(name);
    }
    auto* component = qobject_cast<QQmlComponent*>(object);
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
