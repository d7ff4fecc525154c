/*
 * Records each advertisement's revenue on disk and delivers it to the attribution service, the
 * analytics service and the game's own continuation. Capture stores the event first and then tries
 * what can be done on the calling thread; DrainOnMainThread, run each frame, retries the open
 * stages and drops the event once all four flags are set. The state is shared between threads
 * under SyncRoot, which is released around calls to services and continuations. Initialize must
 * come before Capture, since it loads what an earlier run left behind.
 */
#include "sdk/iaa/max_revenue_reporter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "base/clock.h"
#include "base/guid.h"
#include "base/json_codec.h"
#include "base/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scene.h"
#include "sdk/app_services/app_services_backend.h"
#include "sdk/app_services/firebase_manager.h"
#include "sdk/attribution/appsflyer_event_cache.h"
#include "sdk/attribution/attribution_backend.h"
#include "sdk/core/runtime.h"
#include "sdk/iaa/max_manager.h"

namespace Veltra::IAA::Impl::Ios {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view Tag = "[MaxRevenueReporter]";
constexpr std::string_view BiEventName = "bi_ad_revenue";

struct ReporterState {
    // Guards the events, the continuations and both in-flight sets. It is not recursive, so the
    // functions named Locked expect the caller to hold it.
    std::mutex SyncRoot;
    std::vector<CachedRevenueEvent> PendingEvents;
    // Kept in memory only: an event read from disk after a restart has no continuation.
    std::map<std::string, std::function<void()>> MainThreadContinuations;
    // Ids being sent right now. Neither in-flight set is saved, so a send cut off by the end of
    // the process is open again at the next start.
    std::set<std::string> AppsFlyerInFlight;
    std::set<std::string> BiEventImmediateInFlight;
    fs::path cachePath;
    fs::path temporaryPath;
    fs::path backupPath;
    bool initialized = false;
    bool driverMade = false;
};

// The per-frame runner on a hidden scene object.
class Driver final : public engine::Component {
protected:
    void OnFrame(double /*dt*/) override { MaxRevenueReporter::DrainOnMainThread(); }
};

ReporterState& State() {
    return Runtime::Get().State<ReporterState>();
}

// The pointer refers into the vector and is valid only while the lock is held, as another thread
// may add or erase events. Callers therefore copy the event or look it up again after unlocking.
CachedRevenueEvent* FindLocked(ReporterState& state, const std::string& id) {
    auto found = std::find_if(state.PendingEvents.begin(), state.PendingEvents.end(),
                              [&](const CachedRevenueEvent& event) { return event.id == id; });
    return found != state.PendingEvents.end() ? &*found : nullptr;
}

// Replaces the cache by way of a temporary and a backup file, so that a whole copy exists at each
// step. A failure is logged and the events stay in memory, to be written by the next save.
void SaveLocked(ReporterState& state) {
    // The paths are empty until Initialize has set them.
    if (state.cachePath.empty()) {
        return;
    }
    try {
        const std::string text = base::SerializeJson(RevenueCache{state.PendingEvents});
        {
            // The inner scope closes the stream before the file is renamed.
            std::ofstream out(state.temporaryPath, std::ios::binary | std::ios::trunc);
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            out.flush();
            // Checked after the flush, so a short write, for instance on a full disk, never
            // replaces the good cache.
            if (!out) {
                throw std::runtime_error("the temporary file could not be written");
            }
        }
        std::error_code ignored;
        fs::remove(state.backupPath, ignored);
        if (fs::exists(state.cachePath)) {
            // If the process stops after this rename there is no cache file, but the new data is
            // in the temporary file and the old data in the backup; LoadLocked looks at both.
            fs::rename(state.cachePath, state.backupPath);
        }
        fs::rename(state.temporaryPath, state.cachePath);
        fs::remove(state.backupPath, ignored);
    } catch (const std::exception& error) {
        base::LogWarning("{} the cache could not be saved: {}", Tag, error.what());
    }
}

// The newest whole file wins; equal times keep the order cache, temporary, backup.
void LoadLocked(ReporterState& state) {
    state.PendingEvents.clear();
    struct Candidate {
        fs::path path;
        fs::file_time_type time;
        int rank;
    };
    std::vector<Candidate> candidates;
    // On tied times the rank decides: a ".tmp" file is only ever newer than the cache when it was
    // written whole and not yet moved, so it goes first; ".bak" holds the oldest data.
    int rank = 0;
    for (const fs::path& path : {state.temporaryPath, state.cachePath, state.backupPath}) {
        std::error_code error;
        if (!path.empty() && fs::exists(path, error)) {
            const auto time = fs::last_write_time(path, error);
            if (!error) {
                candidates.push_back({path, time, rank});
            }
        }
        // Raised for missing files too, so the rank belongs to the kind of file: 0 temporary, 1
        // cache, 2 backup.
        ++rank;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) {
                         // Newest first. A cache written at 12:00:05 goes before a temporary file
                         // from 12:00:01; if both bear 12:00:05, the temporary file goes first.
                         return a.time != b.time ? a.time > b.time : a.rank < b.rank;
                     });
    for (const Candidate& candidate : candidates) {
        std::ifstream in(candidate.path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in && !in.eof()) {
            continue;
        }
        auto cache = base::DeserializeJson<RevenueCache>(text.str());
        if (!cache) {
            base::LogWarning("{} skipped an unreadable cache file {}", Tag,
                             candidate.path.filename().string());
            continue;
        }
        for (CachedRevenueEvent& event : cache->events) {
            // The stages look events up by id, so an entry without one could not be told from
            // another and is left out.
            if (!event.id.empty()) {
                state.PendingEvents.push_back(std::move(event));
            }
        }
        // The first readable file is taken alone, even if it holds no events. Merging in an older
        // one could bring back events that were already delivered.
        return;
    }
}

// Sets one stage flag and saves at once, so a restart does not repeat the stage. The event is
// looked up anew because the lock was released since the caller copied it; if it is gone, nothing
// happens.
void MarkStage(const std::string& id, bool CachedRevenueEvent::*flag) {
    ReporterState& state = State();
    std::lock_guard guard(state.SyncRoot);
    if (CachedRevenueEvent* event = FindLocked(state, id)) {
        event->*flag = true;
        SaveLocked(state);
    }
}

AttributionBackend* AttributionSdk() {
    Runtime* runtime = Runtime::Current();
    AttributionBackend* sdk = runtime != nullptr ? runtime->Env().attribution.get() : nullptr;
    // An SDK that is present but not initialized counts as absent, so the event stays open and is
    // tried again later.
    return sdk != nullptr && sdk->IsInitialized() ? sdk : nullptr;
}

// Shared by the immediate and the queued send, so both carry the same values and id. The revenue
// is written in its shortest exact form, 0.0125 as "0.0125".
AttributionValues BiEventValues(const CachedRevenueEvent& event) {
    AttributionValues values;
    values["af_param_1"] = fmt::format("{}", event.revenue);
    values["af_param_2"] = event.format;
    values["vlt_revenue_event_id"] = event.id;
    return values;
}

// Called by Capture and by the drain, possibly on two threads at once. It claims the id under the
// lock, sends without the lock, then records the result.
void TryLogAppsFlyer(const std::string& id) {
    ReporterState& state = State();
    std::optional<CachedRevenueEvent> event;
    AttributionBackend* sdk = nullptr;
    {
        std::lock_guard guard(state.SyncRoot);
        const CachedRevenueEvent* found = FindLocked(state, id);
        // The in-flight check is what stops the second thread: the flag is set only after the
        // send, so on its own it would let both through.
        if (found == nullptr || found->appsFlyerLogged || state.AppsFlyerInFlight.contains(id)) {
            return;
        }
        sdk = AttributionSdk();
        if (sdk == nullptr) {
            return;
        }
        state.AppsFlyerInFlight.insert(id);
        // A copy, since the vector may change once the lock is released.
        event = *found;
    }
    bool sent = false;
    try {
        AttributionValues additional;
        additional["country"] = event->countryCode;
        additional["ad_unit"] = event->adUnitId;
        additional["ad_type"] = event->format;
        additional["placement"] = event->networkPlacement;
        additional["vlt_revenue_event_id"] = event->id;
        sdk->LogAdRevenue({event->networkName, std::string(MaxRevenueReporter::MediationNetwork),
                           "USD", event->revenue},
                          additional);
        sent = true;
    } catch (const std::exception& error) {
        base::LogWarning("{} the ad-revenue log failed: {}", Tag, error.what());
    }
    std::lock_guard guard(state.SyncRoot);
    // Released after failure as well; otherwise the id would stay claimed and no later frame could
    // retry it.
    state.AppsFlyerInFlight.erase(id);
    if (sent) {
        if (CachedRevenueEvent* found = FindLocked(state, id)) {
            found->appsFlyerLogged = true;
            SaveLocked(state);
        }
    }
}

// Called only from the drain, so unlike the attribution stage it needs no in-flight set. It sends
// the impression events and adds the revenue to a running sum kept in the preferences.
void TryLogFirebase(const std::string& id) {
    ReporterState& state = State();
    std::optional<CachedRevenueEvent> event;
    {
        std::lock_guard guard(state.SyncRoot);
        const CachedRevenueEvent* found = FindLocked(state, id);
        if (found == nullptr || found->firebaseLogged) {
            return;
        }
        event = *found;
    }
    try {
        const std::vector<AppServicesParameter> parameters{
            {"ad_platform", std::string(MaxRevenueReporter::AdPlatform)},
            {"ad_source", event->networkName},
            {"ad_unit_name", event->adUnitId},
            {"ad_format", event->format},
            {"value", event->revenue},
            {"currency", std::string("USD")},
        };
        FirebaseManager::LogEvent("ad_impression", parameters);
        FirebaseManager::LogEvent("Ad_Impression_Revenue", parameters);
        // The sum is kept and compared in single precision, as the preference stores it.
        engine::PreferenceStore& prefs = Runtime::Get().Prefs();
        const float sum = prefs.GetFloat(MaxRevenueReporter::TaichiTroasCacheKey, 0.0f) +
                          static_cast<float>(event->revenue);
        // At the threshold the whole sum is sent and the count restarts at 0, so the excess goes
        // out with this event and is not carried over. With a threshold of T, a stored sum of 0.75
        // T and revenue of 0.5 T send 1.25 T.
        if (sum >= MaxRevenueReporter::TaichiTroasThreshold) {
            FirebaseManager::LogEvent("Total_Ads_Revenue_001", {{"value", static_cast<double>(sum)},
                                                                {"currency", std::string("USD")}});
            prefs.SetFloat(MaxRevenueReporter::TaichiTroasCacheKey, 0.0f);
        } else {
            prefs.SetFloat(MaxRevenueReporter::TaichiTroasCacheKey, sum);
        }
        prefs.Flush();
        MarkStage(id, &CachedRevenueEvent::firebaseLogged);
    } catch (const std::exception& error) {
        base::LogWarning("{} the analytics events failed: {}", Tag, error.what());
    }
}

// May run after the runtime has ended, hence the check before the state is touched. Only status
// 200 completes the stage; with another answer the claim is dropped, and the drain hands the event
// to the queued send.
void HandleImmediateBiEventResponse(const std::string& id, const AttributionResponse* response) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    ReporterState& state = runtime->State<ReporterState>();
    std::lock_guard guard(state.SyncRoot);
    state.BiEventImmediateInFlight.erase(id);
    if (response != nullptr && response->statusCode == 200) {
        if (CachedRevenueEvent* found = FindLocked(state, id)) {
            found->biEventEnqueued = true;
            SaveLocked(state);
        }
    }
}

void TryEnqueueBiEventImmediately(const std::string& id) {
    ReporterState& state = State();
    std::optional<CachedRevenueEvent> event;
    {
        std::lock_guard guard(state.SyncRoot);
        const CachedRevenueEvent* found = FindLocked(state, id);
        if (found == nullptr || found->biEventEnqueued) {
            return;
        }
        // Claimed before the send, because the drain may run on the main thread before the
        // response arrives and would otherwise queue the same event as well.
        state.BiEventImmediateInFlight.insert(id);
        event = *found;
    }
    const AttributionValues values = BiEventValues(*event);
    bool sent = false;
    try {
        // The lock is not held here, so a response delivered during the call can take it. The id
        // is captured by value because the response may come after this function has returned.
        sent = AppsFlyerEventCache::TrySendEventImmediately(
            std::string(BiEventName), &values, [id](const AttributionResponse& response) {
                HandleImmediateBiEventResponse(id, &response);
            });
    } catch (const std::exception& error) {
        base::LogWarning("{} the immediate revenue event failed: {}", Tag, error.what());
    }
    // Without a send there is no response to drop the claim, so it is dropped here and the drain
    // can take over.
    if (!sent) {
        std::lock_guard guard(state.SyncRoot);
        state.BiEventImmediateInFlight.erase(id);
    }
}

// The fallback to the immediate send: it hands the event to AppsFlyerEventCache and marks the
// stage done as soon as that call returns, without waiting for a response.
void TryEnqueueBiEvent(const std::string& id) {
    ReporterState& state = State();
    std::optional<CachedRevenueEvent> event;
    {
        std::lock_guard guard(state.SyncRoot);
        const CachedRevenueEvent* found = FindLocked(state, id);
        if (found == nullptr || found->biEventEnqueued ||
            state.BiEventImmediateInFlight.contains(id)) {
            return;
        }
        event = *found;
    }
    try {
        const AttributionValues values = BiEventValues(*event);
        AppsFlyerEventCache::SendEvent(std::string(BiEventName), &values);
        MarkStage(id, &CachedRevenueEvent::biEventEnqueued);
    } catch (const std::exception& error) {
        base::LogWarning("{} the revenue event could not be queued: {}", Tag, error.what());
    }
}

// Runs the continuation given to Capture, on the main thread since only the drain calls this. An
// event without one, such as an event loaded from disk, is simply marked as processed.
void TryProcessLocalState(const std::string& id) {
    ReporterState& state = State();
    std::function<void()> continuation;
    {
        std::lock_guard guard(state.SyncRoot);
        const CachedRevenueEvent* found = FindLocked(state, id);
        if (found == nullptr || found->localStateProcessed) {
            return;
        }
        if (auto stored = state.MainThreadContinuations.find(id);
            stored != state.MainThreadContinuations.end()) {
            // Copied and not moved, so the stored one is still there for another try if this run
            // throws.
            continuation = stored->second;
        }
    }
    try {
        if (continuation) {
            continuation();
        }
    } catch (const std::exception& error) {
        base::LogWarning("{} the local continuation failed: {}", Tag, error.what());
        // The flag stays false, so the next drain that reaches this event runs the continuation
        // again.
        return;
    }
    std::lock_guard guard(state.SyncRoot);
    state.MainThreadContinuations.erase(id);
    if (CachedRevenueEvent* found = FindLocked(state, id)) {
        found->localStateProcessed = true;
        SaveLocked(state);
    }
}

// An event leaves the list, and with the save also the disk, only when all four stages are done.
// One with three flags set stays and is visited again.
void RemoveIfComplete(const std::string& id) {
    ReporterState& state = State();
    std::lock_guard guard(state.SyncRoot);
    auto found = std::find_if(state.PendingEvents.begin(), state.PendingEvents.end(),
                              [&](const CachedRevenueEvent& event) { return event.id == id; });
    if (found == state.PendingEvents.end() || !found->appsFlyerLogged || !found->firebaseLogged ||
        !found->biEventEnqueued || !found->localStateProcessed) {
        return;
    }
    state.PendingEvents.erase(found);
    state.MainThreadContinuations.erase(id);
    SaveLocked(state);
}

// Prefers the scene's data folder and falls back to the folder of the preference database, so
// there is a place for the cache without a scene too.
fs::path DataFolder(const Runtime& runtime) {
    if (runtime.Scene() != nullptr && !runtime.Scene()->Options().dataDir.empty()) {
        return runtime.Scene()->Options().dataDir;
    }
    return runtime.Prefs().DatabaseFile().parent_path();
}

}  // namespace

void MaxRevenueReporter::Initialize() {
    Runtime& runtime = Runtime::Get();
    ReporterState& state = State();
    {
        std::lock_guard guard(state.SyncRoot);
        // Loading clears the list, so it must happen only once; a second load would discard the
        // state in memory for what is on disk.
        if (!state.initialized) {
            state.cachePath = DataFolder(runtime) / std::string(CacheFileName);
            state.temporaryPath = state.cachePath.string() + ".tmp";
            state.backupPath = state.cachePath.string() + ".bak";
            LoadLocked(state);
            state.initialized = true;
        }
    }
    // Separate from the block above because the scene may be missing at the first call. A later
    // call then adds the component, and driverMade keeps it to one.
    if (!state.driverMade && runtime.Scene() != nullptr) {
        state.driverMade = true;
        runtime.Scene()->CreateNode("MaxRevenueReporter").AddComponent<Driver>();
    }
}

bool MaxRevenueReporter::IsInitialized() {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return false;
    }
    ReporterState& state = runtime->State<ReporterState>();
    std::lock_guard guard(state.SyncRoot);
    return state.initialized;
}

// Can be called on the thread where the SDK reports the revenue. The event is saved before the
// first send, so a crash during a send does not lose it.
void MaxRevenueReporter::Capture(const std::string& callbackAdUnitId, const MediationAdInfo& adInfo,
                                 std::function<void()> mainThreadContinuation) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        return;
    }
    CachedRevenueEvent event;
    event.id = base::NewGuid();
    // Ticks since the Unix epoch divided by ticks per millisecond: 1.5 seconds after the epoch
    // gives 1500.
    event.timestamp =
        (runtime->Clock().UtcNow() - base::kUnixEpochTicks) / (base::kTicksPerSecond / 1000);
    event.callbackAdUnitId = callbackAdUnitId;
    event.adUnitId = adInfo.adUnitIdentifier.empty() ? callbackAdUnitId : adInfo.adUnitIdentifier;
    event.networkName = adInfo.networkName;
    event.format = adInfo.adFormat;
    event.placement = adInfo.placement;
    event.networkPlacement = adInfo.networkPlacement;
    if (const auto configuration = MaxManager::sdkConfiguration()) {
        event.countryCode = configuration->countryCode;
    }
    event.revenue = adInfo.revenue;
    // Copied now, because the event is moved into the list below and the id is still needed
    // afterwards.
    const std::string id = event.id;

    ReporterState& state = runtime->State<ReporterState>();
    {
        std::lock_guard guard(state.SyncRoot);
        // An event accepted earlier would be lost anyway, since Initialize clears the list as it
        // loads the cache.
        if (!state.initialized) {
            base::LogWarning("{} a revenue event before start-up was dropped", Tag);
            return;
        }
        state.PendingEvents.push_back(std::move(event));
        if (mainThreadContinuation) {
            // Stored under the same lock as the event. If the event were visible first, the drain
            // could find no continuation and mark the local stage done without running it.
            state.MainThreadContinuations[id] = std::move(mainThreadContinuation);
        }
        SaveLocked(state);
    }
    // These two stages are tried at once on this thread; the analytics and local stages wait for
    // the drain.
    TryLogAppsFlyer(id);
    TryEnqueueBiEventImmediately(id);
}

// Takes the oldest events, up to the limit per frame, and tries their open stages. The ids are
// copied because the stages lock for themselves and RemoveIfComplete erases from the list.
void MaxRevenueReporter::DrainOnMainThread() {
    ReporterState& state = State();
    std::vector<std::string> ids;
    {
        std::lock_guard guard(state.SyncRoot);
        for (const CachedRevenueEvent& event : state.PendingEvents) {
            if (ids.size() == static_cast<std::size_t>(MaxEventsPerFrame)) {
                break;
            }
            ids.push_back(event.id);
        }
    }
    for (const std::string& id : ids) {
        TryLogAppsFlyer(id);
        TryLogFirebase(id);
        TryEnqueueBiEvent(id);
        TryProcessLocalState(id);
        // Comes last, so an event whose remaining stages succeeded in this frame is removed in the
        // same pass.
        RemoveIfComplete(id);
    }
}

std::vector<CachedRevenueEvent> MaxRevenueReporter::PendingEvents() {
    ReporterState& state = State();
    std::lock_guard guard(state.SyncRoot);
    // Returns a copy made under the lock, so the caller can read it while events are added or
    // removed.
    return state.PendingEvents;
}

}  // namespace Veltra::IAA::Impl::Ios
