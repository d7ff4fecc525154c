/*
 * Works out which hosts a project group uses. MakeTables fills one row per group in each of five
 * tables, DefaultHostTables builds them on first use and keeps them, and HostsForGroup joins a
 * group's rows with the fixed service hosts. HostOfUrl is needed there because the log store is
 * kept as a full address while the other rows are bare hosts.
 */
#include "sdk/core/service_hosts.h"

#include <algorithm>
#include <cctype>

#include "base/enum_names.h"

namespace Veltra {

namespace {

constexpr std::string_view kMakerLog = "https://veltra.log.example.org/logstores/log/track";
constexpr std::string_view kTestLog =
    "https://veltra-test.log.example.org/logstores/test_log1/track";
constexpr std::string_view kMakerCdn = "static.example.com";
constexpr std::string_view kMakerConfig = "cdn.example.com";
constexpr std::string_view kMakerConfigFallback = "cdn-backup.example.net";
constexpr std::string_view kGlobal = "global.example.net";
constexpr std::string_view kMakerBucket = "veltra";

bool IsMaker(ProjectGroup group) {
    return group == ProjectGroup::Veltra || group == ProjectGroup::DevOnly ||
           group == ProjectGroup::Unknown;
}

// The later partners keep no fallback of their own and share the maker's.
bool SharesMakerFallback(ProjectGroup group) {
    // The test is a range over the enum's numeric order, so an enumerator placed between Xiyang
    // and Huaying takes the maker's fallback too.
    const int value = static_cast<int>(group);
    return value >= static_cast<int>(ProjectGroup::Xiyang) &&
           value <= static_cast<int>(ProjectGroup::Huaying);
}

// The label becomes both a host prefix and a bucket name. The unsigned char parameter matters:
// std::tolower is undefined for negative values other than EOF.
std::string PartnerLabel(ProjectGroup group) {
    std::string name(base::EnumName(group));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

HostTables MakeTables() {
    HostTables tables;
    // Going through EnumValues gives each listed group a row in all five tables, which the at()
    // calls in HostsForGroup rely on.
    for (const ProjectGroup group : base::EnumValues<ProjectGroup>()) {
        const std::string partner = PartnerLabel(group);
        if (group == ProjectGroup::OverSea) {
            tables.logStoreUrls[group] = kMakerLog;
            tables.aliStorageBuckets[group] = kMakerBucket;
            tables.cdnDomains[group] = kGlobal;
            tables.aliCdnDomains[group] = kGlobal;
            tables.secondaryCdnDomains[group] = kGlobal;
        } else if (IsMaker(group)) {
            tables.logStoreUrls[group] = group == ProjectGroup::Veltra ? kMakerLog : kTestLog;
            tables.aliStorageBuckets[group] = kMakerBucket;
            tables.cdnDomains[group] = kMakerCdn;
            tables.aliCdnDomains[group] = kMakerConfig;
            tables.secondaryCdnDomains[group] = kMakerConfigFallback;
        } else {
            tables.logStoreUrls[group] =
                "https://" + partner + ".log.example.org/logstores/log/track";
            tables.aliStorageBuckets[group] = partner;
            tables.cdnDomains[group] = partner + ".cdn.example.com";
            tables.aliCdnDomains[group] = partner + ".cfg.example.com";
            tables.secondaryCdnDomains[group] = SharesMakerFallback(group)
                                                    ? std::string(kMakerConfigFallback)
                                                    : partner + ".cfg-backup.example.net";
        }
    }
    return tables;
}

}  // namespace

const HostTables& DefaultHostTables() {
    static const HostTables tables = MakeTables();
    return tables;
}

std::string HostOfUrl(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) {
        return {};
    }
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
        rest = rest.substr(0, colon);
    }
    return std::string(rest);
}

std::vector<std::string> HostsForGroup(ProjectGroup group) {
    const HostTables& tables = DefaultHostTables();
    std::vector<std::string> hosts{
        HostOfUrl(tables.logStoreUrls.at(group)), tables.cdnDomains.at(group),
        tables.aliCdnDomains.at(group),           tables.secondaryCdnDomains.at(group),
        std::string(ServiceHosts::kStorage),      std::string(ServiceHosts::kService),
        std::string(ServiceHosts::kAttribution),  std::string(ServiceHosts::kPayment),
    };
    // The first occurrence wins and the order stays. For OverSea the three delivery rows are
    // equal, so eight candidates become six hosts. Buckets are left out, being names rather than
    // hosts.
    std::vector<std::string> unique;
    for (auto& host : hosts) {
        if (std::find(unique.begin(), unique.end(), host) == unique.end()) {
            unique.push_back(std::move(host));
        }
    }
    return unique;
}

}  // namespace Veltra
