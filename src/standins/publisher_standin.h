#pragma once
// The publisher's web services on loopback, for one project group: remote configuration on the
// group's content-delivery hosts, share counts and the clock file on the storage host, player
// groups on the service host, event tracking on the log store's hosts, activation reports and
// purchase-tracking registrations on the attribution host, cloud key-value storage on the
// storage and service hosts, paid orders and the development payment server on the payment host,
// the notice, redeem and feedback services of the SDK's panels on the service host.
// Services of later modules add their routes here the same way.

#include <vector>

#include "sdk/core/vlt_types.h"
#include "standins/publisher/attribution_service.h"
#include "standins/publisher/clock_file_service.h"
#include "standins/publisher/game_panel_service.h"
#include "standins/publisher/log_store_service.h"
#include "standins/publisher/payment_service.h"
#include "standins/publisher/player_group_service.h"
#include "standins/publisher/remote_config_service.h"
#include "standins/publisher/share_count_service.h"
#include "standins/publisher/storage_service.h"
#include "standins/standin_server.h"

namespace engine {
class HostMap;
}

namespace standins {

class PublisherStandin {
public:
    // Serves every host the SDK may reach for the group.
    explicit PublisherStandin(Veltra::ProjectGroup group);

    void Start() { mServer.Start(); }
    void Stop() { mServer.Stop(); }
    void MapInto(engine::HostMap& hosts) const { mServer.MapInto(hosts); }

    StandinServer& Server() { return mServer; }
    RemoteConfigService& RemoteConfig() { return mRemoteConfig; }
    ShareCountService& ShareCounts() { return mShareCounts; }
    PlayerGroupService& PlayerGroups() { return mPlayerGroups; }
    LogStoreService& LogStore() { return mLogStore; }
    AttributionService& Attribution() { return mAttribution; }
    StorageService& Storage() { return mStorage; }
    PaymentService& Payment() { return mPayment; }
    GamePanelService& GamePanels() { return mGamePanels; }

private:
    // The services outlive the server's threads, which stop first.
    RemoteConfigService mRemoteConfig;
    ShareCountService mShareCounts;
    PlayerGroupService mPlayerGroups;
    ClockFileService mClockFile;
    LogStoreService mLogStore;
    AttributionService mAttribution;
    StorageService mStorage;
    PaymentService mPayment;
    GamePanelService mGamePanels;
    StandinServer mServer;
};

}  // namespace standins
