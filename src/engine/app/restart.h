#pragma once
// Starting the program again from inside it. A restart is asked for during a frame; the frame
// loop then stops after that frame without the quit notice, so no component gets one more chance
// to write its state (a save just wiped stays wiped), and the program replaces itself with a
// fresh run of the same command line.

namespace engine {

class PreferenceStore;

// Asks the running frame loop to end after the current frame and the program to start again.
void RequestRestart();
bool RestartRequested();
// Withdraws a request; for tests, which have no frame loop to honour it.
void CancelRestart();

// Writes the store's pending changes, then replaces this process with a new run of the same
// executable and arguments. Every descriptor but the standard three is closed on the way, so the
// data folder's lock, the window's connection and the sound device go with the old image. Returns
// only when the new run could not be started (the error is logged); the caller then ends.
int RestartProgram(PreferenceStore* preferences);

}  // namespace engine
