#include "game/platform/minor/anti_view_support.h"

#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"

namespace Tolvo::Anti {

engine::Node* Lock(const engine::NodeRef& ref) {
    return ref.lock().get();
}

void SetActive(const engine::NodeRef& ref, bool active) {
    if (engine::Node* node = Lock(ref)) {
        node->SetActive(active);
    }
}

// The node at the path of names below `node`; each name may lie at any depth below the last, as
// layout wrappers such as panel bodies have no names.
engine::Node* Seek(engine::Node& node, std::string_view path) {
    engine::Node* at = &node;
    while (at && !path.empty()) {
        const auto slash = path.find('/');
        at = at->FindRecursive(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at;
}

engine::NodeRef Child(engine::Node& node, std::string_view path) {
    engine::Node* found = Seek(node, path);
    return found ? found->Ref() : engine::NodeRef();
}

engine::PreferenceStore& Prefs(const engine::Component& component) {
    return component.GetScene().Preferences();
}

}  // namespace Tolvo::Anti
