#pragma once
// The envelope in which the publisher's services wrap their JSON replies: an error code (0 is
// success), a message and the payload. ApiEnvelope<> is the twin without payload. The platform
// implementation and the purchases each name their own family after it (ApiResponse<T>).

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Veltra {

template <class T = void>
struct ApiEnvelope {
    std::int32_t errCode = 0;
    std::string errMsg;
    std::optional<T> data;

    BOOST_DESCRIBE_CLASS(ApiEnvelope, (), (errCode, errMsg, data), (), ())
};

template <>
struct ApiEnvelope<void> {
    std::int32_t errCode = 0;
    std::string errMsg;

    BOOST_DESCRIBE_CLASS(ApiEnvelope, (), (errCode, errMsg), (), ())
};

// The purchases' family: the payment service's replies and the purchase-tracking registration.
namespace IAP {
template <class T = void>
using ApiResponse = ApiEnvelope<T>;
}  // namespace IAP

}  // namespace Veltra
