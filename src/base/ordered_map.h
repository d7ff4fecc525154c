#pragma once
// A keyed collection that walks its entries in the order they were first inserted. Lookup is by
// hash; erasing an entry keeps the order of the rest and every other iterator and reference valid.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <unordered_map>
#include <utility>

namespace base {

template <class K, class V, class Hash = std::hash<K>>
class OrderedMap {
    using Entries = std::list<std::pair<const K, V>>;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) {
            Insert(entry.first, entry.second);
        }
    }
    OrderedMap(const OrderedMap& other) { CopyFrom(other); }
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            Clear();
            CopyFrom(other);
        }
        return *this;
    }
    // A moved list keeps its nodes, so the index stays valid.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    ~OrderedMap() = default;

    iterator begin() { return mEntries.begin(); }
    iterator end() { return mEntries.end(); }
    const_iterator begin() const { return mEntries.begin(); }
    const_iterator end() const { return mEntries.end(); }

    std::size_t Size() const { return mEntries.size(); }
    bool Empty() const { return mEntries.empty(); }
    void Clear() {
        mIndex.clear();
        mEntries.clear();
    }

    iterator Find(const K& key) {
        const auto found = mIndex.find(std::cref(key));
        return found == mIndex.end() ? mEntries.end() : found->second;
    }
    const_iterator Find(const K& key) const {
        const auto found = mIndex.find(std::cref(key));
        return found == mIndex.end() ? mEntries.end() : const_iterator(found->second);
    }
    bool Contains(const K& key) const { return mIndex.contains(std::cref(key)); }
    // The value of a key, or null when it is absent.
    V* Get(const K& key) {
        const auto found = Find(key);
        return found == end() ? nullptr : &found->second;
    }
    const V* Get(const K& key) const {
        const auto found = Find(key);
        return found == end() ? nullptr : &found->second;
    }

    // Appends the entry when the key is new; an existing entry keeps its value and place.
    std::pair<iterator, bool> Insert(const K& key, V value) {
        if (const auto found = Find(key); found != end()) {
            return {found, false};
        }
        return {Append(key, std::move(value)), true};
    }
    // Replaces the value of an existing key in its place, or appends a new entry.
    iterator InsertOrAssign(const K& key, V value) {
        if (const auto found = Find(key); found != end()) {
            found->second = std::move(value);
            return found;
        }
        return Append(key, std::move(value));
    }
    // The value of a key, appended as a default value when absent.
    V& operator[](const K& key) {
        if (const auto found = Find(key); found != end()) {
            return found->second;
        }
        return Append(key, V{})->second;
    }

    bool Erase(const K& key) {
        const auto found = mIndex.find(std::cref(key));
        if (found == mIndex.end()) {
            return false;
        }
        const iterator entry = found->second;
        mIndex.erase(found);
        mEntries.erase(entry);
        return true;
    }
    // Erases the entry and returns the one after it.
    iterator Erase(const_iterator entry) {
        mIndex.erase(std::cref(entry->first));
        return mEntries.erase(entry);
    }

    // Equal when the same entries come in the same order.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) {
        return a.mEntries == b.mEntries;
    }

private:
    // The index refers to the keys inside the list nodes, which never move.
    using KeyRef = std::reference_wrapper<const K>;
    struct RefHash {
        std::size_t operator()(KeyRef key) const { return Hash{}(key.get()); }
    };
    struct RefEqual {
        bool operator()(KeyRef a, KeyRef b) const { return a.get() == b.get(); }
    };

    iterator Append(const K& key, V value) {
        mEntries.emplace_back(key, std::move(value));
        const iterator entry = std::prev(mEntries.end());
        mIndex.emplace(std::cref(entry->first), entry);
        return entry;
    }
    void CopyFrom(const OrderedMap& other) {
        for (const auto& [key, value] : other.mEntries) {
            Append(key, value);
        }
    }

    Entries mEntries;
    std::unordered_map<KeyRef, iterator, RefHash, RefEqual> mIndex;
};

}  // namespace base
