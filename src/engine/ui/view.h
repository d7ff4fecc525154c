#pragma once
// Views bind their fields to the ids of their template, one line each:
//
//     void Bind(engine::Binder& b) override {
//         b.Required(btnOK, "btnOK");
//         b.Optional(vignette, "vignette");
//     }
//
// A missing required id is a load error that names the template and the id.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

class QObject;

namespace engine {

class Template;

class Binder {
public:
    explicit Binder(Node& root);

    void Required(Node*& field, std::string_view id) { field = Lookup(id, true); }
    void Optional(Node*& field, std::string_view id) { field = Lookup(id, false); }

    // Binds a component on the node of the id, adding it when the node has none.
    template <class T>
    void Required(T*& field, std::string_view id) {
        Node* node = Lookup(id, true);
        field = node ? &node->GetOrAddComponent<T>() : nullptr;
    }
    template <class T>
    void Optional(T*& field, std::string_view id) {
        Node* node = Lookup(id, false);
        field = node ? &node->GetOrAddComponent<T>() : nullptr;
    }
    // A template declared inside the view's template (a QML Component), for pools and lists.
    void Required(Template& field, std::string_view id);

    bool Ok() const { return mErrors.empty(); }
    const std::vector<std::string>& Errors() const { return mErrors; }
    // Logs each load error; true when there was none.
    bool ReportErrors() const;

private:
    Node* Lookup(std::string_view id, bool required);

    Node& mRoot;
    std::vector<std::string> mErrors;
};

// The base of every view: a component on the root of its template that binds when created.
class View : public Component {
public:
    bool Bound() const { return mBound; }
    // Binds now rather than when the node is first active, for a view filled while hidden. A view
    // binds once either way.
    void BindNow();

protected:
    void OnCreate() override;
    virtual void Bind(Binder& binder) = 0;
    // Runs once binding has succeeded.
    virtual void OnBound() {}

private:
    bool mBound = false;
    bool mBindTried = false;
};

// The object with that id in the node's template, or in the file of the control it is made of.
QObject* FindInTemplate(Node& node, std::string_view id);

// A QML Component found in a template: builds fresh copies of its content.
class Template {
public:
    bool Valid() const;
    // The copy is attached to the parent; nullptr when the template is gone or broken.
    Node* Instantiate(Node& parent) const;

private:
    friend class Binder;
    struct Impl;
    std::shared_ptr<Impl> mImpl;
};

}  // namespace engine
