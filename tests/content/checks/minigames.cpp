// The mini games' rows and the gesture parry settings: what they name exists, every shape of the
// gesture database has a glyph to print on its bullets (a shape without one is never spawned),
// and the mechanics that default to none are authored.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"
#include "game/minigame/mini_game_types.h"

namespace content {

using namespace Tolvo;

namespace {

// The multi-parry factors are indexed by the number deflected: none for one, then two steps.
constexpr std::size_t kMultiParryFactors = 3;
constexpr std::string_view kParryWhere = "MiniGameTable.json configGP";

void CheckParryNames(Checker& check, const GestureParryConfig& gp) {
    struct Named {
        const char* field;
        std::string name;
        bool sound;
    };
    std::vector<Named> names = {{"fxOnHurt", gp.fxOnHurt, false},
                                {"sfxOnHurt", gp.sfxOnHurt, true},
                                {"fxParry", gp.fxParry, false},
                                {"sfxParry", gp.sfxParry, true}};
    if (gp.perfectParry) {
        names.push_back({"perfectParry.fx", gp.perfectParry->fx, false});
        names.push_back({"perfectParry.sfx", gp.perfectParry->sfx, true});
    }
    for (const auto& [field, name, sound] : names) {
        if (!(sound ? check.HasSound(name) : check.HasEffect(name))) {
            check.Fail("{}: {} names the {} '{}', which the {} table lacks", kParryWhere, field,
                       sound ? "sound" : "effect", name, sound ? "sound" : "effect");
        }
    }
}

void CheckParryGlyphs(Checker& check, const GestureParryConfig& gp) {
    std::set<std::string> glyphs;
    for (const auto& glyph : gp.gestureConfigs) {
        glyphs.insert(glyph.name);
        check.Picture(fmt::format("{} gesture '{}'", kParryWhere, glyph.name), "glyph",
                      glyph.glyph);
    }
    std::set<std::string> shapes;
    for (const auto& entry : check.Data().gestures.gestures) {
        if (shapes.insert(entry.name).second && !glyphs.contains(entry.name)) {
            check.Fail(
                "GestureDatabase.json shape '{}': {}.gestureConfigs has no glyph of that name",
                entry.name, kParryWhere);
        }
    }
}

void CheckParryMechanics(Checker& check, const GestureParryConfig& gp) {
    // A perfect parry is judged inside the radius, but a bullet hits at the collider's.
    if (!gp.perfectParry || !(gp.perfectParry->radius > gp.colliderRadius)) {
        check.Fail("{}: perfectParry.radius must be authored and exceed colliderRadius {}",
                   kParryWhere, gp.colliderRadius);
    }
    if (!gp.multiParry || gp.multiParry->bonusFactors.size() < kMultiParryFactors) {
        check.Fail("{}: multiParry.bonusFactors needs {} entries or more", kParryWhere,
                   kMultiParryFactors);
    }
    if (!gp.combo) {
        check.Fail("{}: combo is not authored", kParryWhere);
    }
}

}  // namespace

void CheckMiniGames(Checker& check) {
    const MiniGameTable& table = check.Tables().table_minigames;
    static const std::vector<MiniGameEntry> kNone;
    const auto& games = table.minigames ? *table.minigames : kNone;
    if (std::none_of(games.begin(), games.end(),
                     [](const auto& game) { return game.id == MiniGameID::GestureParry; })) {
        check.Fail("MiniGameTable.json: no row for the gesture parry game");
    }
    for (const auto& game : games) {
        const std::string where =
            fmt::format("MiniGameTable.json game {}", static_cast<int>(game.id));
        // A view is never loaded from a bundle here: without a template the game never starts.
        check.Template(where, "viewTemplate", game.viewTemplate);
        check.Picture(where, "icon", game.icon, true);
        check.Key(where, "name", game.name);
        for (std::size_t i = 0; i < game.rewards.size(); ++i) {
            check.Display(fmt::format("{} rewards line {}", where, i + 1), game.rewards[i]);
        }
    }
}

void CheckGestureParry(Checker& check) {
    const auto& gp = check.Tables().table_minigames.configGP;
    if (!gp) {
        check.Fail("MiniGameTable.json: no configGP, so the gesture parry game cannot be played");
        return;
    }
    CheckParryNames(check, *gp);
    CheckParryGlyphs(check, *gp);
    CheckParryMechanics(check, *gp);
}

}  // namespace content
