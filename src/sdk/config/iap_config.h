#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace Veltra {

// The payment signing keys of three mini-game hosts (resource "IAPConfig"). Declared for those
// hosts; nothing in this build reads them, and the shipped asset leaves them empty.
class IAPConfig {
public:
    static constexpr std::string_view kResource = "IAPConfig";

    std::string WechatSecretKey;
    std::string StarkSecretKey;
    std::string KwaiSecretKey;

    static IAPConfig* Instance();
};
BOOST_DESCRIBE_STRUCT(IAPConfig, (), (WechatSecretKey, StarkSecretKey, KwaiSecretKey))

}  // namespace Veltra
