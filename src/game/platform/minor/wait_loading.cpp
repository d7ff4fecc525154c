/*
 * Publishes the latest created indicator through a weak handle and toggles its view; hiding leaves
 * the node itself active.
 */
#include "game/platform/minor/wait_loading.h"

#include "game/platform/minor/anti_view_support.h"

namespace Tolvo::Anti {

void WaitLoading::OnCreate() {
    Instance = WeakAs<WaitLoading>();
}

void WaitLoading::Show() {
    GetNode().SetActive(true);
    SetActive(view, true);
}

void WaitLoading::Hide() {
    SetActive(view, false);
}

}  // namespace Tolvo::Anti
