#pragma once
// The game time of each level as the player clears it, kept into the run's list of the report,
// and the moment the first boss fell.

#include <vector>

namespace campaign {

struct PlayReport;

class PaceRecord {
public:
    explicit PaceRecord(PlayReport& report) : mReport(report) {}

    // A run starts now on the level shown.
    void BeginRun(double now);
    double RunStart() const { return mRunStart; }
    // The list the level times go into from now on.
    void CountInto(std::vector<double>& levels) { mLevels = &levels; }
    // Whether the level changed since the last note; its time then goes to the list.
    bool Note(double now);
    // The run's last level is cleared: its time goes to the list, which then takes no more.
    void EndRun(double now);

private:
    PlayReport& mReport;
    double mRunStart = 0;
    double mLevelStart = 0;
    int mLevel = 1;
    std::vector<double>* mLevels = nullptr;
};

}  // namespace campaign
