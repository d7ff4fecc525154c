/*
 * Builds badge paths at run time by adding a last segment to a fixed parent path, so the leaf's
 * count adds into that parent: building 7 gives Root.Sim.Overview.Open7, Upgrade7 and Enter7.
 */
#include "game/ui/alerts/alert_define.h"

#include <fmt/format.h>

#include "base/enum_names.h"

namespace Tolvo {

std::string AlertDefine::GetSimAssetOpenPath(int buildingId) {
    return fmt::format("{0}.Open{1}", Sim_Overview, buildingId);
}

std::string AlertDefine::GetSimAssetUpgradePath(int buildingId) {
    return fmt::format("{0}.Upgrade{1}", Sim_Overview, buildingId);
}

std::string AlertDefine::GetSimAssetEnterPath(int buildingId) {
    return fmt::format("{0}.Enter{1}", Sim_Overview, buildingId);
}

std::string AlertDefine::GetSkillStylePath(SkillStyle style) {
    return fmt::format("{0}.{1}", Skill_New, base::EnumName(style));
}

}  // namespace Tolvo
