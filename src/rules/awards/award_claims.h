#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "rules/achievement.h"
#include "rules/awards/award_card.h"
#include "rules/duplicates.h"
#include "rules/state/player_state.h"
#include "rules/tables/tables.h"

// Claiming a list of awards whose new things the server names. The request carries each type's awards as text, and
// the reply names the beauties, ministers and equipment that it created, by their place in their type's list.
namespace palace::claims {

/// The awards of a claim, by type from item (1) to dynamic gift (7). A place is 1-based within its type's list.
struct RewardsList {
    std::array<std::vector<AwardCard>, 7> byType{};

    [[nodiscard]] const std::vector<AwardCard>& of(AwardType type) const;
    std::vector<AwardCard>& of(AwardType type);
};

/// What an owned beauty or minister becomes, by the text of its award's place.
using BeautyOptions = std::map<std::string, BeautyDuplicate>;
using MinisterOptions = std::map<std::string, MinisterDuplicate>;

// Entries are joined by "|" and their fields by ";". No awards give the empty text.
std::string getProp(const std::vector<AwardCard>& items);
std::string getDynamicGift(const std::vector<AwardCard>& gifts);
Amount getSilver(const std::vector<AwardCard>& silver);
Amount getGold(const std::vector<AwardCard>& gold);
std::string getEquipment(const Tables& tables, const std::vector<AwardCard>& equipment);

template <class Options>
struct Encoded {
    std::string text;
    Options options;
};
/// A new beauty goes as "1", an owned one as "2" with what she becomes, which the options keep for the reply.
Encoded<BeautyOptions> getBeautys(const Tables& tables, const PlayerState& state,
                                  const std::vector<AwardCard>& beauties);
Encoded<MinisterOptions> getMinister(const Tables& tables, const PlayerState& state,
                                     const std::vector<AwardCard>& ministers);

/// A thing that the reply created: the place of its award within its type, and its new id.
struct NewObject {
    int place = 0;
    std::int64_t id = 0;
};

/// The reply to a claim, as read.
struct ClaimReply {
    std::vector<NewObject> BeautyID;
    std::vector<NewObject> MinisterID;
    std::vector<NewObject> EquipmentID;
};

struct SaveRewards {
    ClaimReply data;
    RewardsList rewardsList;
    BeautyOptions beautyOptions;
    MinisterOptions ministerOptions;
    bool saveFlag = false;  ///< also keep the dynamic gifts
};

/// Merges a confirmed claim into the player state: beauties, ministers, equipment, items, silver, gold and, with
/// `saveFlag`, dynamic gifts. Returns the achievement stages that it reached.
Reached saveRewards(const Tables& tables, PlayerState& state, const SaveRewards& claim);

}  // namespace palace::claims
