/*
 * Fills a page of record entries from the ng section of the save. Refresh turns each stored number
 * into text and hands it to an entry, with the raw number as well where a rank is wanted. The
 * entry picks the colour of its rank star from thresholds set on its own template, and shows no
 * rank for a value given as text alone.
 */
#include "game/progression/rebirth/ng_record_view.h"

#include <string>

#include "base/enum_names.h"
#include "base/text_format.h"
#include "engine/ui/label.h"
#include "game/combat/level/level_manager.h"
#include "game/combat/view/stage_cover.h"
#include "game/core/game.h"
#include "game/core/tables/table_manager.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/progression/skill/skill_database.h"
#include "game/save/save_manager.h"
#include "game/ui/localization/localization.h"
#include "game/ui/popups/ranking_star.h"
#include "game/ui/popups/template_values.h"

namespace Tolvo {

namespace {

constexpr float kDuckTransition = 1.f;
constexpr const char* kNone = "-";

// The whole text must be a number, so "12s" gives nothing. stod throws on an empty or out-of-range
// text, and the catch turns that into the same empty result.
std::optional<double> ParseNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        return used == text.size() ? std::optional<double>(value) : std::nullopt;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

void NGRecordEntryView::Bind(engine::Binder& b) {
    b.Optional(title, "title");
    b.Required(value, "value");
    b.Optional(rankRoot, "rankRoot");
    b.Optional(rankStar, "rankStar");
    engine::Node& node = GetNode();
    isSmallerBetter = TemplateValues::String(node, "isSmallerBetter") == "true";
    const auto thresholds = TemplateValues::Strings(node, "thresholds");
    const auto colors = TemplateValues::Strings(node, "colors");
    rankThresholds.clear();
    // Thresholds and colours are paired by position. Extra entries in the longer list are ignored,
    // and a pair is dropped if either half cannot be read.
    for (std::size_t i = 0; i < thresholds.size() && i < colors.size(); ++i) {
        const auto number = ParseNumber(thresholds[i]);
        const auto color = base::EnumFromName<ColorID>(colors[i]);
        if (number && color) {
            rankThresholds.push_back({*number, *color});
        }
    }
}

void NGRecordEntryView::SetValue(const std::string& text) {
    if (value) {
        value->SetPlainText(text);
    }
    if (rankRoot) {
        // Entries are reused between refreshes, so a rank from an earlier value has to be hidden.
        rankRoot->SetActive(false);
    }
}

void NGRecordEntryView::SetValue(const std::string& text, double numericValue) {
    if (value) {
        value->SetPlainText(text);
    }
    ApplyRank(numericValue);
}

void NGRecordEntryView::ApplyRank(double v) {
    if (rankThresholds.empty() || !rankRoot || !rankStar) {
        if (rankRoot) {
            rankRoot->SetActive(false);
        }
        return;
    }
    // A value that meets no threshold still gets a star, in the first colour.
    ColorID color = rankThresholds.front().color;
    // Searches from the end, so thresholds must be listed from easiest to hardest. With 0, 10 and
    // 50 where larger is better, 20 fails 50 and takes the colour of 10. Where smaller is better
    // the list has to run downwards, such as 600 then 300.
    for (auto it = rankThresholds.rbegin(); it != rankThresholds.rend(); ++it) {
        const bool met = isSmallerBetter ? v <= it->threshold : v >= it->threshold;
        if (met) {
            color = it->color;
            break;
        }
    }
    rankRoot->SetActive(true);
    const Game* game = Game::Instance();
    rankStar->SetColor(game ? game->GetColor(color) : base::Color{1, 1, 1, 1});
}

void NGRecordView::Bind(engine::Binder& b) {
    UIPopPage::Bind(b);
    b.Required(ngCount, "ngCount");
    b.Required(highestPower, "highestPower");
    b.Required(bestNgTime, "bestNgTime");
    b.Required(bestNgWeapon, "bestNgWeapon");
    b.Required(bestNgSkill, "bestNgSkill");
    b.Required(currentGameTime, "currentGameTime");
    b.Optional(btnPosterShare, "btnPosterShare");
}

void NGRecordView::OnStart() {
    UIPopPage::OnStart();
    if (btnPosterShare) {
        btnPosterShare->GetNode().SetActive(false);
        Listen(btnPosterShare->onClick, [] { PlatformSDK::Share(ShareSource::SharePoster); });
    }
}

void NGRecordView::Show() {
    UIPopPage::Show();
    Refresh();
    CoverStage(RequesterKey(this), kDuckTransition);
}

void NGRecordView::Close() {
    UncoverStage(RequesterKey(this));
    UIPopPage::Close();
}

// Drops fractions of a second. 3725 seconds give 1 hour, 2 minutes and 5 seconds; below one hour
// the shorter text without hours is used.
std::string NGRecordView::FormatDuration(base::Ticks ticks) {
    const long long total = ticks / base::kTicksPerSecond;
    const long long hours = total / 3600;
    const long long minutes = total / 60 % 60;
    const long long seconds = total % 60;
    if (hours > 0) {
        return Localization::Get("ng_record_duration_hms", hours, minutes, seconds);
    }
    return Localization::Get("ng_record_duration_ms", minutes, seconds);
}

void NGRecordView::Refresh() {
    auto* save = SaveManager::Instance();
    // Without bound fields or save data the entries keep whatever they showed before.
    if (!Bound() || !save || !save->Data() || !save->Data()->ng) {
        return;
    }
    const NGSave& ng = *save->Data()->ng;
    const auto* levels = LevelManager::Instance();
    // The stored count includes the run in progress, which counts as finished only once the last
    // level is cleared. A count of 3 shows 2 before that and 3 after; without a LevelManager the
    // run is taken as unfinished.
    const int runs = levels && levels->HasClearedMaxLevel() ? ng.ng_count : ng.ng_count - 1;
    if (runs <= 0) {
        ngCount->SetValue(kNone);
    } else {
        ngCount->SetValue(base::Format("{0}", runs), runs);
    }
    if (ng.highest_power > 0) {
        highestPower->SetValue(base::FormatFixed(ng.highest_power, 0), ng.highest_power);
    } else {
        highestPower->SetValue(kNone);
    }
    if (ng.best_ng_clear_time <= 0) {
        bestNgTime->SetValue(kNone);
    } else {
        // The rank is judged in whole seconds, so the thresholds on this entry must be in seconds
        // as well.
        const base::Ticks wholeSeconds = ng.best_ng_clear_time / base::kTicksPerSecond;
        bestNgTime->SetValue(FormatDuration(ng.best_ng_clear_time),
                             static_cast<double>(wholeSeconds));
    }
    const auto* tables = TableManager::Instance();
    std::string weapon = kNone;
    // The dash stays both when no weapon was recorded and when its id is no longer in the item
    // table.
    if (ng.best_ng_weapon_id > 0) {
        if (const ItemData* item =
                tables ? tables->table_item.GetItem(ng.best_ng_weapon_id, false) : nullptr) {
            weapon = item->GetName();
        }
    }
    bestNgWeapon->SetValue(weapon);
    std::string skill = kNone;
    if (ng.best_ng_skill_id > 0) {
        if (const SkillData* data =
                tables ? tables->table_skill.GetSkillByID(ng.best_ng_skill_id) : nullptr) {
            skill = data->GetName();
        }
    }
    bestNgSkill->SetValue(skill);
    // A run without a start time has no length, even once it has cleared its last level.
    if (ng.ng_start_time <= 0) {
        currentGameTime->SetValue(kNone);
    } else {
        // A cleared run stops at its clear time; one still going is measured up to the server's
        // time at this refresh.
        const base::Ticks end =
            ng.ng_clear_time > 0 ? ng.ng_clear_time : NetworkManager::ServerTime();
        currentGameTime->SetValue(FormatDuration(end - ng.ng_start_time));
    }
}

}  // namespace Tolvo
