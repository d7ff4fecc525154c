#include "engine/resources/freed_memory.h"

#include <malloc.h>

namespace engine {

namespace {

// A return walks every heap and takes a fraction of a millisecond.
constexpr double kSecondsBetweenReturns = 0.5;

struct Pending {
    bool asked = false;
    double sinceReturn = kSecondsBetweenReturns;
};

Pending& ThePending() {
    static Pending pending;
    return pending;
}

}  // namespace

void ReturnFreedMemorySoon() {
    ThePending().asked = true;
}

void ReturnFreedMemoryAtFrameEnd(double realDt) {
    auto& pending = ThePending();
    pending.sinceReturn += realDt;
    if (!pending.asked || pending.sinceReturn < kSecondsBetweenReturns) {
        return;
    }
    malloc_trim(0);
    pending.asked = false;
    pending.sinceReturn = 0;
}

}  // namespace engine
