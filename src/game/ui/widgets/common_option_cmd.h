#pragma once
// The extra action behind a currency widget's add button.

#include <boost/describe/enum.hpp>

namespace Tolvo {

enum class CommonOptionCMD { None = 0, GetDailyCoin = 1, GotoMerchant = 2 };
BOOST_DESCRIBE_ENUM(CommonOptionCMD, None, GetDailyCoin, GotoMerchant)

}  // namespace Tolvo
