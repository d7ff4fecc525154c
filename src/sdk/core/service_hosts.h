#pragma once
// The hosts of the publisher's services. All of them are names under reserved example domains:
// by default the app maps each to the loopback stand-in through the HTTP client's host map, so
// nothing leaves the machine. A real build replaces these names and nothing else.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/vlt_types.h"

namespace Veltra {

// The five tables chosen by project group (read through Vlt::LogStoreUrls() and its neighbours).
struct HostTables {
    HostTable logStoreUrls;         // full address of the log store's web-tracking endpoint
    HostTable aliStorageBuckets;    // storage bucket names
    HostTable cdnDomains;           // content-delivery host
    HostTable aliCdnDomains;        // primary host of the remote configuration file
    HostTable secondaryCdnDomains;  // its fallback host
};

const HostTables& DefaultHostTables();

// The maker's services at fixed hosts, whatever the project group.
namespace ServiceHosts {
// Simple storage: share counts, the clock file, cloud key-value data.
inline constexpr std::string_view kStorage = "storage.example.org";
// The service host: player groups and the game-facing services.
inline constexpr std::string_view kService = "api.example.org";
// Attribution: the activation report and the purchase-tracking registration.
inline constexpr std::string_view kAttribution = "attribution.example.org";
// The payment service: paid orders and their tokens.
inline constexpr std::string_view kPayment = "pay.example.org";
}  // namespace ServiceHosts

// Every host the SDK may reach for the group: the group's rows of the tables and the fixed
// service hosts, each once.
std::vector<std::string> HostsForGroup(ProjectGroup group);

// The host of an absolute address ("https://a.example.org/x" gives "a.example.org").
std::string HostOfUrl(std::string_view url);

}  // namespace Veltra
