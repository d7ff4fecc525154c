#pragma once
// The log store's web tracking on the group's log hosts: GET /logstores/log/track (and the test
// store /logstores/test_log1/track) takes one event in its query and answers 200 with an empty
// body. Every event taken is kept for tests to read back.

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace standins {

class StandinServer;

class LogStoreService {
public:
    struct Event {
        std::string host;
        std::string store;                          // "log" or "test_log1"
        std::map<std::string, std::string> params;  // the decoded query
    };

    void AddRoutes(StandinServer& server);

    std::vector<Event> Events() const;
    // The "event" parameter of each event taken, in order of arrival.
    std::vector<std::string> EventNames() const;

private:
    mutable std::mutex mMutex;
    std::vector<Event> mEvents;
};

}  // namespace standins
