/*
 * Turns the sync enums into log-friendly names and carries the record of a save conflict from
 * detection to choice. Create summarises the local save and the pulled one through the same
 * builder, so the two sides can be compared field by field, and keeps the pulled reply while the
 * conflict is pending. Resolve then stores the choice and drops that reply, so it has to come
 * after the last use of the pulled save.
 */
#include "game/online/cloud/cloud_sync_types.h"

#include "base/big_double.h"
#include "base/log.h"
#include "base/text_format.h"
#include "game/online/network_manager.h"
#include "game/platform/platform_sdk.h"
#include "game/save/save_manager.h"

namespace Tolvo {

std::string_view NameOf(CloudSyncDecisionID decision) {
    switch (decision) {
        case CloudSyncDecisionID::Undefined:
            return "Undefined";
        case CloudSyncDecisionID::UseLocalSame:
            return "UseLocalSame";
        case CloudSyncDecisionID::UseLocalNewer:
            return "UseLocalNewer";
        case CloudSyncDecisionID::UseCloudNewer:
            return "UseCloudNewer";
        case CloudSyncDecisionID::CloudEmptyUseLocal:
            return "CloudEmptyUseLocal";
        case CloudSyncDecisionID::LocalEmptyUseCloud:
            return "LocalEmptyUseCloud";
        case CloudSyncDecisionID::NeedConflict:
            return "NeedConflict";
        case CloudSyncDecisionID::CloudRegressionUseLocal:
            return "CloudRegressionUseLocal";
        case CloudSyncDecisionID::Error:
            return "Error";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. With no default
    // case above, compilers can warn when a new enumerator is left out.
    return "Undefined";
}

std::string_view NameOf(CloudSyncSenario senario) {
    switch (senario) {
        case CloudSyncSenario::Undefined:
            return "Undefined";
        case CloudSyncSenario::Bootstrap:
            return "Bootstrap";
        case CloudSyncSenario::AutoSync:
            return "AutoSync";
        case CloudSyncSenario::ManualResolve:
            return "ManualResolve";
        case CloudSyncSenario::SwitchBackend:
            return "SwitchBackend";
        case CloudSyncSenario::ScheduledSync:
            return "ScheduledSync";
        case CloudSyncSenario::ForceUploadLocal:
            return "ForceUploadLocal";
    }
    return "Undefined";
}

std::string_view NameOf(CloudSyncResult::State state) {
    switch (state) {
        case CloudSyncResult::State::Success:
            return "Success";
        case CloudSyncResult::State::Conflict:
            return "Conflict";
        case CloudSyncResult::State::BlockingError:
            return "BlockingError";
    }
    // An out-of-range state reads as a blocking error, so a log never shows it as a success.
    return "BlockingError";
}

std::string_view NameOf(CloudSyncResult::Source source) {
    switch (source) {
        case CloudSyncResult::Source::None:
            return "None";
        case CloudSyncResult::Source::Local:
            return "Local";
        case CloudSyncResult::Source::Cloud:
            return "Cloud";
    }
    return "None";
}

// Returns false before touching a field when there is no reply or no save manager, so an earlier
// record stays as it was. On success every field set here is overwritten, including a previous
// choice.
bool SaveConflict::Create(const std::optional<CloudSavePullRsp>& rsp,
                          std::string_view conflictReason) {
    auto* save = SaveManager::Instance();
    if (!rsp || !save) {
        return false;
    }
    const auto device = PlatformSDK::GetDeviceInfo();
    const std::string deviceText =
        device && !device->device_summary.empty() ? device->device_summary : "Unknown";
    const GameSave* data = save->Data();
    // The live save is serialised and handed over as text, so the summary is parsed from a
    // snapshot and holds no pointer into the save tree. Without save data the time passed is 0.
    local = BuildConflictSummary(Source::Local, deviceText, save->CloudMetas().revision,
                                 data ? data->last_save_time : 0,
                                 save->SerializeCurrentGameSave(false));
    cloud = BuildConflictSummary(Source::Cloud, rsp->device_info, rsp->revision, rsp->save_time,
                                 rsp->game_save);
    remoteRsp = rsp;
    choice = Source::None;
    state = ResolveState::Pending;
    reason = std::string(conflictReason);
    detected_time = NetworkManager::ServerTime();
    resolved_time = 0;
    return true;
}

// Revision, device and time come from the caller; level, count and coins come from the parsed
// text. Text that does not parse still yields a summary, with "-" for coins and the other parsed
// fields at their defaults.
SaveConflict::VersionSummary SaveConflict::BuildConflictSummary(Source source,
                                                                std::string_view deviceInfo,
                                                                int revision, base::Ticks saveTime,
                                                                std::string_view json) {
    VersionSummary summary;
    summary.source = source;
    summary.device_info = deviceInfo.empty() ? "Unknown" : std::string(deviceInfo);
    summary.revision = revision;
    summary.save_time = saveTime;
    summary.coins.assign(1, '-');
    const auto* save = SaveManager::Instance();
    std::optional<GameSave> tree;
    if (!save || !save->TryParseSaveJson(json, tree)) {
        return summary;
    }
    // The caller's time wins whenever it is positive: 500 stays 500 even if the tree says 900,
    // while 0 becomes 900.
    if (summary.save_time <= 0) {
        base::LogWarning(
            "[CloudSync] Prepare confict detect unexpected behaviour: save_time:{} differs from "
            "game data last_save_time:{}",
            summary.save_time, tree->last_save_time);
        summary.save_time = tree->last_save_time;
    }
    if (tree->level) {
        summary.level = tree->level->current_level;
    }
    if (tree->ng) {
        summary.ng_count = tree->ng->ng_count;
    }
    if (tree->wallet && tree->wallet->currencies) {
        for (const auto& currency : *tree->wallet->currencies) {
            // Takes the first entry with id 1 and a non-empty amount. With (2, "50"), (1, ""), (1,
            // "700") the first two are skipped and "700" is used.
            if (currency.id != 1 || !currency.amount || currency.amount->empty()) {
                continue;
            }
            const auto amount = base::BigDouble::TryParse(*currency.amount);
            // An amount that is not a readable number is shown as its raw text rather than lost.
            summary.coins = amount ? base::FormatFixed(*amount, 0) : *currency.amount;
            break;
        }
    }
    return summary;
}

void SaveConflict::Resolve(Source chosen, ResolveState finalResult) {
    choice = chosen;
    state = finalResult;
    // Frees the pulled save; references into it are invalid from here on, while both summaries
    // remain readable.
    remoteRsp.reset();
    resolved_time = NetworkManager::ServerTime();
}

}  // namespace Tolvo
