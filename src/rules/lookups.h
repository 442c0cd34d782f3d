#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

namespace palace {

/// A palace's rank among the occupied ones, from 1; their number when it is empty or unknown.
int getSeatIndex(const PlayerState& state, int palaceId);

/// The palaces with a seated beauty.
int concubineCount(const PlayerState& state);

using OwnedGem = std::pair<GemKey, Gem>;

/// Worn gems first, then the higher level; among worn gems of one level, more extra attributes first.
std::vector<OwnedGem> sortGem(std::vector<OwnedGem> gems);

/// The lineup's ministers in slot order.
std::vector<MinisterKey> workMinisterCount(const PlayerState& state);

/// The lineup's minister with the most stars, then the highest level; the earlier slot on a tie.
std::optional<MinisterKey> getPalyerMaxLvMinisterId(const PlayerState& state);

enum class BlessingKind { None, Small, Big };

/// The greater of the blessings in force.
BlessingKind checkBlessingBuffFunc(const PlayerState& state, Seconds now);

/// What civilisation adds to an allowance such as "affairs" or "prince". It adds to none.
constexpr int getCivilizationEffectValue(std::string_view /*kind*/, int /*level*/) {
    return 0;
}

int getBeautyCardsMax(const Tables& tables);
int getMinesterCardsMax(const Tables& tables);
int getChildrenCardsMax(const Tables& tables, const PlayerState& state);

/// The owned cards of four stars or more, star-ups not counted.
int getMinisterHighStartCount(const PlayerState& state);
int getBeautyHighStartCount(const PlayerState& state);

/// The number of strongholds in each chapter of a campaign, or in each fight of a map.
using StrongholdsByChapter = std::vector<int>;

/// The strongholds cleared in a campaign.
int getGuangkaCount(const StrongholdsByChapter& chapters, CampaignProgress progress);

/// The same over a series of maps, of which `fightmap`, from 1, is being played.
int getGuangkaCount(const std::vector<StrongholdsByChapter>& maps, int fightmap, CampaignProgress progress);

/// A child's ability at a level.
Amount getPrinceAtt(const Tables& tables, const Child& child, int lv);

struct MarchingChild {
    int starLv = 1;
    int lv = 1;
};

/// The nominal ability of a party of children.
Amount getTuChunAttribution(const Tables& tables, const std::vector<MarchingChild>& party);

}  // namespace palace
