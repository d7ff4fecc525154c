/*
 * Computes stats from a base value and modifiers, keeps them in collections by id, and converts
 * them to and from JSON. Changes to a live stat's base or modifiers end in MarkDirty, which
 * invalidates the cached value and tells the listeners; the number itself is worked out at the
 * next Value call. StatCollection searches its id list and uses the position found to reach the
 * stat in a second list, so both must change together. Its CopyFrom methods clone, which keeps
 * modifiers added later away from the source's stats.
 */
#include "game/combat/stat/stat.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/json_codec.h"
#include "base/log.h"
#include "base/text_format.h"

namespace Tolvo {

namespace {

// The form of a stat in a design table.
struct StatRow {
    StatID id = StatID::None;
    base::BigDouble baseValue;
};
// The member names listed here are the JSON keys, so renaming a field changes the table format.
BOOST_DESCRIBE_STRUCT(StatRow, (), (id, baseValue))

std::string_view KindMark(StatModType type) {
    switch (type) {
        case StatModType::TotalMultiplication:
            return "x";
        case StatModType::ProportionAdd:
            return "+%";
        case StatModType::Flat:
            return "+";
    }
    return "";
}

}  // namespace

std::string StatName(StatID id) {
    const auto name = base::EnumName(id);
    // An id with no enumerator is shown as its number.
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

void Stat::SetBaseValue(base::BigDouble value) {
    if (value == mBaseValue) {
        return;
    }
    mBaseValue = value;
    MarkDirty();
}

base::BigDouble Stat::Value() {
    if (mIsDirty) {
        mValue = CalculateFinalValue();
        mIsDirty = false;
    }
    return mValue;
}

void Stat::AddModifier(base::BigDouble value, StatModType type, const StatSource& source) {
    AddModifier(StatModifier(value, type, source));
}

void Stat::AddModifier(const StatModifier& modifier) {
    // Duplicates are not checked: the same modifier added twice counts twice, and removal by its
    // source takes both.
    mModifiers.push_back(modifier);
    MarkDirty();
}

bool Stat::RemoveAllModifiersFromSource(const StatSource& source) {
    bool removed = false;
    // Counting down keeps the indices still to be visited valid after an erase. The test comes
    // before the decrement, so three modifiers give 2, 1, 0 and an empty list never enters the
    // loop.
    for (std::size_t i = mModifiers.size(); i-- > 0;) {
        if (mModifiers[i].source == source) {
            mModifiers.erase(mModifiers.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
            // Listeners run between removals, so one that reads the value here still sees the
            // matches not yet removed.
            MarkDirty();
        }
    }
    return removed;
}

void Stat::ClearAllModifiers() {
    // An empty list notifies nobody; otherwise listeners hear once, however many modifiers go.
    if (mModifiers.empty()) {
        return;
    }
    mModifiers.clear();
    MarkDirty();
}

void Stat::SetDirty() {
    MarkDirty();
}

void Stat::MarkDirty() {
    // Set before the listeners run, so that one calling Value gets the new result and not the
    // cached one. A stat that is already dirty still notifies on each change.
    mIsDirty = true;
    mOnValueChanged.Emit(*this);
}

base::Connection Stat::SubscribeValueChange(std::function<void(Stat&)> callback) {
    return mOnValueChanged.Connect(std::move(callback));
}

// Proportions are fractions that add up, while products multiply one another. Base 100 with flats
// 10 and 20, proportions 0.1 and 0.2, and products 2 and 1.5 gives 130 * 1.3 * 3 = 507. The
// grouping by type means the order in which modifiers were added does not matter.
base::BigDouble Stat::CalculateFinalValue() const {
    base::BigDouble flat;
    base::BigDouble proportion;
    base::BigDouble product = 1;
    for (const auto& modifier : mModifiers) {
        switch (modifier.type) {
            case StatModType::Flat:
                flat += modifier.value;
                break;
            case StatModType::ProportionAdd:
                proportion += modifier.value;
                break;
            case StatModType::TotalMultiplication:
                product *= modifier.value;
                break;
        }
    }
    base::BigDouble value = mBaseValue + flat;
    if (!(proportion == 0)) {
        value *= base::BigDouble(1) + proportion;
    }
    return value * product;
}

std::string Stat::GetFullNumberString(int decimals) {
    return base::FormatFixed(Value(), decimals);
}

std::string Stat::Log() {
    std::string text =
        fmt::format("--- ID: {}\nBase Value: {}\n", StatName(id), mBaseValue.ToString());
    // Value recomputes when needed, so logging a dirty stat also clears its dirty flag.
    text +=
        fmt::format("Final Value: {}\nModifier Count: {}", Value().ToString(), mModifiers.size());
    if (!mModifiers.empty()) {
        text += "\n--- Modifiers ---";
        for (std::size_t i = 0; i < mModifiers.size(); ++i) {
            const auto& modifier = mModifiers[i];
            const std::string source =
                modifier.source.IsNull() ? std::string()
                                         : fmt::format(" (Source: {})", modifier.source.ToString());
            text += fmt::format("\n  [{}] {}{}{}", i, KindMark(modifier.type),
                                modifier.value.ToString(), source);
        }
    }
    return text;
}

std::shared_ptr<Stat> Stat::Clone(const Stat& prototype) {
    auto clone = std::make_shared<Stat>(prototype.id, prototype.mBaseValue);
    // Assigned directly, without MarkDirty: the new stat has no listeners yet and starts dirty, so
    // its first Value call counts these modifiers.
    clone->mModifiers = prototype.mModifiers;
    return clone;
}

bool StatCollection::HasStat(StatID id) const {
    return std::find(mOrder.begin(), mOrder.end(), id) != mOrder.end();
}

Stat* StatCollection::GetStat(StatID id) const {
    const auto it = std::find(mOrder.begin(), mOrder.end(), id);
    return it == mOrder.end() ? nullptr
                              : mStats[static_cast<std::size_t>(it - mOrder.begin())].get();
}

// Stores the pointer itself, not a clone, so a caller that keeps its copy shares the stat. Null is
// ignored, which lets the other methods dereference each stored pointer unchecked.
void StatCollection::AddStat(StatPtr stat) {
    if (!stat) {
        return;
    }
    const auto it = std::find(mOrder.begin(), mOrder.end(), stat->id);
    if (it != mOrder.end()) {
        // Listeners connected to the replaced stat are not carried over to the new one.
        mStats[static_cast<std::size_t>(it - mOrder.begin())] = std::move(stat);
        return;
    }
    // The id must be read before the pointer is moved away. The list keeps its own copy, so
    // changing the stat's id later would not change where it is found.
    mOrder.push_back(stat->id);
    mStats.push_back(std::move(stat));
}

bool StatCollection::RemoveStat(StatID id) {
    const auto it = std::find(mOrder.begin(), mOrder.end(), id);
    if (it == mOrder.end()) {
        return false;
    }
    // Taken before the first erase, which invalidates the iterator.
    const auto index = it - mOrder.begin();
    mOrder.erase(it);
    mStats.erase(mStats.begin() + index);
    return true;
}

void StatCollection::Clear() {
    mOrder.clear();
    mStats.clear();
}

base::BigDouble StatCollection::GetStatValue(StatID id) const {
    auto* stat = GetStat(id);
    // A missing stat gives a default BigDouble with no warning; HasStat tells the two cases apart.
    return stat ? stat->Value() : base::BigDouble();
}

base::BigDouble StatCollection::GetStatBaseValue(StatID id) const {
    auto* stat = GetStat(id);
    return stat ? stat->BaseValue() : base::BigDouble();
}

void StatCollection::SetStatBaseValue(StatID id, base::BigDouble value) {
    auto* stat = GetStat(id);
    if (!stat) {
        base::LogWarning("Stat {} not found, cannot set base value", StatName(id));
        return;
    }
    stat->SetBaseValue(value);
}

void StatCollection::CopyFrom(const StatCollection* source) {
    if (!source) {
        base::LogWarning("Source AttributeGroup is null");
        return;
    }
    // Cloned first, so copying a collection onto itself keeps its stats.
    std::vector<StatPtr> clones;
    for (const auto& stat : source->mStats) {
        clones.push_back(Stat::Clone(*stat));
    }
    Clear();
    for (auto& clone : clones) {
        AddStat(std::move(clone));
    }
}

void StatCollection::CopyFrom(const StatList* statConfig) {
    if (!statConfig) {
        base::LogWarning("Source stat list is null");
        return;
    }
    Clear();
    for (const auto& stat : *statConfig) {
        if (!stat) {
            base::LogWarning("Found null stat in config list, skipping");
            continue;
        }
        // Cloned because the table's stats are shared. When an id appears twice, the later entry
        // wins but keeps the first one's position.
        AddStat(Stat::Clone(*stat));
    }
}

void StatCollection::AddModifier(StatID id, const StatModifier& modifier) {
    auto* stat = GetStat(id);
    if (!stat) {
        // The modifier is dropped, not kept for a stat added later.
        base::LogWarning("Stat {} not found, cannot add modifier", StatName(id));
        return;
    }
    stat->AddModifier(modifier);
}

void StatCollection::AddModifier(StatID id, base::BigDouble value, StatModType type,
                                 const StatSource& source) {
    AddModifier(id, StatModifier(value, type, source));
}

bool StatCollection::RemoveStatModifiersFromSource(StatID id, const StatSource& source) {
    auto* stat = GetStat(id);
    return stat && stat->RemoveAllModifiersFromSource(source);
}

void StatCollection::RemoveGlobalModifiersFromSource(const StatSource& source) {
    for (const auto& stat : mStats) {
        stat->RemoveAllModifiersFromSource(source);
    }
}

void StatCollection::Log() const {
    std::string text = fmt::format("=== AttributeGroup Debug Info ({} stats) ===", mStats.size());
    for (const auto& stat : mStats) {
        text += "\n" + stat->Log();
    }
    text += "\n=== End AttributeGroup Debug ===";
    base::LogInfo("{}", text);
}

}  // namespace Tolvo

base::Json base::JsonAdapter<std::shared_ptr<Tolvo::Stat>>::Write(
    const std::shared_ptr<Tolvo::Stat>& value) {
    if (!value) {
        return nullptr;
    }
    // Only the id and the base value are written; modifiers are not saved.
    return base::ToJson(Tolvo::StatRow{value->id, value->BaseValue()});
}

base::JsonStatus base::JsonAdapter<std::shared_ptr<Tolvo::Stat>>::Read(
    const Json& json, std::shared_ptr<Tolvo::Stat>& value) {
    if (json.is_null()) {
        value = nullptr;
        return {};
    }
    // Read into a separate row first, so a failure, such as an unknown key, leaves the caller's
    // value as it was.
    Tolvo::StatRow row;
    if (auto status = base::FromJson(json, row, base::JsonReadOptions{.rejectUnknownKeys = true});
        !status) {
        return status;
    }
    value = std::make_shared<Tolvo::Stat>(row.id, row.baseValue);
    return {};
}
