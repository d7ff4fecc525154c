#pragma once
// The publisher's attribution service: POST /api/douyin/trackActive takes an activation report
// {"appId","openId","os","qyrId","clickId"}, POST /attribution/api/v1/tencent/register a
// purchase-tracking registration {"appId","openId"}. Both answer the data-less envelope; a body
// that lacks a text field gets 400. Every report taken is kept, as its JSON object, for tests to
// read back.

#include <mutex>
#include <string>
#include <vector>

namespace standins {

class StandinServer;

class AttributionService {
public:
    void AddRoutes(StandinServer& server);

    // The JSON texts of the reports taken, in order of arrival.
    std::vector<std::string> Activations() const;
    std::vector<std::string> Registrations() const;

private:
    mutable std::mutex mMutex;
    std::vector<std::string> mActivations;
    std::vector<std::string> mRegistrations;
};

}  // namespace standins
