// The pictures and templates: the effect table's scenes and every effect that is shown, the
// pictures that templates, code and build profiles name, rounded rectangles, the sub-UIs'
// templates and views, and the battle's background.

#include <set>
#include <string>

#include "content/checks/topics.h"
#include "content/content_checker.h"
#include "game/core/tables/table_manager.h"

namespace content {

using namespace Tolvo;

// Checks the table's own rows first, then every use against the table. An effect that is in the
// table but never shown is not reported.
void CheckEffects(Checker& check) {
    const Content& c = check.Data();
    std::set<std::string> names;
    for (const auto& row : c.effects.entries) {
        const std::string where = fmt::format("VFXAssetTable.json '{}'", row.name);
        // insert gives false in second for a name already in the set, so the later of two equal
        // rows is the one reported. Its scene is still checked below.
        if (!names.insert(row.name).second) {
            check.Fail("{}: named twice", where);
        }
        check.Template(where, "scene", row.scene);
    }
    for (const auto& use : c.effectUses) {
        if (!check.HasEffect(use.name)) {
            check.Fail("{}: shows the effect '{}', which the effect table lacks", use.where,
                       use.name);
        }
    }
}

void CheckTemplatePictures(Checker& check) {
    const Content& c = check.Data();
    for (const auto& use : c.templatePictures) {
        check.Picture(use.where, "a picture", use.name);
    }
    // Every entry in this list is a failure in itself, so the check passes only when the list is
    // empty. Here use.name holds the radius as written in the template, not a picture's name,
    // which is why it can be repeated as the corner value.
    for (const auto& use : c.roundedRectangles) {
        check.Fail(
            "{}: a Rectangle with the radius '{}' keeps its corner picture while hidden; "
            "write RoundRect with 'corner: {}'",
            use.where, use.name, use.name);
    }
}

void CheckCodePictures(Checker& check) {
    for (const auto& use : check.Data().codePictures) {
        check.Picture(use.where, "the code", use.name);
    }
}

void CheckProfilePictures(Checker& check) {
    for (const auto& profile : check.Data().profiles) {
        const auto& resource = profile->resourceName;
        // Keeps what follows the first slash: "a/b" becomes "platform/b.json". Without a slash,
        // find gives npos, npos + 1 wraps to 0, and the whole name is kept.
        const std::string where = "platform/" + resource.substr(resource.find('/') + 1) + ".json";
        check.Picture(where, "cover_img", profile->cover_img);
        check.Picture(where, "app_icon", profile->app_icon);
        for (const auto& intro : profile->entrance_intros) {
            check.Picture(where, "entrance_intros.introImg", intro.introImg);
        }
    }
}

void CheckScreens(Checker& check) {
    // Gathers the registered names once, so that each sub-UI's component is a simple lookup.
    std::set<std::string> views;
    for (const auto& view : check.Data().registeredViews) {
        views.insert(view.name);
    }
    for (const auto& sub : check.Data().subUIs.subs) {
        const std::string where =
            fmt::format("SubUITable.json sub-UI {}", static_cast<int>(sub.id));
        check.Template(where, "templateName", sub.templateName);
        // The controller makes the view by this name; another name leaves the sub-UI unmade.
        if (!views.contains(sub.component)) {
            check.Fail("{}: component '{}' is no view the game registers", where, sub.component);
        }
    }
    // The battle's background comes from the global parameters and belongs to no sub-UI, so it is
    // checked once, outside the loop.
    check.Picture("GlobalParamsTable.json", "battleBG", check.Tables().table_params.battleBG);
}

}  // namespace content
