#pragma once
// The SDK's bridge to the native services of an iOS build. Outside an iOS player nearly every
// operation does nothing; the few that answer here do so at once. The class-wide callbacks live in
// the runtime, so a new runtime starts without them. The native side's answers
// (OnTowNumCallMethod, OnStringCallMethod) may arrive on any thread and only queue their
// callback for the main thread; everything else is main thread only.

#include <functional>
#include <string>
#include <string_view>

namespace Veltra {

class IOSManager {
public:
    // Set by the game's minor-protection gate after an adult answer; nothing in the SDK reads or
    // clears it.
    static inline bool IsAntiaddiction = false;

    // The review flag written by ShowReviewOnce, and a user id key that nothing reads.
    static constexpr std::string_view KeyReviewShown = "Veltra.IOS.ReviewShown";
    static constexpr std::string_view KeyUserId = "Veltra.IOS.UserId";

    static void Init() {}
    static void IosDebugLog(const std::string& /*text*/) {}
    static void IosDebugLog(double /*number*/) {}
    // SDK toasts are not shown outside an iOS player.
    static void ShowToast(const std::string& /*message*/) {}
    static void ShowReview() {}
    // Marks the review as asked (once, flushed); no review is shown here.
    static void ShowReviewOnce();
    static void ShowIosNetworkSetting() {}
    static void ShowIosFeedback() {}
    static void AudioSessionActive(bool /*active*/) {}
    static void PreloadIOSAd() {}
    static void JumpToIosRating() {}

    // Whether the device reports any reachability (mobile data or local network).
    static bool MatchNetworkState();
    // Calls back at once with a new hyphenated GUID.
    static void GetUserID(const std::function<void(const std::string&)>& callback);
    // A new hyphenated GUID at every call.
    static std::string GetIOSDeviceId();

    // Keep the success callback for the native answer; the failure callback is not kept.
    static void GetIosLatitudeAndLongitude(std::function<void(double, double)> onCityCallback,
                                           std::function<void()> onFailed);
    static void GetIosCityName(std::function<void(const std::string&)> onCityCallback,
                               std::function<void()> onFailed);
    // Native entries, from any thread: queue the kept callback (when set) on the main thread.
    static void OnTowNumCallMethod(double longitude, double latitude);
    static void OnStringCallMethod(const std::string& text);

    // Opens the address with the desktop's default handler.
    static void OpenIOSURL(const std::string& url);
};

// The native side's object; made on first use, used by nothing here.
class IOSLinker {
public:
    static IOSLinker& Instance();
};

}  // namespace Veltra
