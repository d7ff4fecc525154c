#pragma once
// The SDK test bench's screens for the picture program, over the phone build's stand-ins: the
// menu, one panel of each kind, the bench's tool, leaderboard and widgets pages, a modal, and the
// legacy screen with a downloaded picture.

namespace shots {

void RegisterHarnessScreens();

}  // namespace shots
