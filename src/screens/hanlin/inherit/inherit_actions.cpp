/*
 * Sends a request that passes a level and experience on to an heir, and changes the player's data
 * only in the reply's steps. The request carries the heir's new figures, the ministers used up and
 * the items fed. The same `inheritance`, copied into the callback, is then applied locally, and
 * `then` learns whether the heir's level rose.
 */
#include "screens/hanlin/inherit/inherit_actions.h"

#include "base/json.h"
#include "core/achievements.h"
#include "core/game.h"

namespace palace::hanlin {

void sendInheritance(Game& game, const Inheritance& inheritance, Then<bool> then) {
    // The level is passed in because the heir's own `lv` is still the old one here. `at` throws
    // for an heir the player doesn't have.
    const auto [attack, defence, troops] =
        basicFiguresAt(game.gSetting, game.rt.data.userMinister.at(inheritance.heir), inheritance.inheritLv);
    std::vector<std::int64_t> consumed;
    // Joined below with semicolons: keys 3, 8 and 12 are sent as "3;8;12".
    for (const MinisterKey key : inheritance.consumeIds) consumed.push_back(key.value);

    game.dataNetMod.networkRequest({
        .data = command(game, "3007",
                        {{"MinisterID", inheritance.heir},
                         {"Level", inheritance.inheritLv},
                         {"Exp", inheritance.inheritExp},
                         {"Attack", attack},
                         {"Defend", defence},
                         {"Armies", troops},
                         {"Strategy", Json::list()},
                         {"Consume", fmt::to_string(fmt::join(consumed, ";"))},
                         {"ExpPills", inheritance.fed(item::ministerPill)},
                         {"ExExpPills", inheritance.fed(item::ministerExperience)},
                         {"nMiddlePills", inheritance.fed(item::greatMinisterExperience)}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game, inheritance]() -> std::optional<bool> {
                PlayerState& player = game.rt.data;
                Minister* const heir = findIn(player.userMinister, inheritance.heir);
                // If the heir is gone by now, nothing is changed and `then` isn't called.
                if (!heir) return std::nullopt;
                // The exchange sets the new level and returns the old one: from 10 to 15 gives
                // true, from 15 to 15 false.
                const bool hasRisen = std::exchange(heir->lv, inheritance.inheritLv) < inheritance.inheritLv;
                heir->experience = inheritance.inheritExp;
                for (const auto& [itemId, count] : inheritance.itemsFed) player.treasure.take(itemId, count);
                setCounter(game, Counter::MinisterLevel, inheritance.inheritLv);
                // This comes after the last use of `heir`, which points into the same collection
                // of ministers.
                for (const MinisterKey spare : inheritance.consumeIds) removeMinister(player, spare);
                return hasRisen;
            },
            [then](std::optional<bool> hasRisen) {
                if (hasRisen) then(*hasRisen);
            }),
    });
}

}  // namespace palace::hanlin
