/*
 * Plays the store's game services from scripted state: each call takes its outcome from the flags,
 * failing sets and slots as they stand at that moment, then hands the result to the callback
 * through Later. A delivered result therefore does not change when the script is altered before
 * the callback runs. Saved games live in one map that is loaded at construction and, when a slot
 * file is set, written back whole on each successful commit. A slot is opened first, and the
 * handle from that call is what reads and commits take.
 */
#include "standins/store/store_services_standin.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "base/json_codec.h"
#include "base/json_document.h"
#include "base/scheduler.h"

namespace standins {

namespace {

const Veltra::StoreStatus kSuccess{true, "SUCCESS"};

// Holds its own copies of the player and of the failing reads, so SetPlayer or FailRead does not
// affect an object already handed out.
class PlayerObject final : public Veltra::StorePlayerObject {
public:
    PlayerObject(StoreServicesStandin::Player player, std::set<std::string> failing)
        : mPlayer(std::move(player)), mFailing(std::move(failing)) {}

    std::optional<std::string> Read(std::string_view method) override {
        if (mFailing.contains(std::string(method))) {
            throw std::runtime_error("java.lang.IllegalStateException: " + std::string(method));
        }
        // Maps each getter name to the member that backs it. The pointers refer to this object's
        // mPlayer and the map lives for one call, so they cannot dangle.
        const std::map<std::string_view, const std::string*> fields = {
            {"getPlayerId", &mPlayer.playerId},
            {"getDisplayName", &mPlayer.displayName},
            {"getTitle", &mPlayer.title},
            {"getIconImageUri", &mPlayer.iconImageUrl},
            {"getHiResImageUri", &mPlayer.hiResImageUrl},
            {"getBannerImageLandscapeUri", &mPlayer.bannerLandscapeUrl},
            {"getBannerImagePortraitUri", &mPlayer.bannerPortraitUrl},
        };
        const auto it = fields.find(method);
        if (it == fields.end()) {
            throw std::runtime_error("java.lang.NoSuchMethodError: " + std::string(method));
        }
        // An empty field reads as no value. With the default player, getHiResImageUri gives
        // nullopt while getTitle gives its text.
        if (it->second->empty()) {
            return std::nullopt;
        }
        return *it->second;
    }

private:
    StoreServicesStandin::Player mPlayer;
    std::set<std::string> mFailing;
};

// A finished task whose outcome was settled at construction; the result of a failed one throws,
// even though a player object was passed in.
class PlayerTask final : public Veltra::StorePlayerTask {
public:
    PlayerTask(bool successful, std::shared_ptr<Veltra::StorePlayerObject> player)
        : mSuccessful(successful), mPlayer(std::move(player)) {}
    bool IsSuccessful() override { return mSuccessful; }
    std::shared_ptr<Veltra::StorePlayerObject> GetResult() override {
        if (!mSuccessful) {
            throw std::runtime_error("com.google.android.gms.tasks.RuntimeExecutionException");
        }
        return mPlayer;
    }

private:
    bool mSuccessful;
    std::shared_ptr<Veltra::StorePlayerObject> mPlayer;
};

// What an opened slot handle holds: the slot's name.
std::string SlotName(const Veltra::StoreSnapshot& snapshot) {
    // The cast holds only for handles made by OpenSnapshot, which wrap a std::string. The handle
    // from a failed open is null and must not reach this point.
    return *static_cast<const std::string*>(snapshot.get());
}

}  // namespace

StoreServicesStandin::StoreServicesStandin(std::filesystem::path slotFile)
    : mSlotFile(std::move(slotFile)) {
    LoadFile();
}

void StoreServicesStandin::SetSignedIn(bool signedIn) {
    mSignedIn = signedIn;
}

void StoreServicesStandin::SetSignIn(SignIn answer, std::string failureStatus) {
    mSignIn = answer;
    mFailureStatus = std::move(failureStatus);
}

void StoreServicesStandin::FailOperation(const std::string& operation, std::string statusName) {
    if (statusName.empty()) {
        mFailingOperations.erase(operation);
    } else {
        mFailingOperations[operation] = std::move(statusName);
    }
}

Veltra::StoreStatus StoreServicesStandin::StatusOf(const std::string& operation) const {
    const auto it = mFailingOperations.find(operation);
    // The entry is looked up, not consumed, so an operation keeps failing until FailOperation
    // clears it with an empty name.
    return it == mFailingOperations.end() ? kSuccess : Veltra::StoreStatus{false, it->second};
}

void StoreServicesStandin::Later(std::function<void()> action) {
    if (base::Scheduler* scheduler = base::Scheduler::Current()) {
        // With a current scheduler the action runs as a posted task; without one it runs before
        // this call returns, so callers finish their state changes before calling Later.
        scheduler->Post(std::move(action));
    } else {
        action();
    }
}

void StoreServicesStandin::Authenticate(std::function<void(const Veltra::StoreStatus&)> onStatus) {
    ++mInteractive;
    if (mSignIn == SignIn::Never) {
        // Only the callback is kept: mSignedIn stays as it was, and a second held sign-in replaces
        // the first.
        mHeldSignIn = std::move(onStatus);
        return;
    }
    const bool success = mSignIn == SignIn::Succeed;
    if (success) {
        // Takes effect now, so IsAuthenticated can already be true while onStatus is still
        // waiting. A cancelled attempt leaves an earlier signed-in state alone.
        mSignedIn = true;
    }
    Veltra::StoreStatus status = success ? kSuccess : Veltra::StoreStatus{false, mFailureStatus};
    Later([onStatus = std::move(onStatus), status] { onStatus(status); });
}

bool StoreServicesStandin::AnswerHeldSignIn(bool success) {
    if (!mHeldSignIn) {
        return false;
    }
    // The member is emptied before the callback runs, so a callback that starts another sign-in
    // can have it held in turn.
    auto held = std::exchange(mHeldSignIn, nullptr);
    // Here a failure also signs the player out, unlike a cancelled Authenticate.
    mSignedIn = success;
    held(success ? kSuccess : Veltra::StoreStatus{false, mFailureStatus});
    return true;
}

Veltra::StoreSignInData StoreServicesStandin::SignInData() {
    if (mFailingReads.contains("getSignInAccount")) {
        throw std::runtime_error("java.lang.IllegalStateException: getSignInAccount");
    }
    if (!mSignedIn) {
        // Signed out is not an error: the caller gets default-constructed data, and only the
        // scripted read failure throws.
        return {};
    }
    return {mPlayer.playerId, mPlayer.displayName, mPlayer.iconImageUrl};
}

void StoreServicesStandin::RequestCurrentPlayer(
    std::function<void(std::shared_ptr<Veltra::StorePlayerTask>)> onComplete) {
    // Success is judged at the request. A sign-out before delivery does not turn this task into a
    // failed one.
    auto task = std::make_shared<PlayerTask>(
        mSignedIn && !mPlayerTaskFails, std::make_shared<PlayerObject>(mPlayer, mFailingReads));
    Later([onComplete = std::move(onComplete), task] { onComplete(task); });
}

void StoreServicesStandin::RunOnMainThread(std::function<void()> action) {
    Later(std::move(action));
}

void StoreServicesStandin::OpenSnapshot(
    const std::string& name,
    std::function<void(const Veltra::StoreStatus&, Veltra::StoreSnapshot)> onOpened) {
    const Veltra::StoreStatus status = StatusOf("open");
    Veltra::StoreSnapshot snapshot;
    if (status.success) {
        // Opening a name for the first time creates an empty slot, which FetchAllSnapshots then
        // lists; an existing slot keeps its data. Nothing reaches the file until a commit.
        mSlots.try_emplace(name);
        // The handle carries just the name, so two handles for one name read and write the same
        // slot.
        snapshot = std::make_shared<std::string>(name);
    }
    Later([onOpened = std::move(onOpened), status, snapshot] { onOpened(status, snapshot); });
}

void StoreServicesStandin::CommitSnapshot(
    const Veltra::StoreSnapshot& snapshot, const std::string& description, const std::string& bytes,
    std::function<void(const Veltra::StoreStatus&)> onCommitted) {
    const Veltra::StoreStatus status = StatusOf("commit");
    if (status.success) {
        // Data and description are replaced together, and the file is written before the callback
        // is handed on, so the callback sees the commit finished.
        mSlots[SlotName(snapshot)] = Slot{bytes, description};
        WriteFile();
    }
    Later([onCommitted = std::move(onCommitted), status] { onCommitted(status); });
}

void StoreServicesStandin::FetchAllSnapshots(
    std::function<void(const Veltra::StoreStatus&, const std::vector<std::string>&)> onFetched) {
    const Veltra::StoreStatus status = StatusOf("find");
    std::vector<std::string> names;
    if (status.success) {
        // The map is ordered, so the names arrive sorted, whatever the order of opening.
        for (const auto& [name, slot] : mSlots) {
            names.push_back(name);
        }
    }
    Later([onFetched = std::move(onFetched), status, names] { onFetched(status, names); });
}

void StoreServicesStandin::ReadSnapshot(
    const Veltra::StoreSnapshot& snapshot,
    std::function<void(const Veltra::StoreStatus&, const std::string&)> onRead) {
    const Veltra::StoreStatus status = StatusOf("read");
    std::string bytes;
    if (status.success) {
        // The bytes are copied now; a commit made before the callback runs does not show in this
        // read.
        bytes = mSlots[SlotName(snapshot)].data;
    }
    Later([onRead = std::move(onRead), status, bytes] { onRead(status, bytes); });
}

void StoreServicesStandin::RequestReviewFlow(
    std::function<void(bool error, Veltra::StoreReviewInfo info)> onDone) {
    const bool error = mReviewFails;
    // The int serves to make the info non-null on success; LaunchReviewFlow does not look at it.
    Veltra::StoreReviewInfo info = error ? nullptr : std::make_shared<int>(1);
    Later([onDone = std::move(onDone), error, info] { onDone(error, info); });
}

void StoreServicesStandin::LaunchReviewFlow(const Veltra::StoreReviewInfo& /*info*/,
                                            std::function<void()> onDone) {
    ++mReviewLaunches;
    Later(std::move(onDone));
}

std::optional<std::string> StoreServicesStandin::SlotData(const std::string& name) const {
    const auto it = mSlots.find(name);
    if (it == mSlots.end()) {
        // Tells a slot that was never opened from one opened but not committed, which gives an
        // empty string.
        return std::nullopt;
    }
    return it->second.data;
}

std::string StoreServicesStandin::SlotDescription(const std::string& name) const {
    const auto it = mSlots.find(name);
    return it == mSlots.end() ? std::string() : it->second.description;
}

void StoreServicesStandin::LoadFile() {
    if (mSlotFile.empty()) {
        return;
    }
    std::ifstream in(mSlotFile);
    if (!in) {
        // A file that cannot be opened, as on a first run, means starting without slots.
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto json = base::ParseJson(text.str());
    if (!json || !json->is_object()) {
        return;
    }
    for (const auto& [name, slot] : json->items()) {
        // An entry without a text under "data" is skipped and the others still load; a missing
        // description becomes empty.
        if (slot.is_object() && slot.value("data", base::Json()).is_string()) {
            mSlots[name] =
                Slot{slot["data"].get<std::string>(), slot.value("description", std::string())};
        }
    }
}

void StoreServicesStandin::WriteFile() const {
    if (mSlotFile.empty()) {
        return;
    }
    base::Json json = base::Json::object();
    for (const auto& [name, slot] : mSlots) {
        json[name] = base::Json{{"data", slot.data}, {"description", slot.description}};
    }
    const auto temp = std::filesystem::path(mSlotFile.string() + ".tmp");
    {
        // The text goes to a neighbouring .tmp file first, so a process ending midway leaves the
        // previous slot file in place. The inner block closes the stream, which flushes it before
        // the rename.
        std::ofstream out(temp, std::ios::trunc);
        out << base::DumpJson(json);
    }
    // The error code overload keeps a failed rename from throwing into the commit; the slots in
    // memory are still current.
    std::error_code ignored;
    std::filesystem::rename(temp, mSlotFile, ignored);
}

}  // namespace standins
