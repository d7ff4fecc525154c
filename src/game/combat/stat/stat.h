#pragma once
// The hero's numbers and the fixed numbers of the design tables: a base value plus modifiers from
// named sources. The final value is (base + flats) x (1 + proportions) x products, cached until a
// change marks the stat dirty. Sources compare by identity: an object, or a fixed tag whose text is
// its identity ("GM", "Talent"). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/big_double.h"
#include "base/json_fwd.h"
#include "base/signal.h"
#include "game/combat/stat_id.h"
#include "game/core/requester_key.h"

namespace Tolvo {

enum class StatModType { Flat = 100, ProportionAdd = 200, TotalMultiplication = 300 };
BOOST_DESCRIBE_ENUM(StatModType, Flat, ProportionAdd, TotalMultiplication)

// Who contributed a modifier.
using StatSource = RequesterKey;

struct StatModifier {
    StatModifier() = default;
    StatModifier(base::BigDouble value, StatModType type, StatSource source)
        : value(value), type(type), source(std::move(source)) {}

    base::BigDouble value;
    StatModType type = StatModType::Flat;
    StatSource source;
};

class Stat {
public:
    Stat() = default;
    Stat(StatID id, base::BigDouble baseValue) : id(id), mBaseValue(baseValue) {}
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    StatID id = StatID::None;

    base::BigDouble BaseValue() const { return mBaseValue; }
    // Marks dirty and notifies only when the base changes.
    void SetBaseValue(base::BigDouble value);
    // The final value, recomputed when dirty; reading never notifies.
    base::BigDouble Value();
    const std::vector<StatModifier>& StatModifiers() const { return mModifiers; }
    bool IsDirty() const { return mIsDirty; }

    void AddModifier(base::BigDouble value, StatModType type, const StatSource& source);
    void AddModifier(const StatModifier& modifier);
    // Scans from the last modifier to the first; each removal marks dirty and notifies once.
    bool RemoveAllModifiersFromSource(const StatSource& source);
    void ClearAllModifiers();
    void SetDirty();

    base::Connection SubscribeValueChange(std::function<void(Stat&)> callback);
    void UnsubscribeValueChange(base::Connection& connection) { connection.Disconnect(); }
    void ClearValueChangeSubscriptions() { mOnValueChanged.DisconnectAll(); }

    base::BigDouble CalculateFinalValue() const;
    // Value as fixed-point text with that many decimals.
    std::string GetFullNumberString(int decimals);
    std::string Log();

    // Id, base and a copy of each modifier; no listeners; dirty.
    static std::shared_ptr<Stat> Clone(const Stat& prototype);

private:
    void MarkDirty();

    base::BigDouble mBaseValue;
    base::BigDouble mValue;
    std::vector<StatModifier> mModifiers;
    bool mIsDirty = true;
    base::Signal<Stat&> mOnValueChanged;
};

using StatPtr = std::shared_ptr<Stat>;

// A table's stat: written as {"id": .., "baseValue": ..}. Tables hold their stats by pointer so
// that a row is cheap to copy; nobody changes a table's stat at run time.
using StatList = std::vector<StatPtr>;

// The hero's stats by id, enumerated in the order the ids were first stored.
class StatCollection {
public:
    std::size_t Count() const { return mOrder.size(); }
    const std::vector<StatID>& StatTypes() const { return mOrder; }
    bool HasStat(StatID id) const;
    // The live stat or null; use it at once.
    Stat* GetStat(StatID id) const;

    // Replaces a stat of the same id in place.
    void AddStat(StatPtr stat);
    bool RemoveStat(StatID id);
    void Clear();

    base::BigDouble GetStatValue(StatID id) const;
    base::BigDouble GetStatBaseValue(StatID id) const;
    void SetStatBaseValue(StatID id, base::BigDouble value);

    void CopyFrom(const StatCollection* source);
    void CopyFrom(const StatList* statConfig);

    void AddModifier(StatID id, const StatModifier& modifier);
    void AddModifier(StatID id, base::BigDouble value, StatModType type, const StatSource& source);
    bool RemoveStatModifiersFromSource(StatID id, const StatSource& source);
    void RemoveGlobalModifiersFromSource(const StatSource& source);

    // Writes the debug description of every stat to the log as one entry.
    void Log() const;

private:
    std::vector<StatID> mOrder;
    std::vector<StatPtr> mStats;  // parallel to mOrder
};

// The name of a stat id for logs ("Luck").
std::string StatName(StatID id);

}  // namespace Tolvo

template <>
struct base::JsonAdapter<std::shared_ptr<Tolvo::Stat>> {
    static Json Write(const std::shared_ptr<Tolvo::Stat>& value);
    static JsonStatus Read(const Json& json, std::shared_ptr<Tolvo::Stat>& value);
};
