#pragma once
// A stand-in of the store's game services: a sign-in that answers as scripted (on a later frame,
// as the real services do), a current player whose reads can fail one by one, saved-game slots
// kept in memory or in a file, and a review flow that records its launches.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sdk/store_services/store_game_services.h"

namespace standins {

class StoreServicesStandin final : public Veltra::StoreGameServices {
public:
    // Never: the interactive sign-in is kept unanswered until AnswerHeldSignIn.
    enum class SignIn { Succeed, Cancel, Never };

    struct Player {
        std::string playerId = "g-standin-00042";
        std::string displayName = "云游道友";
        std::string title = "初入仙途";
        std::string iconImageUrl = "https://images.example.invalid/icon/g-standin-00042.png";
        std::string hiResImageUrl;
        std::string bannerLandscapeUrl;
        std::string bannerPortraitUrl;
    };

    // With a file the slots live in it (JSON, written on every commit) and survive a restart.
    explicit StoreServicesStandin(std::filesystem::path slotFile = {});

    // Script.
    void SetSignedIn(bool signedIn);
    void SetSignIn(SignIn answer, std::string failureStatus = "CANCELED");
    // Answers a kept sign-in at once; false when none is kept.
    bool AnswerHeldSignIn(bool success);
    void SetPlayer(Player player) { mPlayer = std::move(player); }
    // The current-player task fails (the sign-in data still carries the player).
    void SetPlayerTaskFails(bool fails) { mPlayerTaskFails = fails; }
    // Player reads that throw, by method name; "getSignInAccount" makes the sign-in data throw.
    void FailRead(std::string method) { mFailingReads.insert(std::move(method)); }
    // The next calls of a saved-game operation ("open", "commit", "find", "read") fail with the
    // status name; an empty name lets them succeed again.
    void FailOperation(const std::string& operation, std::string statusName);
    void SetReviewRequestFails(bool fails) { mReviewFails = fails; }

    // What happened.
    int InteractiveSignIns() const { return mInteractive; }
    int ReviewLaunches() const { return mReviewLaunches; }
    std::optional<std::string> SlotData(const std::string& name) const;
    std::string SlotDescription(const std::string& name) const;

    void Activate() override { ++mActivations; }
    int Activations() const { return mActivations; }
    bool IsAuthenticated() override { return mSignedIn; }
    void Authenticate(std::function<void(const Veltra::StoreStatus&)> onStatus) override;
    Veltra::StoreSignInData SignInData() override;
    void RequestCurrentPlayer(
        std::function<void(std::shared_ptr<Veltra::StorePlayerTask>)> onComplete) override;
    void RunOnMainThread(std::function<void()> action) override;
    void OpenSnapshot(
        const std::string& name,
        std::function<void(const Veltra::StoreStatus&, Veltra::StoreSnapshot)> onOpened) override;
    void CommitSnapshot(const Veltra::StoreSnapshot& snapshot, const std::string& description,
                        const std::string& bytes,
                        std::function<void(const Veltra::StoreStatus&)> onCommitted) override;
    void FetchAllSnapshots(
        std::function<void(const Veltra::StoreStatus&, const std::vector<std::string>&)> onFetched)
        override;
    void ReadSnapshot(
        const Veltra::StoreSnapshot& snapshot,
        std::function<void(const Veltra::StoreStatus&, const std::string&)> onRead) override;
    void RequestReviewFlow(
        std::function<void(bool error, Veltra::StoreReviewInfo info)> onDone) override;
    void LaunchReviewFlow(const Veltra::StoreReviewInfo& info,
                          std::function<void()> onDone) override;

private:
    struct Slot {
        std::string data;
        std::string description;
    };
    Veltra::StoreStatus StatusOf(const std::string& operation) const;
    void Later(std::function<void()> action);
    void LoadFile();
    void WriteFile() const;

    std::filesystem::path mSlotFile;
    bool mSignedIn = false;
    SignIn mSignIn = SignIn::Succeed;
    std::string mFailureStatus = "CANCELED";
    Player mPlayer;
    bool mPlayerTaskFails = false;
    std::set<std::string> mFailingReads;
    std::map<std::string, std::string> mFailingOperations;
    bool mReviewFails = false;
    int mInteractive = 0;
    int mReviewLaunches = 0;
    int mActivations = 0;
    std::function<void(const Veltra::StoreStatus&)> mHeldSignIn;
    std::map<std::string, Slot> mSlots;
};

}  // namespace standins
