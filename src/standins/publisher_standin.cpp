#include "standins/publisher_standin.h"

#include "sdk/core/service_hosts.h"

namespace standins {

PublisherStandin::PublisherStandin(Veltra::ProjectGroup group) {
    mServer.AddHosts(Veltra::HostsForGroup(group));
    mRemoteConfig.AddRoutes(mServer);
    mShareCounts.AddRoutes(mServer);
    mPlayerGroups.AddRoutes(mServer);
    mClockFile.AddRoutes(mServer);
    mLogStore.AddRoutes(mServer);
    mAttribution.AddRoutes(mServer);
    mStorage.AddRoutes(mServer);
    mPayment.AddRoutes(mServer);
    mGamePanels.AddRoutes(mServer);
}

}  // namespace standins
