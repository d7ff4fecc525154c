#pragma once
// Memory that closed screens free goes back to the system. The allocator keeps freed small blocks
// for reuse, so after a page lets go of its looks the resident size would stay near its highest
// and the next screen's memory would come on top of it. Main thread only.

namespace engine {

// Something large was let go (a hidden page's looks): its memory goes back at the end of a frame.
void ReturnFreedMemorySoon();

// The end of a frame of `realDt` seconds: returns the free pages of every heap when asked since
// the last return, at most twice a second, since a look that blinks asks on every frame it hides.
void ReturnFreedMemoryAtFrameEnd(double realDt);

}  // namespace engine
