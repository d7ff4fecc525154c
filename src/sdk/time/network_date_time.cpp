#include "sdk/time/network_date_time.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "sdk/core/runtime.h"
#include "sdk/core/service_hosts.h"
#include "sdk/core/vlt.h"
#include "sdk/http/http.h"

namespace Veltra {

namespace {

// Without a reply within this much game time, the clock resumes from its last server time.
constexpr double kRefreshWaitSeconds = 5;

double RealSeconds() {
    return Runtime::Get().Clock().RealSeconds();
}

base::Ticks DeviceLocalNow() {
    const base::Clock& clock = Runtime::Get().Clock();
    const base::Ticks utc = clock.UtcNow();
    return utc + clock.LocalOffset(utc);
}

}  // namespace

NetworkDateTime* NetworkDateTime::Instance() {
    if (NetworkDateTime* live = SimpleSingletonMB<NetworkDateTime>::Instance()) {
        return live;
    }
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr || !runtime->IsPlaying()) {
        return nullptr;
    }
    runtime->Scene()->CreateNode("NetworkDateTime").AddComponent<NetworkDateTime>();
    return SimpleSingletonMB<NetworkDateTime>::Instance();
}

void NetworkDateTime::OnSingletonCreate() {
    mLastServerTime = 0;
    mLastUpdateTime = RealSeconds();
    mIsInitialized = false;
    const auto weak = WeakAs<NetworkDateTime>();
    mOnShow = [weak] {
        if (auto self = weak.lock(); self && !self->Deaf()) {
            self->HandleShow();
        }
    };
    mOnHide = [weak] {
        if (auto self = weak.lock(); self && !self->Deaf()) {
            self->HandleHide();
        }
    };
    // The show and hide events belong to the implementation, which exists only once start-up
    // has begun; a reply before that registers the clock when the SDK has started.
    if (Vlt::impl() != nullptr) {
        Listen();
    } else {
        Vlt::OnInitialize([weak] {
            if (auto self = weak.lock(); self && !self->Deaf()) {
                self->Listen();
            }
        });
    }
}

void NetworkDateTime::Listen() {
    if (mListening || Vlt::impl() == nullptr) {
        return;
    }
    mListening = true;
    Vlt::OnHide(mOnHide);
    Vlt::OnShow(mOnShow);
}

void NetworkDateTime::OnDestroy() {
    if (mListening && Runtime::Current() != nullptr && Vlt::impl() != nullptr) {
        Vlt::OffHide(mOnHide);
        Vlt::OffShow(mOnShow);
    }
}

void NetworkDateTime::UpdateNetworkDateTime(base::Ticks serverLocalTime) {
    mIsInitialized = true;
    mLastServerTime = serverLocalTime;
    mLastUpdateTime = RealSeconds();
}

base::Ticks NetworkDateTime::Now() const {
    if (!mIsInitialized) {
        return DeviceLocalNow();
    }
    if (mIsOnHide) {
        return mLastOnHideTime;
    }
    const double elapsed = RealSeconds() - mLastUpdateTime;
    return mLastServerTime + std::llround(elapsed * static_cast<double>(base::kTicksPerSecond));
}

base::Ticks NetworkDateTime::UtcNow() const {
    const base::Clock& clock = Runtime::Get().Clock();
    const base::Ticks local = Now();
    return local - clock.LocalOffset(local - clock.LocalOffset(local));
}

base::Routine NetworkDateTime::UpdateIsOnHideDelay(double delay) {
    co_await base::WaitSeconds{delay};
    Unfreeze();
}

void NetworkDateTime::HandleHide() {
    mLastOnHideTime = Now();
    mIsOnHide = true;
}

// A refresh from the storage host and a wait race: whichever ends first unfreezes the clock, and
// the reply's "Date" has reached the clock through the HTTP utility before its completion runs.
void NetworkDateTime::HandleShow() {
    if (mFirstLaunch) {
        mFirstLaunch = false;
        return;
    }
    const auto weak = WeakAs<NetworkDateTime>();
    StartRoutine(Http::Get<std::string>(
        "https://" + std::string(ServiceHosts::kStorage) + std::string(kRefreshPath),
        Http::HeadersJson(), [weak](HttpResponse<std::string>) {
            if (auto self = weak.lock()) {
                self->Unfreeze();
            }
        }));
    StartRoutine(UpdateIsOnHideDelay(kRefreshWaitSeconds));
}

}  // namespace Veltra
