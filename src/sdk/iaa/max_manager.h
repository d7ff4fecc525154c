#pragma once
// Starts the advertisement mediation SDK once, keeps the player's two privacy flags (consent and
// do-not-sell, with overrides persisted under "Vlt.Max.HasUserConsent" and "Vlt.Max.DoNotSell"),
// tells the SDK and the ad-network reporter about them, tells the waiting advertisement drivers
// when the SDK is ready and then lets the facade preload the configured advertisements.
//
// Thread rules: Init, the privacy operations and the debugger on the main thread. The SDK may
// announce that it is ready on any thread; the rest of the ready handling (the drivers' handlers
// and the preload, which touch main-thread state) is queued to the main thread. The ready notice
// may be joined and left from any thread. The three flags may be read from any thread.

#include <memory>
#include <optional>
#include <string_view>

#include "sdk/core/action.h"
#include "sdk/iaa/mediation_backend.h"

namespace Veltra {

class MaxManager {
public:
    static constexpr std::string_view HasUserConsentKey = "Vlt.Max.HasUserConsent";
    static constexpr std::string_view DoNotSellKey = "Vlt.Max.DoNotSell";

    // Safe to call repeatedly: does nothing while a start is under way or done.
    static void Init();
    // The native configuration carries a mediation key that is not blank.
    static bool IsConfigured();

    static bool IsInitialized();
    static bool HasUserConsent();
    static bool DoNotSell();
    static void SetIsInitialized(bool value);
    static void SetHasUserConsent(bool value);
    static void SetDoNotSell(bool value);
    // The SDK's configuration once it is ready.
    static std::optional<MediationConfiguration> sdkConfiguration();

    // The one-shot ready notice: handlers run once, on the main thread, when the SDK is ready.
    static void AddOnInitialized(Action<> handler);
    static void RemoveOnInitialized(const Action<>& handler);

    static void SetPrivacyConsent(bool hasUserConsent, bool doNotSell);
    static void SyncPrivacyFromMax();
    static void ShowMediationDebugger();

    // The SDK of this build; null when none is installed.
    static MediationBackend* Sdk();
};

}  // namespace Veltra
