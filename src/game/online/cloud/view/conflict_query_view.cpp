#include "game/online/cloud/view/conflict_query_view.h"

#include <fmt/format.h>

#include "game/online/cloud/cloud_sync_manager.h"
#include "game/ui/framework/ui_button.h"
#include "game/ui/localization/localization.h"

namespace Tolvo {

namespace {

// What the summary holds when the device or the coins could not be told.
constexpr std::string_view kUnknownDevice = "Unknown";
constexpr std::string_view kUnreadCoins = "-";

// The largest tick count a calendar date of year 9999 can hold.
constexpr base::Ticks kMaxDateTicks = 3'155'378'975'999'999'999;

// Days since 0001-01-01 to the civil date (proleptic Gregorian).
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Shift to days since 0000-03-01, the start of a 400-year era.
    const std::int64_t z = days + 306;
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

}  // namespace

std::string ConflictSummaryView::FormatSaveTime(base::Ticks ticks) {
    if (ticks <= 0) {
        return "Unknown";
    }
    if (ticks > kMaxDateTicks) {
        return std::to_string(ticks);
    }
    const std::int64_t days = ticks / base::kTicksPerDay;
    const std::int64_t seconds = (ticks % base::kTicksPerDay) / base::kTicksPerSecond;
    int year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(days, year, month, day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, seconds / 3600,
                       (seconds / 60) % 60, seconds % 60);
}

void ConflictSummaryView::Refresh(const SaveConflict::VersionSummary* summary) {
    if (!infoText) {
        return;
    }
    if (!summary) {
        infoText->SetPlainText("");
        return;
    }
    infoText->SetPlainText(Localization::Get(
        "code_ConflictSummaryView_000", FormatSaveTime(summary->save_time), DeviceText(*summary),
        summary->level, summary->ng_count, CoinsText(*summary)));
}

// The record keeps what the devices report; the player reads the local one as this device and
// the placeholders of a missing value as words.
std::string ConflictSummaryView::DeviceText(const SaveConflict::VersionSummary& summary) {
    if (summary.source == SaveConflict::Source::Local) {
        return Localization::Get("cloud_conflict_this_device");
    }
    if (summary.device_info.empty() || summary.device_info == kUnknownDevice) {
        return Localization::Get("cloud_conflict_unknown_device");
    }
    // Whichever device pushed wrote this text: it is shown as plain text.
    return summary.device_info;
}

std::string ConflictSummaryView::CoinsText(const SaveConflict::VersionSummary& summary) {
    return summary.coins.empty() || summary.coins == kUnreadCoins
               ? Localization::Get("cloud_conflict_unknown_coins")
               : summary.coins;
}

void ConflictQueryView::Bind(engine::Binder& b) {
    b.Optional(queryText, "queryText");
    b.Optional(restartWarning, "restartWarning");
    b.Optional(localVersionInfo.infoText, "localInfoText");
    b.Optional(localVersionInfo.btnConfirm, "localBtnConfirm");
    b.Optional(otherVersionInfo.infoText, "cloudInfoText");
    b.Optional(otherVersionInfo.btnConfirm, "cloudBtnConfirm");
    GetNode().SetActive(false);
}

bool ConflictQueryView::IsShown() const {
    return GetNode().ActiveSelf();
}

void ConflictQueryView::Show(CloudSyncManager* cmgr, const CloudSyncResult*, Callback callback) {
    if (!cmgr || !cmgr->ConflictInfo() || cmgr->ConflictInfo()->IsResolved()) {
        return;
    }
    mManager = cmgr;
    mCallback = std::move(callback);
    GetNode().SetActive(true);
    if (restartWarning) {
        restartWarning->GetNode().SetActive(cmgr->IsInGame());
    }
    const SaveConflict& conflict = *cmgr->ConflictInfo();
    localVersionInfo.Refresh(&conflict.local);
    if (auto* button = localVersionInfo.btnConfirm) {
        button->onClick.DisconnectAll();
        mLocal = button->onClick.Connect([this] { Choose(SaveConflict::Source::Local); });
    }
    otherVersionInfo.Refresh(&conflict.cloud);
    if (auto* button = otherVersionInfo.btnConfirm) {
        button->onClick.DisconnectAll();
        mCloud = button->onClick.Connect([this] { Choose(SaveConflict::Source::Cloud); });
    }
}

void ConflictQueryView::Hide() {
    GetNode().SetActive(false);
}

void ConflictQueryView::Choose(SaveConflict::Source side) {
    // The manager is a scene singleton: ask for it again rather than trust the one bound.
    auto* manager = CloudSyncManager::Instance();
    if (!manager || manager != mManager) {
        return;
    }
    const CloudSyncResult result = manager->ResolvePendingConflict(side);
    // A copy, so the callback may show the dialog anew.
    const Callback callback = mCallback;
    if (callback) {
        callback(&result);
    }
    if (result.state == CloudSyncResult::State::Success) {
        Hide();
    }
}

}  // namespace Tolvo
