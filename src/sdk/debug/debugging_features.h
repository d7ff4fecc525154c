#pragma once
// Developer aids. Two switches take effect at the next start through preference keys: a tracking
// test with a chosen attribution user id (for one run), and a full wipe of the preferences.
// Start-up runs the switches first and shows the debug panel last, unless the configuration
// turns the panel off. Main thread only.

#include <string>
#include <string_view>

namespace Veltra {

class DebuggingFeatures {
public:
    static constexpr std::string_view KeyDebugIaaTracking = "Debug.IaaTracking";
    static constexpr std::string_view KeyDebugQyrId = "Debug.QyrId";
    static constexpr std::string_view KeyClearData = "Debug.ClearData";

    // The tracking test is on for this run, with this attribution user id.
    static bool IsDebuggingIaaTracking();
    static std::string DebuggingQyrId();

    // RunDebugIaaTracking, then RunClearData.
    static void Run();
    // An armed tracking test turns on for this run; its keys go, so the next run is normal.
    static void RunDebugIaaTracking();
    // An asked-for wipe deletes every preference, before any SDK value is read.
    static void RunClearData();

    // Arms the tracking test for the next start.
    static void DebugIaaTracking(std::string qyrId);
    // Asks for the wipe at the next start; with a game-data manager it also wipes now, empties
    // the cloud record and ends the application.
    static void ClearData();
    // Sends a test order of 100 hundredths to the purchase tracking.
    static void TestIapTracking();

    // Shows the debug panel unless the environment is a release or the configuration turns the
    // debugging features off.
    static void CreateDebuggingUI();
};

}  // namespace Veltra
