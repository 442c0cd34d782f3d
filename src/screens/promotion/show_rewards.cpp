/*
 * Shows a list of awards by taking the first card off, opening a box for it, and calling itself
 * with the rest when that box closes. The remaining rows, the final callback and the gift name
 * travel inside the close listener, so nothing is kept between cards.
 */
#include "screens/promotion/show_rewards.h"

#include "core/game.h"
#include "ui/cards/award_reveal.h"
#include "ui/view.h"

namespace palace::claims {

namespace {

std::string nameOf(const Game& game, const AwardCard& row, const std::optional<std::string>& giftName) {
    if (row.type == AwardType::Item) {
        const TreasureRow* item = game.gSetting.treasure.find(row.id);
        // An item missing from the table keeps its count alone: "x3" for three of it.
        return (item ? item->title : std::string{}) + "x" + std::to_string(row.count);
    }
    if (row.type == AwardType::DynamicGift && giftName) return *giftName;
    return std::to_string(row.count);
}

}  // namespace

void showRewards(Game& game, std::vector<AwardCard> rows, Callback onDone, std::optional<std::string> giftName) {
    // Ends the chain, and also covers a claim that brought nothing. An empty onDone is skipped.
    if (rows.empty()) return onDone ? onDone() : void();
    const AwardCard row = rows.front();
    rows.erase(rows.begin());
    const bool isGift = row.type == AwardType::DynamicGift;
    // A dynamic gift is drawn with set id 0 instead of its own id.
    const auto card = newHead(game, topLayer(game),
                              {.typeID = row.type,
                               .sizeID = CardSize::Medium,
                               .setID = isGift ? 0 : row.id,
                               .starlv = row.starLevel,
                               .name = nameOf(game, row, giftName)});
    awardBox(game, *card, {.onClose = [&game, rows = std::move(rows), onDone = std::move(onDone), giftName] {
                 showRewards(game, rows, onDone, giftName);
             }});
}

}  // namespace palace::claims
