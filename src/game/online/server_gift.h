#pragma once
// A gift as the back end hands it out.

#include <string>

namespace Tolvo {

struct ServerGiftItem {
    std::string Id;
    int Num = 0;
};

}  // namespace Tolvo
