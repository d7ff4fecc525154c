#pragma once
// The A/B-test asset (resource "ABTestConfig"): per host, whether the player-group query runs and
// which layer keys it asks for. This build's hosts use the `ios` entry. Main thread only.

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Veltra {

class ABTestConfig {
public:
    static constexpr std::string_view kResource = "ABTestConfig";

    struct PlatformConfig {
        bool enabled = false;
        std::vector<std::string> keyList;  // layer keys to ask the player-group service for
        BOOST_DESCRIBE_CLASS(PlatformConfig, (), (enabled, keyList), (), ())
    };

    PlatformConfig wechat;
    PlatformConfig douyin;
    PlatformConfig kwai;
    PlatformConfig ali;
    PlatformConfig ios;

    // The asset, loaded on first use; null while it is missing.
    static ABTestConfig* Instance();
    // The entry this build's hosts use, whichever others are enabled.
    const PlatformConfig& GetConfig() const { return ios; }
};
BOOST_DESCRIBE_STRUCT(ABTestConfig, (), (wechat, douyin, kwai, ali, ios))
}  // namespace Veltra
