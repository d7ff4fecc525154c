#pragma once
// The fixed badge paths, the per-building and per-style path builders. Every path is a dotted
// chain under "Root"; an inner node shows the sum of what lights below it.

#include <array>
#include <string>
#include <string_view>

#include "game/progression/skill/skill_style.h"

namespace Tolvo {

struct AlertDefine {
    static constexpr std::string_view Root = "Root";
    static constexpr std::string_view Sim = "Root.Sim";
    static constexpr std::string_view Sim_Overview = "Root.Sim.Overview";
    static constexpr std::string_view Skill = "Root.Skill";
    static constexpr std::string_view Skill_New = "Root.Skill.New";
    static constexpr std::string_view Battle = "Root.Battle";
    static constexpr std::string_view Main_Email = "Root.Battle.Email";
    static constexpr std::string_view Main_Left_ButtonGroup = "Root.Battle.LBtnGroup";
    static constexpr std::string_view Main_Right_ButtonGroup = "Root.Battle.RBtnGroup";
    static constexpr std::string_view Daily_Checkin = "Root.Battle.LBtnGroup.DailyCheckin";
    static constexpr std::string_view MiniGame_Entrance = "Root.Battle.RBtnGroup.MiniGameEntrance";
    static constexpr std::string_view Treasure_Entrance = "Root.Battle.LBtnGroup.TreasureEntrance";
    static constexpr std::string_view Shop = "Root.Shop";
    static constexpr std::string_view Shop_Upgrade = "Root.Shop.Upgrade";
    static constexpr std::string_view Inventory = "Root.Inventory";
    static constexpr std::string_view Inventory_Upgrade = "Root.Inventory.Upgrade";
    static constexpr std::string_view Inventory_New = "Root.Inventory.New";
    static constexpr std::string_view Cultivation_Entrance = "Root.Battle.LBtnGroup.Cultivation";
    static constexpr std::string_view Cultivation_Upgrade =
        "Root.Battle.LBtnGroup.Cultivation.Upgrade";
    static constexpr std::string_view Cultivation_Milestone =
        "Root.Battle.LBtnGroup.Cultivation.Milestone";
    static constexpr std::string_view Skin_Entrance = "Root.Battle.SkinEntrance";

    // Every fixed path, in the order the tree creates them.
    static constexpr std::array<std::string_view, 21> kStaticPaths = {
        Root,
        Sim,
        Sim_Overview,
        Skill,
        Skill_New,
        Battle,
        Main_Email,
        Main_Left_ButtonGroup,
        Main_Right_ButtonGroup,
        Daily_Checkin,
        MiniGame_Entrance,
        Treasure_Entrance,
        Shop,
        Shop_Upgrade,
        Inventory,
        Inventory_Upgrade,
        Inventory_New,
        Cultivation_Entrance,
        Cultivation_Upgrade,
        Cultivation_Milestone,
        Skin_Entrance,
    };

    // A building's badges: the id in decimal, appended without a separator.
    static std::string GetSimAssetOpenPath(int buildingId);
    static std::string GetSimAssetUpgradePath(int buildingId);
    static std::string GetSimAssetEnterPath(int buildingId);
    // The new-or-upgradable skills of one style, named after the style.
    static std::string GetSkillStylePath(SkillStyle style);
};

}  // namespace Tolvo
