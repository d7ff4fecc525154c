/*
 * Polls the bundle manager once a frame until it reports ready, then runs its load routine until
 * one attempt yields an asset. The outcome travels back only through the shared load record: the
 * handle is written on success, and every other exit leaves it as it was.
 */
#include "game/bundles/bundle_profile_loader.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/scene/scene.h"
#include "game/bundles/bundle_manager.h"

base::Routine LoadBundleProfile(engine::Scene& scene, std::shared_ptr<BundleProfileLoad> load) {
    double waited = 0;
    for (;;) {
        const BundleManager* bundles = BundleManager::Instance();
        if (bundles != nullptr && bundles->IsInitialized()) {
            break;
        }
        co_await base::NextFrame{};
        waited += scene.UnscaledDeltaTime();
        if (waited > load->waitTimeoutSeconds) {
            base::LogError(
                "{}", fmt::format(fmt::runtime(load->messages.timedOut), load->waitTimeoutSeconds));
            co_return;
        }
    }
    for (int attempt = 1; attempt <= load->maxLoadAttempts; ++attempt) {
        // Fetched afresh for each attempt, since the instance may be gone after a wait; that exit
        // logs nothing.
        BundleManager* bundles = BundleManager::Instance();
        if (bundles == nullptr) {
            co_return;
        }
        // A shared slot stays valid for the callback even if the callback outlives this pass of
        // the loop.
        auto loaded = std::make_shared<std::shared_ptr<BundleAssetHandle>>();
        BundleManager::HandleCallback keep = [loaded](std::shared_ptr<BundleAssetHandle> h) {
            *loaded = std::move(h);
        };
        base::Routine run = bundles->LoadAsync(load->assetKey, std::move(keep));
        co_await std::move(run);
        if (*loaded && (*loaded)->Asset()) {
            load->handle = std::move(*loaded);
            co_return;
        }
        if (attempt == load->maxLoadAttempts) {
            base::LogError("{}",
                           fmt::format(fmt::runtime(load->messages.failed), load->maxLoadAttempts));
            co_return;
        }
        // The delay doubles: with a limit of five, attempt 4 would wait 1 << 3 = 8 s. The last
        // attempt returns above without waiting.
        const double delay = static_cast<double>(1 << (attempt - 1));
        base::LogWarning("{}", fmt::format(fmt::runtime(load->messages.retrying), attempt,
                                           load->maxLoadAttempts, delay));
        co_await base::WaitRealSeconds{delay};
    }
}
