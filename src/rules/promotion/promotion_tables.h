#pragma once

#include <string>
#include <vector>

#include "base/json_reader.h"
#include "rules/awards/award_card.h"
#include "rules/state/events.h"
#include "rules/tables/tables.h"

namespace palace {

/// What the server's promotions offer. The client learns all of it from the replies; only the realm reads these.
struct RebateTier {
    Amount gold = 0;  ///< bought during the event
    std::vector<AwardCard> awards;
};

struct LimitedOfferRow {
    AwardCard goods;  ///< an item or a dynamic gift, and how many one purchase gives
    Amount price = 0;
    LimitedOffer::Currency currency = LimitedOffer::Currency::Gold;
};

struct VipPackRow {
    std::string name;
    std::string description;
    Amount price = 0;  ///< in gold
    int vip = 0;       ///< the VIP level needed; 0 for none
    std::vector<AwardCard> awards;
};

struct PromotionTables {
    Table<RebateTier> rebateTier;  ///< by rising gold
    Table<LimitedOfferRow> limitedOffer;
    Table<VipPackRow> vipPack;
};

PromotionTables readPromotionTables(const JsonReader& file, const Tables& tables);

}  // namespace palace
