#pragma once
// The A/B-testing client's settings (resource "ExperimentClientConfig"); the key comes with the
// build and the shipped asset leaves it empty. Main thread only.

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace Veltra {

class ExperimentClientConfig {
public:
    static constexpr std::string_view kResource = "ExperimentClientConfig";

    bool enabled = true;
    std::string gameId;
    std::string apiKey;

    // The asset, loaded on first use; null while it is missing.
    static ExperimentClientConfig* Instance();
};
BOOST_DESCRIBE_STRUCT(ExperimentClientConfig, (), (enabled, gameId, apiKey))

}  // namespace Veltra
