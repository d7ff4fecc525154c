#pragma once
// The store's in-app review flow: ask for it, launch it, report nothing. Start-up calls Init; the
// game's review prompt runs RequestReview as a nested routine. Main thread only.

#include "base/routine.h"

namespace Veltra {

class GoogleManager {
public:
    // Creates the review service (the store services of the runtime).
    static void Init();
    // Asks for and launches the review flow and ends, whether it was shown or not. Without a
    // review service it ends at once.
    static base::Routine RequestReview();
    // Whether a review handle is held between its request and the end of its launch.
    static bool HasReviewInfo();
};

}  // namespace Veltra
