#include "game/online/leaderboard/ranking_table.h"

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

}  // namespace Tolvo
