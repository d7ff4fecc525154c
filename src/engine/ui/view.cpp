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
    // A control placed in another file answers to that file's context, while its own parts live
    // in the context of the control's file, which its children share. Its own parts come first:
    // the placing file may use the same id for something else (a page and its rows may both
    // name their content "contentRoot").
    auto* outer = qmlContext(item);
    for (auto* child : item->childItems()) {
        auto* context = qmlContext(child);
        if (context && context != outer) {
            if (QObject* found = context->objectForName(name)) {
                return found;
            }
        }
    }
    return outer ? outer->objectForName(name) : nullptr;
}

Binder::Binder(Node& root) : mRoot(root) {}

bool Binder::ReportErrors() const {
    for (const auto& error : mErrors) {
        base::LogError("[UI] load error: {}", error);
    }
    return Ok();
}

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
    BindNow();
}

void View::BindNow() {
    if (mBindTried) {
        return;
    }
    mBindTried = true;
    Binder binder(GetNode());
    Bind(binder);
    if (!binder.ReportErrors()) {
        return;
    }
    mBound = true;
    OnBound();
}

}  // namespace engine
