#pragma once
// The treasures a raw stone can hold, the stone kinds, and the odds, costs and capacity of the
// appraisal; display names of categories, colours of qualities and grade names.

#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/math.h"
#include "game/economy/resource_entry.h"

namespace Tolvo {

enum class TreasureState { Locked = 0, Discovered = 1, Claimed = 2 };
BOOST_DESCRIBE_ENUM(TreasureState, Locked, Discovered, Claimed)
enum class TreasureValueType { Flat = 0, ByLevel = 1, ByTime = 2 };
BOOST_DESCRIBE_ENUM(TreasureValueType, Flat, ByLevel, ByTime)
// Bits; a tag may combine them.
enum class TreasureTag { Common = 1, LevelStandard = 2, HighValue = 4 };
BOOST_DESCRIBE_ENUM(TreasureTag, Common, LevelStandard, HighValue)
enum class TreasureQuality { N = 0, R = 1, SR = 2, SSR = 3, SSSR = 4 };
BOOST_DESCRIBE_ENUM(TreasureQuality, N, R, SR, SSR, SSSR)
enum class TreasureCategory {
    Default = 0,
    Ordinary = 1,
    Jade = 2,
    BronzeWare = 3,
    Trinket = 4,
    Writings = 5,
    Food = 6,
    Plants = 7
};
BOOST_DESCRIBE_ENUM(TreasureCategory, Default, Ordinary, Jade, BronzeWare, Trinket, Writings, Food,
                    Plants)
enum class TreasureGameStartRsp { OK = 0, NotAffordable = 1, NotEnoughRaw = 2, UnknownError = 3 };

inline bool SharesTagBit(TreasureTag a, TreasureTag b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

struct TreasureConfig {
    int id = 0;
    std::string name;  // localisation keys
    std::string description;
    std::string icon;
    int unlockLevel = 0;  // the first battle level whose draws can hold it
    double baseValue = 0;
    CurrencyID rewardType = CurrencyID::Coin;  // paid on sale
    TreasureValueType valueType = TreasureValueType::Flat;
    TreasureTag tag = TreasureTag::Common;
    TreasureQuality quality = TreasureQuality::N;
    TreasureCategory category = TreasureCategory::Default;

    std::string GetName() const;
    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(TreasureConfig, (),
                      (id, name, description, icon, unlockLevel, baseValue, rewardType, valueType,
                       tag, quality, category))

struct TreasureRawConfig {
    int id = 0;
    std::string name;
    std::string desc;
    std::string icon;
    std::string GetName() const;
    std::string GetDesc() const;
};
BOOST_DESCRIBE_STRUCT(TreasureRawConfig, (), (id, name, desc, icon))

struct TreasureMatNameMap {
    TreasureCategory mat = TreasureCategory::Default;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(TreasureMatNameMap, (), (mat, name))

struct TreasureQualityColor {
    TreasureQuality quality = TreasureQuality::N;
    base::Color col;
};
BOOST_DESCRIBE_STRUCT(TreasureQualityColor, (), (quality, col))

struct TreasureGradeName {
    float threshold = 0;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(TreasureGradeName, (), (threshold, name))

struct TreasureTable {
    float standardProb = 0;   // width of the draw's same-level band
    float highValueProb = 0;  // width of its high-value band
    float costFactor = 0;     // appraisal cost in minion rewards
    float minRevealGrade = 0;
    float newFoundBonus = 0;  // extra value of a first appraisal: 0.5 is +50 %
    std::vector<TreasureConfig> tsItems;
    float rawBasicDropRate = 0;  // stone chance per kill from level 4
    float rawEarlyDropRate = 0;  // below level 4
    int rawBasicCapacity = 0;
    std::vector<TreasureRawConfig> raws;  // only the first is ever dropped
    double expectedShopRefreshPerHour = 20;
    double expectedShopVipTokenPerHour = 2000;
    double minVipCountPerLoot = 2;
    double maxVipCountPerLoot = 80;
    std::vector<TreasureMatNameMap> matNames;
    std::vector<TreasureQualityColor> qcMaps;
    std::vector<TreasureGradeName> gradeNames;  // highest threshold first

    void Init() { BuildLookup(); }
    void BuildLookup() const;
    const TreasureConfig* GetTreasure(int id) const;
    const TreasureConfig* GetLevelStandard(int level) const;
    const TreasureRawConfig* GetTreasureRaw(int id) const;
    std::string GetMatName(TreasureCategory mat) const;
    base::Color GetQualityColor(TreasureQuality quality) const;
    std::string GetGradeName(float grade) const;

private:
    // Indices into tsItems, so a moved table keeps them.
    struct Lookups {
        std::map<int, std::size_t> ids;
        std::vector<std::size_t> highValues;
        std::map<int, std::size_t> levelStandards;
    };
    mutable std::optional<Lookups> mLookups;
};
BOOST_DESCRIBE_STRUCT(TreasureTable, (),
                      (standardProb, highValueProb, costFactor, minRevealGrade, newFoundBonus,
                       tsItems, rawBasicDropRate, rawEarlyDropRate, rawBasicCapacity, raws,
                       expectedShopRefreshPerHour, expectedShopVipTokenPerHour, minVipCountPerLoot,
                       maxVipCountPerLoot, matNames, qcMaps, gradeNames))

}  // namespace Tolvo
