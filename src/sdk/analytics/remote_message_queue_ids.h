#pragma once
// The names of every message queue made while the runtime lives, whatever the queue's message
// type: two queues with one name would share their stored messages.

#include <set>
#include <string>

namespace Veltra {

struct RemoteMessageQueueIds {
    std::set<std::string> idsInUse;
};

}  // namespace Veltra
