#pragma once
// A shuffle bag: deals the items of a list in random order without repeats, then reshuffles.
// The first item of a new round is never the one dealt last, unless every item equals it (a
// bag of equal items deals them as they are rather than reshuffling for ever).

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/random.h"
#include "base/random_utils.h"
#include "game/core/scene_random.h"

namespace Tolvo {

template <class T>
class YateCollection {
public:
    // Draws from the scene's random source unless given one that outlives the bag.
    YateCollection(std::vector<T> origin, bool shuffleOnCtor, base::Random* random = nullptr)
        : mShuffled(std::move(origin)), mRandom(random) {
        if (shuffleOnCtor) {
            Shuffle();
        }
    }

    // The next item. The bag must not be empty; an empty one logs and gives T's default.
    T Next() {
        if (mShuffled.empty()) {
            base::LogError("[YateCollection] Next on an empty bag");
            return T{};
        }
        if (mCurrentIdx >= mShuffled.size()) {
            Shuffle();
        }
        if (mShuffled.size() > 1 && mLastCache && mShuffled[mCurrentIdx] == *mLastCache &&
            AnyDiffersFrom(*mLastCache)) {
            do {
                Shuffle();
            } while (mShuffled[mCurrentIdx] == *mLastCache);
        }
        mLastCache = mShuffled[mCurrentIdx];
        ++mCurrentIdx;
        return *mLastCache;
    }

    void Reset() {
        mCurrentIdx = 0;
        mLastCache.reset();
        Shuffle();
    }

    void Shuffle() {
        base::Shuffle(mShuffled, mRandom ? *mRandom : SceneRandom());
        mCurrentIdx = 0;
    }

private:
    bool AnyDiffersFrom(const T& item) const {
        return std::any_of(mShuffled.begin(), mShuffled.end(),
                           [&](const T& other) { return !(other == item); });
    }

    std::vector<T> mShuffled;
    std::size_t mCurrentIdx = 0;
    std::optional<T> mLastCache;
    base::Random* mRandom;
};

}  // namespace Tolvo
