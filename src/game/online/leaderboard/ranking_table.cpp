#include "game/online/leaderboard/ranking_table.h"

#include <cstdint>

#include "game/ui/localization/localization.h"

namespace Tolvo {

using LocalizationSystem::Localization;

std::string RankingTypeMetaData::GetLeaderBoardTitle() const {
    return Localization::Get(leaderBoardTitle);
}

std::string RankingTypeMetaData::GetRankingTitle() const {
    return Localization::Get(rankingTitle);
}

std::string RankingTypeMetaData::GetRankingExplain() const {
    return Localization::Get(rankingExplain);
}

const RankingTypeMetaData* RankingTable::GetMeta(RankingType type) const {
    for (const auto& meta : rankingMetas) {
        if (meta.type == type) {
            return &meta;
        }
    }
    return nullptr;
}

std::string RankingTable::GetDefaultPlayerName() const {
    return defaultPlayerName.empty() ? std::string("Player") : Localization::Get(defaultPlayerName);
}

std::string RankingTable::GetDefaultAvatar(const std::string& playerId) const {
    if (defaultAvatars.empty()) {
        return defaultPlayerAvatar;
    }
    // FNV-1a over the id's bytes: unlike std::hash it is the same on every build.
    constexpr std::uint32_t kOffset = 2166136261u;
    constexpr std::uint32_t kPrime = 16777619u;
    std::uint32_t hash = kOffset;
    for (const char c : playerId) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed; the
        // unsigned product simply wraps. An empty id leaves kOffset, so with four pictures it
        // picks 2166136261 % 4 = 1, the second one.
        hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    }
    return defaultAvatars[hash % defaultAvatars.size()];
}

}  // namespace Tolvo
