#pragma once
// The clock file at the root of the storage host, GET /TimerRefresh_DontDelete.txt: its reply is
// read for its "Date" header, which every stand-in reply carries.

namespace standins {

class StandinServer;

class ClockFileService {
public:
    void AddRoutes(StandinServer& server);
};

}  // namespace standins
