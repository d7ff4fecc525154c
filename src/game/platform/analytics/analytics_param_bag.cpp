/*
 * Implements the pooled bag as parallel arrays, one per value type, with a type tag per slot that
 * says which array is current. Setters go through Claim, which writes the tag, and typed getters
 * go through Holds, which compares it, so a stale number in another array is never returned. Rent
 * takes a bag from the shared pool or makes one, and dropping the handle runs ReturnToPool, which
 * clears the bag before it becomes visible to other threads. Only the pool is locked; the contents
 * of a bag rely on its having a single owner.
 */
#include "game/platform/analytics/analytics_param_bag.h"

#include <mutex>
#include <vector>

namespace Tolvo::Analytics {

// Idle bags, last returned on top. The lock is held for one push or pop only: bags are made and
// cleared outside it. The pool has no limit and never frees a bag.
struct BagPool {
    std::mutex lock;
    std::vector<std::unique_ptr<AnalyticsParamBag>> idle;

    // Created on first use; C++ runs this initialisation once even when several threads arrive
    // together.
    static BagPool& Get() {
        static BagPool pool;
        return pool;
    }
    // Uses new directly because the bag's constructor is private: BagPool is a friend, but
    // std::make_unique is not.
    static std::unique_ptr<AnalyticsParamBag> Make() {
        return std::unique_ptr<AnalyticsParamBag>(new AnalyticsParamBag());
    }
};

void ReturnToPool::operator()(AnalyticsParamBag* bag) const {
    if (!bag) {
        return;
    }
    std::unique_ptr<AnalyticsParamBag> owned(bag);
    // Cleared before the lock is taken, while this thread is still the sole owner. Once the bag is
    // pushed, another thread may rent it at once, and Rent does not clear it again.
    owned->Clear();
    auto& pool = BagPool::Get();
    const std::lock_guard guard(pool.lock);
    pool.idle.push_back(std::move(owned));
}

RentedBag AnalyticsParamBag::Rent() {
    std::unique_ptr<AnalyticsParamBag> bag;
    {
        auto& pool = BagPool::Get();
        const std::lock_guard guard(pool.lock);
        if (!pool.idle.empty()) {
            bag = std::move(pool.idle.back());
            pool.idle.pop_back();
        }
    }
    // The inner block has ended, so the lock is already released when a new bag is made. The new
    // bag is not counted by PoolSize until it is returned.
    if (!bag) {
        bag = BagPool::Make();
    }
    // Ownership moves from a plain unique_ptr, which would delete the bag, to a handle whose
    // deleter pools it. Without release both would own the same bag.
    return RentedBag(bag.release());
}

void AnalyticsParamBag::Return(RentedBag bag) {
    // The reset runs ReturnToPool; a unique_ptr does not call its deleter when it is empty.
    bag.reset();
}

std::size_t AnalyticsParamBag::PoolSize() {
    auto& pool = BagPool::Get();
    const std::lock_guard guard(pool.lock);
    return pool.idle.size();
}

// Changing the tag is what retires the old value. After SetInt(Level_ID, 7) and SetFloat(Level_ID,
// 2.5), the 7 is still in mIntValues[1], but the tag says Float, so TryGetInt answers false with
// 0.
int AnalyticsParamBag::Claim(AnalyticsParamKey key, ParamType type) {
    const int slot = ParamSlot(key);
    if (slot >= 0) {
        mValueTypes[slot] = type;
    }
    return slot;
}

// Writes slot even when the answer is false, and it may then be -1, so a caller may index an array
// only after a true result.
bool AnalyticsParamBag::Holds(AnalyticsParamKey key, ParamType type, int& slot) const {
    slot = ParamSlot(key);
    return slot >= 0 && mValueTypes[slot] == type;
}

AnalyticsParamBag& AnalyticsParamBag::SetInt(AnalyticsParamKey key, std::int32_t value) {
    if (const int slot = Claim(key, ParamType::Int); slot >= 0) {
        mIntValues[slot] = value;
    }
    return *this;
}

AnalyticsParamBag& AnalyticsParamBag::SetFloat(AnalyticsParamKey key, float value) {
    if (const int slot = Claim(key, ParamType::Float); slot >= 0) {
        mFloatValues[slot] = value;
    }
    return *this;
}

AnalyticsParamBag& AnalyticsParamBag::SetDouble(AnalyticsParamKey key, double value) {
    if (const int slot = Claim(key, ParamType::Double); slot >= 0) {
        mDoubleValues[slot] = value;
    }
    return *this;
}

AnalyticsParamBag& AnalyticsParamBag::SetLong(AnalyticsParamKey key, std::int64_t value) {
    if (const int slot = Claim(key, ParamType::Long); slot >= 0) {
        mLongValues[slot] = value;
    }
    return *this;
}

// An absent text still claims the slot: HasValue is then true and TryGetString answers true with
// nullopt. That differs from a key never set, for which a tracker would turn to the provider.
AnalyticsParamBag& AnalyticsParamBag::SetString(AnalyticsParamKey key,
                                                std::optional<std::string_view> value) {
    if (const int slot = Claim(key, ParamType::String); slot >= 0) {
        if (value) {
            mStringValues[slot].emplace(*value);
        } else {
            mStringValues[slot].reset();
        }
    }
    return *this;
}

AnalyticsParamBag& AnalyticsParamBag::SetBool(AnalyticsParamKey key, bool value) {
    if (const int slot = Claim(key, ParamType::Bool); slot >= 0) {
        mBoolValues[slot] = value;
    }
    return *this;
}

bool AnalyticsParamBag::TryGetInt(AnalyticsParamKey key, std::int32_t& value) const {
    int slot = 0;
    const bool held = Holds(key, ParamType::Int, slot);
    value = held ? mIntValues[slot] : 0;
    return held;
}

bool AnalyticsParamBag::TryGetFloat(AnalyticsParamKey key, float& value) const {
    int slot = 0;
    const bool held = Holds(key, ParamType::Float, slot);
    value = held ? mFloatValues[slot] : 0.0f;
    return held;
}

bool AnalyticsParamBag::TryGetDouble(AnalyticsParamKey key, double& value) const {
    int slot = 0;
    const bool held = Holds(key, ParamType::Double, slot);
    value = held ? mDoubleValues[slot] : 0.0;
    return held;
}

bool AnalyticsParamBag::TryGetLong(AnalyticsParamKey key, std::int64_t& value) const {
    int slot = 0;
    const bool held = Holds(key, ParamType::Long, slot);
    value = held ? mLongValues[slot] : 0;
    return held;
}

bool AnalyticsParamBag::TryGetString(AnalyticsParamKey key,
                                     std::optional<std::string>& value) const {
    int slot = 0;
    const bool held = Holds(key, ParamType::String, slot);
    value = held ? mStringValues[slot] : std::nullopt;
    return held;
}

bool AnalyticsParamBag::TryGetBool(AnalyticsParamKey key, bool& value) const {
    int slot = 0;
    const bool held = Holds(key, ParamType::Bool, slot);
    // The && keeps the array from being indexed when the key is out of range and slot is -1.
    value = held && mBoolValues[slot];
    return held;
}

ParamType AnalyticsParamBag::GetParamType(AnalyticsParamKey key) const {
    const int slot = ParamSlot(key);
    return slot >= 0 ? mValueTypes[slot] : ParamType::None;
}

// Numbers and flags stay in their arrays, since a None tag already hides them. Texts are reset to
// drop their contents, including one left behind when SetInt followed SetString on the same key:
// that slot's tag is not None, so it is visited here.
void AnalyticsParamBag::Clear() {
    for (int slot = 0; slot < MAX_PARAMS; ++slot) {
        if (mValueTypes[slot] != ParamType::None) {
            mValueTypes[slot] = ParamType::None;
            mStringValues[slot].reset();
        }
    }
}

}  // namespace Tolvo::Analytics
