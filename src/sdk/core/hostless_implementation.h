#pragma once
// What the device and editor implementations share: the answers of a platform that has no
// mini-game host behind it. Most host-social operations do nothing (and call no handler, so a
// caller waiting for one waits for ever); a few answer fixed values at once. Both start-ups end
// the same way (FinishInit).

#include <functional>
#include <string>

#include "sdk/core/abstract_implementation.h"

namespace Veltra::Impl {

class HostlessImplementation : public AbstractImplementation {
public:
    void Share(std::string templateId, std::string title, std::string desc, std::string imageUrl,
               std::string query, Action<> onSuccess, Action<> onFail) override;
    void StartRecording() override {}
    void StopRecording() override {}
    void ShareRecording(Action<>, Action<>) override {}
    void ShowGameClubButton(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
    void HideGameClubButton() override {}
    base::Task<> SetLeaderboardScore(std::int32_t score, std::string name) override;
    void ShowLeaderboard(std::string, float, float, float, float) override {}
    void HideLeaderboard() override {}
    void FollowOfficialAccount(Action<> onSuccess, Action<> onFail) override;
    base::Task<bool> HasFollowedOfficialAccount() override;
    void AddToDesktop(Action<>, Action<>) override {}
    base::Task<bool> HasAddedToDesktop() override;
    void AddToFavorite(Action<>, Action<>) override {}
    base::Task<bool> HasAddedToFavorite() override;
    void NavigateToSideBar() override {}
    base::Task<bool> IsSideBarUsable() override;
    void NavigateToGameCenter(std::string) override {}
    void ReportGameAction(std::string) override {}
    base::Task<bool> HasAddedGameCenter() override;
    void ShowToast(std::string) override {}
    void ShowLoading(std::string, bool) override {}
    void HideLoading() override {}
    void PullBack(float) override {}
    void VibrateShort() override {}
    void VibrateLong() override {}
    void ShowKeyboard(std::string, double, std::string, Action<>, Action<>) override {}
    void HideKeyboard(Action<>, Action<>) override {}
    void OnKeyboardComplete(Action<const std::string&>) override {}
    void CheckSession(Action<>, Action<>) override {}
    void RequirePrivacyAuthorize(Action<>, Action<>) override {}
    void ReportGameStart() override {}
    void OpenCustomerService(std::int32_t) override {}
    void SetClipboardData(std::string) override {}
    base::Task<std::string> GetClipboardData() override;

protected:
    // The start-up after the remote load: the fallback version, the native advertisement units,
    // the open id (from the store, else made by makeOpenId and stored), a new session key, then
    // initialised a frame later.
    base::Task<> FinishInit(std::function<std::string()> makeOpenId);
};

}  // namespace Veltra::Impl
