#pragma once
// A gift as the back end hands it out.

#include <boost/describe/class.hpp>
#include <string>

namespace Tolvo {

struct ServerGiftItem {
    std::string Id;
    int Num = 0;
};
BOOST_DESCRIBE_STRUCT(ServerGiftItem, (), (Id, Num))

}  // namespace Tolvo
