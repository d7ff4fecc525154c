#pragma once
// A send queue: messages of type T go to a server one at a time, in order, through the owner's
// send function, with a pause after each delivery and a back-off after each failure. A persisted
// queue keeps its messages in the preference store ("MQ.<id>.<n>", "MQ.<id>.Idx",
// "MQ.<id>.StartIdx"), each written to disk as it is enqueued, so that what was not delivered goes
// out on a later run. After more than MaxAllowedErrorCount failures in a row the queue stops
// sending for the rest of the runtime and only stores. Pauses count game time. Main thread only.
//
// Includes the JSON codec: include it from .cpp files only.

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/json_codec.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "base/task.h"
#include "engine/prefs/preference_store.h"
#include "sdk/analytics/remote_message_queue_ids.h"
#include "sdk/core/runtime.h"

namespace Veltra {

template <class T>
class RemoteMessageQueue {
public:
    static constexpr std::string_view Tag = "[RemoteMessageQueue]";
    static constexpr std::int32_t MaxAllowedErrorCount = 20;
    static constexpr double kDeliveredPause = 0.2;
    static constexpr double kFailedPause = 1.0;

    // Completing means delivered; failing means not delivered.
    using SendFunction = std::function<base::Task<>(T)>;

    RemoteMessageQueue(std::string id, SendFunction send, std::int32_t minLevel = 0,
                       bool isPersisted = false)
        : minLevel(minLevel),
          mIsPersisted(isPersisted),
          mId(std::move(id)),
          mSend(std::move(send)) {
        auto& ids = Runtime::Get().State<RemoteMessageQueueIds>().idsInUse;
        if (!ids.insert(mId).second) {
            throw std::invalid_argument(std::string(Tag) + " Id '" + mId + "' is already in use!");
        }
        if (mIsPersisted) {
            mStartIdx = Prefs().GetInt(KeyStartIdx());
            mIdx = Prefs().GetInt(KeyIdx());
        }
    }
    RemoteMessageQueue(const RemoteMessageQueue&) = delete;
    RemoteMessageQueue& operator=(const RemoteMessageQueue&) = delete;

    // Messages below this level are dropped; the owner may change it at any time.
    std::int32_t minLevel = 0;

    void Enqueue(const T& message, std::int32_t level = 0) {
        if (level < minLevel) {
            return;
        }
        if (mIsPersisted) {
            Prefs().SetString(Key(mIdx), base::SerializeJson(message));
            ++mIdx;
            Prefs().SetInt(KeyIdx(), mIdx);
            // An accepted message is on disk before Enqueue returns: the process may be ended at
            // any moment after. A failed write keeps it pending for the next flush.
            if (const auto flushed = Prefs().Flush(); !flushed) {
                base::LogWarning("{} {}: storing a message failed: {}", Tag, mId, flushed.message);
            }
        } else {
            mMessages.push_back(message);
        }
        if (mShouldSend) {
            SendToServer();
        }
    }

    void StartSending() {
        mShouldSend = true;
        SendToServer();
    }

    void EnableDebugging() { mEnableDebugging = true; }
    void DisableDebugging() { mEnableDebugging = false; }

    std::string Key(std::int32_t n) const { return "MQ." + mId + "." + std::to_string(n); }
    std::string KeyIdx() const { return "MQ." + mId + ".Idx"; }
    std::string KeyStartIdx() const { return "MQ." + mId + ".StartIdx"; }

    const std::string& Id() const { return mId; }
    std::int32_t ErrorCount() const { return mErrCount; }
    bool IsSending() const { return mIsSendingToServer; }
    bool IsStopped() const { return mErrCount > MaxAllowedErrorCount; }

private:
    static engine::PreferenceStore& Prefs() { return Runtime::Get().Prefs(); }

    // The loop, one per queue; nobody awaits it.
    void SendToServer() {
        if (mIsSendingToServer || IsStopped()) {
            return;
        }
        mIsSendingToServer = true;
        static_cast<void>(RunLoop());
    }

    base::Task<> RunLoop() {
        if (mIsPersisted) {
            co_await RunPersisted();
        } else {
            co_await RunInMemory();
        }
        mIsSendingToServer = false;
    }

    base::Task<> RunPersisted() {
        while (true) {
            const std::string text = Prefs().GetString(Key(mStartIdx));
            if (text.empty()) {
                mStartIdx = 0;
                mIdx = 0;
                Prefs().SetInt(KeyStartIdx(), mStartIdx);
                Prefs().SetInt(KeyIdx(), mIdx);
                co_return;
            }
            auto message = base::DeserializeJson<T>(text);
            if (!message) {
                // A message that cannot be read back would block the queue on every run.
                base::LogError("{} {}: dropped an unreadable message {}: {}", Tag, mId, mStartIdx,
                               message.error().message);
                DropHead();
                continue;
            }
            base::Task<bool> attempt = TrySend(std::move(*message));
            if (co_await attempt) {
                DropHead();
                base::WaitSeconds pause{kDeliveredPause};
                co_await pause;
            } else {
                base::WaitSeconds pause{kFailedPause};
                co_await pause;
            }
            if (IsStopped()) {
                co_return;
            }
        }
    }

    base::Task<> RunInMemory() {
        while (!mMessages.empty() && !IsStopped()) {
            base::Task<bool> attempt = TrySend(mMessages.front());
            if (co_await attempt) {
                mMessages.pop_front();
                base::WaitSeconds pause{kDeliveredPause};
                co_await pause;
            } else {
                base::WaitSeconds pause{kFailedPause};
                co_await pause;
            }
        }
    }

    // True when delivered; counts the failures in a row.
    base::Task<bool> TrySend(T message) {
        bool delivered = false;
        try {
            base::Task<> sending = mSend(std::move(message));
            co_await sending;
            delivered = true;
        } catch (const std::exception& error) {
            base::LogWarning("{} {}: delivery failed: {}", Tag, mId, error.what());
        } catch (...) {
            // Whatever a sender throws, the queue must stay alive for the next attempt.
            base::LogWarning("{} {}: delivery failed", Tag, mId);
        }
        if (delivered) {
            mErrCount = 0;
        } else {
            ++mErrCount;
        }
        co_return delivered;
    }

    void DropHead() {
        Prefs().DeleteKey(Key(mStartIdx));
        ++mStartIdx;
        Prefs().SetInt(KeyStartIdx(), mStartIdx);
    }

    bool mIsPersisted = false;
    std::string mId;
    SendFunction mSend;
    std::deque<T> mMessages;
    std::int32_t mErrCount = 0;
    bool mIsSendingToServer = false;
    bool mShouldSend = false;
    bool mEnableDebugging = false;
    std::int32_t mStartIdx = 0;
    std::int32_t mIdx = 0;
};

}  // namespace Veltra
