/*
 * Builds sub-UIs on demand and keeps one live instance per id. A request looks in mInstances
 * first, then in the table for a template, which it instantiates under the root of the row's tier;
 * the factory registered under the row's component name supplies the view. When disabled, a view
 * marked Destroy leaves that map through its weak link to the controller, so the next request
 * builds a new one.
 */
#include "game/ui/subui/sub_ui.h"

#include <boost/core/demangle.hpp>

#include <unordered_map>

#include "base/enum_names.h"
#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/ui/framework/ui_manager.h"

namespace Tolvo {

namespace {
// Being a function-local static, the map is built on first use, so views may register even during
// static initialisation of other source files.
std::unordered_map<std::string, SubUIController::Factory>& Views() {
    static std::unordered_map<std::string, SubUIController::Factory> views;
    return views;
}
}  // namespace

void SubUIBase::OnDisable() {
    if (hideAction != SUHideAction::Destroy) {
        return;
    }
    // The id is dropped before the node is destroyed, so a lookup cannot find the dying view. With
    // the controller gone, neither step runs.
    if (const auto owner = controller.lock()) {
        owner->OnSubUIDestroyed(subUIId);
        GetNode().Destroy();
    }
}

const SubUIEntry* SubUITable::GetSubUI(SUID id) const {
    for (const auto& entry : subs) {
        if (entry.id == id && entry.id != SUID::Undefined) {
            return &entry;
        }
    }
    return nullptr;
}

void SubUIController::RegisterView(const std::string& component, Factory factory) {
    Views()[component] = std::move(factory);
}

engine::Node& SubUIController::GetRoot(SURootTier tier) {
    // A tier with no mapped root falls back to the controller's own node.
    for (const auto& map : rootMaps) {
        if (map.type == tier && map.root) {
            return *map.root;
        }
    }
    return GetNode();
}

void SubUIController::OnSubUIDestroyed(SUID id) {
    mInstances.erase(id);
}

SubUIBase* SubUIController::Instance(SUID id) {
    const auto it = mInstances.find(id);
    if (it == mInstances.end()) {
        return nullptr;
    }
    auto node = it->second.lock();
    if (!node || node->IsDestroyed()) {
        return nullptr;
    }
    return node->GetComponent<SubUIBase>();
}

SubUIBase* SubUIController::GetSubUIBase(SUID id, const std::type_info& type,
                                         const std::function<bool(SubUIBase&)>& isWanted) {
    if (id == SUID::Undefined) {
        return nullptr;
    }
    if (const auto it = mInstances.find(id); it != mInstances.end()) {
        if (auto node = it->second.lock(); node && !node->IsDestroyed()) {
            node->SetAsLastSibling();
            auto* base = node->GetComponent<SubUIBase>();
            return base && isWanted(*base) ? base : nullptr;
        }
    }
    if (!hasTable) {
        base::LogError("[SubUIController] Table is null!");
        return nullptr;
    }
    const SubUIEntry* row = table.GetSubUI(id);
    if (!row || row->templateName.empty()) {
        base::LogError("[SubUIController] No sub UI configuration or template for {}",
                       base::EnumName(id));
        return nullptr;
    }
    engine::Node* node = GetScene().Instantiate(row->templateName, &GetRoot(row->rootTier));
    if (!node) {
        base::LogError("[SubUIController] The template {} of {} cannot be built", row->templateName,
                       base::EnumName(id));
        return nullptr;
    }
    node->SetAsLastSibling();
    FitToHost(*node, GetRoot(row->rootTier));
    node->SetLocalPosition({0, 0});
    node->SetLocalScale(1.f);
    SubUIBase* base = nullptr;
    if (const auto factory = Views().find(row->component); factory != Views().end()) {
        base = &factory->second(*node);
    }
    // An unregistered component and a view of the wrong type end alike: the node is destroyed
    // before it enters mInstances, so a later request starts over.
    if (!base || !isWanted(*base)) {
        base::LogError("[SubUIController] {} has no component {}", base::EnumName(id),
                       boost::core::demangle(type.name()));
        node->Destroy();
        return nullptr;
    }
    mInstances[id] = node->Ref();
    // Id, hide action and controller are filled in before Init runs, so Init can rely on them.
    base->subUIId = id;
    base->hideAction = row->hideAction;
    base->controller = WeakAs<SubUIController>();
    base->Init();
    return base;
}

}  // namespace Tolvo
