#pragma once
// The minor-protection gate's rules: the stored outcome of the identity check, the daily allowance
// of checks, the identity check itself, the adult rule and the permitted-day rule with the public
// holiday calendar. The gate keeps only the outcome and the attempt count in the preference store:
// never a name, an identity number or a birth date, and none of them reaches the log.
//
// Thread rules: main thread only, except Singleton<T>::Instance, which any thread may call. Both
// web requests answer on the main thread from the scene's HTTP client.

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

namespace engine {
class Node;
}

namespace Tolvo::Anti {

// The gate's configuration. The two addresses and the application code are deployment settings.
struct AntiaddictionData {
    static inline int count = 5;
    static inline std::string app_code;
    static inline std::string verity_url = "https://idcheck.moxian.game/game/id-check";
    static inline std::string holiday_url = "https://holiday.moxian.game/api/holiday/info/";
    // The identity check's appId for a build whose profile names no package (the desktop one);
    // a phone build sends its profile's package name.
    static inline std::string app_id = "com.moxian.idle";
    static std::string AppId();
    static const std::map<std::string, std::string>& codeMessages();

    static constexpr std::string_view playerData_isAntiOld = "IsAnti";
    static constexpr std::string_view playerData_isAnti = "IsAntiNew";
    static constexpr std::string_view playerData_identifyNum = "IdentifyNum";
    static constexpr std::string_view playerData_isNonOverCount = "isNonOverCount";
    static constexpr std::string_view playerData_recordAntiDate = "recordAntiDate";
    static constexpr std::string_view playerData_OverCount = "OverCount";
    static constexpr std::string_view playerData_isAdult = "IsAdult";
    static constexpr std::string_view playerData_birthday = "Birthday";
    static constexpr std::string_view playerData_isNewUser = "IsNewuser";
};

// One lazily made instance per class; the first use makes it under the class's lock.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (T* made = _instance.load(std::memory_order_acquire)) {
            return *made;
        }
        std::lock_guard guard(syncRoot);
        if (T* made = _instance.load(std::memory_order_relaxed)) {
            return *made;
        }
        static T value;
        _instance.store(&value, std::memory_order_release);
        return value;
    }

protected:
    Singleton() = default;

private:
    static inline std::atomic<T*> _instance = nullptr;
    static inline std::mutex syncRoot;
};

// The local calendar as the gate reads it.
struct LocalMoment {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int weekday = 0;  // 0 is the day after Saturday, 6 is Saturday
    int Date() const { return year * 10000 + month * 100 + day; }  // yyyyMMdd
};
LocalMoment LocalNow(const base::Clock& clock);

// A GET or POST whose answer body stays on the object; one object per request.
class HttpRequest {
public:
    std::optional<std::string> responseBody;

    // `done` runs on the main thread once the request has ended.
    void GetRequest(const std::string& url, std::function<void()> done);
    void PostRequest(const std::string& url, const std::string& auth, const std::string& data,
                     std::function<void()> done);
};

class AntiController : public Singleton<AntiController> {
public:
    using VerifyCallback = std::function<void(bool result, bool isAdult, std::string msg)>;
    using PlayCallback = std::function<void(bool canPlay)>;

    static constexpr int kDailyChecks = 3;
    static constexpr int kPermittedHour = 20;

    bool isWaitAntiaddiction = false;
    // The form's scene object, recorded when the form starts.
    engine::Node* antiaddictionView = nullptr;

    static bool CheckName(std::string_view name);
    static bool CheckIdNum(std::string_view idNum);
    // The adult rule for a birth date "yyyyMMdd": at least 18 years before today.
    bool IsAdult(std::string_view birthday) const;
    // Whether the identity check has given a definite answer on this device.
    bool IsAntiaddiction() const;
    // Takes one of today's checks; false when none is left.
    bool CheckOverCount();
    void ResetOverCount();
    int AttemptsLeft() const;
    void AliyunAntiVerify(const std::string& name, const std::string& idNum,
                          VerifyCallback callback);
    void MatchPlayTime(PlayCallback callback);
    void MatchWeekend(const PlayCallback& callback) const;

    // The failure text of a check that gave no definite answer, with the attempts left.
    static std::string FailureText(int attemptsLeft);
};

}  // namespace Tolvo::Anti
