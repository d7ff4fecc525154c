import QtQuick
import Moxian.Kit

// Art sheet, page 4: the currency icons, the main screen's parts, its button icons (from buttons/)
// and the battle effects; effects drawn white for tinting sit on night ink.
Rectangle {
    // On a wider window the page keeps its width and stands in the middle.
    x: parent ? (parent.width - width) / 2 : 0
    width: 700
    height: 1500
    color: Theme.paper

    Column {
        x: 22
        y: 24
        spacing: 14
        ArtHeading { text: "货币" }
        Grid {
            columns: 8
            spacing: 6
            Repeater {
                model: ["vfx/coin", "currency/gem", "icons/ng_token", "icons/refresh_token",
                        "icons/vip_token", "icons/prestige", "icons/ad_scroll", "currency/refresh_point",
                        "currency/battle_exp"]
                ArtCell { art: modelData; size: 64 }
            }
        }
        ArtHeading { text: "主界面" }
        ArtCell { art: "main/top_bar"; size: 640; boxHeight: 110 }
        Grid {
            columns: 6
            spacing: 10
            Repeater {
                model: ["tab_battle", "tab_inventory", "tab_skills", "tab_shop", "tab_buildings",
                        "boss_seal"]
                ArtCell { art: "main/" + modelData; size: 92 }
            }
        }
        Row {
            spacing: 10
            ArtCell { art: "main/hp_bar_frame"; size: 300; boxHeight: 26 }
            ArtCell { art: "main/hp_bar_fill"; size: 300; boxHeight: 12 }
        }
        Grid {
            columns: 6
            spacing: 10
            ArtCell { art: "main/ring_track"; size: 92 }
            ArtCell { art: "main/boss_timer_ring"; size: 92 }
            ArtCell { art: "main/speed_buff_ring"; size: 92 }
            ArtCell { art: "main/phantom_fist"; size: 92 }
            ArtCell { art: "main/hit_spark"; size: 92 }
            ArtCell { art: "main/loot_sparkle"; size: 92 }
        }
        ArtHeading { text: "按钮（buttons）" }
        Grid {
            columns: 9
            spacing: 0
            Repeater {
                model: ["avatar_frame", "hero_portrait", "boss", "offline_reward", "minigames",
                        "setting", "daily_checkin", "rebirth", "relics", "record", "mail",
                        "leaderboard", "treasures", "cultivation", "skin", "drawer_closed",
                        "drawer_open", "plus"]
                ArtCell { art: "buttons/" + modelData; size: 62; labelSize: 13 }
            }
        }
        ArtHeading { text: "特效" }
        Grid {
            columns: 6
            spacing: 10
            ArtCell { art: "main/spell_bullet"; size: 92; dark: true }
            ArtCell { art: "main/muzzle_flash"; size: 92; dark: true }
            ArtCell { art: "main/sword_trail"; size: 92; dark: true }
            ArtCell { art: "vfx/brush_slash"; size: 92; dark: true }
            ArtCell { art: "vfx/screen_stroke"; size: 92; dark: true }
            ArtCell { art: "vfx/spark"; size: 92; dark: true }
        }
    }
}
