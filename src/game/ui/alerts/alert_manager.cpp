/*
 * Keeps the badge tree as a map from full path to node, with parent links for marking upward and
 * child links for refreshing downward. SetDirty flags a path up to the root, and OnUpdate later
 * starts one refresh from the root that follows the flags back down.
 */
#include "game/ui/alerts/alert_manager.h"

#include "base/log.h"
#include "game/ui/alerts/alert_define.h"

namespace Tolvo {

void AlertManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Badges may bind before Init; they need a root to hang from.
    Reset();
}

void AlertManager::Reset() {
    mNodeMap.clear();
    mDirtyCheckTimer = 0;
    mRoot = std::make_shared<AlertNode>(std::string(AlertDefine::Root), nullptr);
    // The root is in the map too, so the walk up in GetOrCreateNode ends at a node it finds.
    mNodeMap.emplace(mRoot->Path, mRoot);
}

void AlertManager::Init() {
    Reset();
    RegisterStaticDefinitions();
}

void AlertManager::RegisterStaticDefinitions() {
    for (const std::string_view path : AlertDefine::kStaticPaths) {
        if (path.starts_with(AlertDefine::Root)) {
            GetOrCreateNode(path);
        }
    }
}

AlertNode* AlertManager::FindNode(std::string_view path) const {
    const auto found = mNodeMap.find(path);
    return found == mNodeMap.end() ? nullptr : found->second.get();
}

AlertNode& AlertManager::GetOrCreateNode(std::string_view path) {
    if (AlertNode* node = FindNode(path)) {
        return *node;
    }
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) {
        base::LogError("[Alert] Node {} has no parent and is not Root!", path);
        return *mRoot;
    }
    // Missing parents are made first: Root.Shop.Upgrade is cut at its last dot and asks for
    // Root.Shop, which asks for Root.
    AlertNode& parent = GetOrCreateNode(path.substr(0, dot));
    auto node = std::make_shared<AlertNode>(std::string(path), &parent);
    parent.Children.push_back(node);
    mNodeMap.emplace(node->Path, node);
    return *node;
}

void AlertManager::Register(std::string_view path, AlertChecker calculator) {
    GetOrCreateNode(path).CountCalculator = std::move(calculator);
    SetDirty(path);
}

void AlertManager::SetDirty(std::string_view path) {
    AlertNode* node = FindNode(path);
    if (!node) {
        return;
    }
    // Refresh turns back at a clean node, so a marked leaf under an unmarked ancestor would not be
    // reached.
    for (; node; node = node->Parent) {
        node->MarkDirty();
    }
    mIsGlobalDirty = true;
}

void AlertManager::Bind(std::string_view path, const AlertCallback& callback) {
    if (!callback) {
        return;
    }
    AlertNode& node = GetOrCreateNode(path);
    node.AddCallback(callback);
    // This is the total of the last refresh; pending marks reach the callback later.
    callback(node.TotalCount());
}

void AlertManager::Unbind(std::string_view path, const AlertCallback& callback) {
    if (AlertNode* node = FindNode(path)) {
        node->RemoveCallback(callback);
    }
}

void AlertManager::OnUpdate(float dt) {
    mDirtyCheckTimer += dt;
    if (mDirtyCheckTimer < UPDATE_INTERVAL) {
        return;
    }
    // The excess is dropped: steps of 0.4 s reach 1.2, and the next wait starts from 0.
    mDirtyCheckTimer = 0;
    if (mIsGlobalDirty) {
        ProcessDirtyNodes();
    }
}

void AlertManager::ProcessDirtyNodes() {
    // Cleared first: a callback that marks a path during the pass lights it on the next one.
    mIsGlobalDirty = false;
    // A callback may call Init, which replaces mRoot; this copy keeps the old root alive during
    // the pass.
    const auto root = mRoot;
    root->Refresh();
}

}  // namespace Tolvo
