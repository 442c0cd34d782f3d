/*
 * Turns the server's arena replies into rankings, opponents, offers and reports. Rows are arrays
 * without field names, so a `RowReader` walks them from left to right and the order of the reads
 * is the format. Braced initialisers evaluate in written order, which lets the reads sit inside
 * them. Several values may be absent and fall back to defaults. An `Opponent` holds what the
 * battle needs, and `lineupOf` recasts it for the lineup view.
 */
#include "screens/warriorScene/arena_store.h"

#include <algorithm>

#include "base/row_reader.h"
#include "rules/science.h"
#include "rules/state/wire_rows.h"

namespace palace::arena {
namespace {

constexpr std::size_t headsShown = 3;

std::vector<MinisterHead> readHeads(const Tables& tables, RowReader& base) {
    const std::vector<int> lineup = base.next().integers();
    RowReader starAdds{listOrEmpty(base.nextIfAny())};
    std::vector<MinisterHead> heads;
    for (const int ministerId : lineup) {
        // Read for each minister, even one that yields no head, to keep the two lists in step.
        // With lineup 5, 9, 7 and additions 1, 0, 2, an unknown 9 is passed over and 7 still gets
        // its 2.
        const int starAdd = starAdds.integerOr(0);
        const MinisterRow* row = tables.minister.find(ministerId);
        if (row && heads.size() < headsShown) heads.push_back({row->imgId, row->starLevel + starAdd});
    }
    return heads;
}

std::vector<ArenaEntry> readEntries(const Tables& tables, const JsonReader& list) {
    std::vector<ArenaEntry> entries = list.map([&](const JsonReader& entry) {
        // The fields lie in an array that is itself the first element of the entry.
        RowReader base{RowReader{entry}.next()};
        return ArenaEntry{.opponentId = base.amount(),
                          .name = base.text(),
                          .lv = base.integer(),
                          .rank = base.integer(),
                          .isPlayer = base.integer(),
                          .t_img = readHeads(tables, base)};
    });
    // `Ranking::ownIndex` searches by halves and needs this order. Equal ranks keep the order of
    // the reply.
    std::ranges::stable_sort(entries, {}, &ArenaEntry::rank);
    return entries;
}

battle::Consort readConsort(const Tables& tables, const JsonReader& json) {
    RowReader row{json};
    battle::Consort consort{.beautyid = readConfigId(tables.beauty, row.next()), .lv = row.integer()};
    // A palace level without a row leaves `addAtt` at its default.
    if (const PalaceLevelRow* palace = tables.palaceAtt.find(row.integer())) consort.addAtt = palace->charm;
    consort.breakThroughLv = row.integer();
    consort.titleId = std::max(1, row.integerOr(0));
    consort.titleSkill = row.integerOr(0);
    // The reply carries only the stars added: 3 in the table and 2 here make 5. `lineupOf`
    // subtracts the table's stars again to get back the 2.
    consort.starLevel = tables.beauty.at(consort.beautyid).starLevel + row.integerOr(0);
    return consort;
}

template <class Slots>
Slots readSlots(const JsonReader& list) {
    RowReader row{list};
    Slots slots;
    // The type sets how many slots are filled, so a short list leaves the rest to what `readSlot`
    // makes of an absent value, and the surplus of a long one goes unread.
    for (LineupSlot& slot : slots) slot = readSlot<MinisterKey>(row.nextIfAny());
    return slots;
}

MainAttributes readTitleAdds(const JsonReader& percents) {
    RowReader row{percents};
    MainAttributes fractions{};
    for (double& fraction : fractions) {
        // A percentage of 15 becomes 0.15; one that is absent leaves its fraction as it was
        // initialised.
        if (const auto percent = row.nextIfAny()) fraction = percent->number() / 100;
    }
    return fractions;
}

}  // namespace

std::size_t Ranking::ownIndex() const {
    // Finds the first opponent who does not stand above the player. With opponents at 3, 8 and 15,
    // rank 10 gives 2, rank 8 gives 1, and rank 20 gives 3, the size of the list.
    return static_cast<std::size_t>(std::ranges::lower_bound(opponents, rank, {}, &ArenaEntry::rank) -
                                    opponents.begin());
}

Ranking readPaiwei(const Tables& tables, const JsonReader& reply) {
    return {.fightTimes = reply.integer("FightTimes"),
            .topTen = readEntries(tables, reply["TopTen"]),
            .opponents = readEntries(tables, reply["OpponentList"]),
            .enemies = readEntries(tables, listOrEmpty(reply.find("Enemy"))),
            .rank = reply.integer("Rank"),
            .score = reply.amount("Score"),
            .addScore = reply.amount("AddScore")};
}

Opponent readOpponent(const Tables& tables, const JsonReader& json) {
    RowReader base{json["Base"]};
    // The first value of the row goes unused.
    base.skip();
    const auto readMinister = [&](const JsonReader& row) { return battle::readRivalMinisterRow(tables, row); };
    return {.info = {.name = base.text(), .level = base.integer(), .strength = base.amountOr(0)},
            .rival = {.lineup = readSlots<Lineup>(json["BattleArray"]),
                      .reinforcements = readSlots<Reinforcements>(listOrEmpty(json.find("Reinforcement"))),
                      .ministers = json["Minister"].map(readMinister),
                      .consorts = json["Beauty"].map([&](const JsonReader& row) { return readConsort(tables, row); }),
                      .bTitle_mAtt = readTitleAdds(listOrEmpty(json.find("AddAtt"))),
                      .scienceLv = listOrEmpty(json.find("Science")).integers()}};
}

OtherLineup lineupOf(const Tables& tables, const Opponent& opponent) {
    const battle::Rival& rival = opponent.rival;
    OtherLineup lineup{.other_ministerBattleArray = rival.lineup,
                       .other_reinforcements = rival.reinforcements,
                       .other_playerInfo = opponent.info};
    // The effect belongs to the whole lineup, so it is worked out once and copied into every
    // minister, as are the title additions.
    const Attributes science = scienceEffect(tables, rival.scienceLv).attributes;
    for (const battle::RivalMinister& minister : rival.ministers) {
        OtherMinister shown{minister.stats, minister.skill, minister.gemImage, minister.gemLevel};
        shown.stats.science = science;
        shown.stats.bTitle_mAtt = rival.bTitle_mAtt;
        lineup.other_mBattleArray.emplace(minister.uid, std::move(shown));
    }
    for (const battle::Consort& consort : rival.consorts) {
        const int starAdds = consort.starLevel - tables.beauty.at(consort.beautyid).starLevel;
        lineup.other_bBattleArray.push_back({consort.beautyid, consort.lv, starAdds, consort.titleId});
    }
    return lineup;
}

Offers readOffers(const Tables& tables, const JsonReader& reply) {
    const auto readOffer = [&](const JsonReader& json) {
        RowReader row{json};
        return Offer{
            .id = row.integer(),
            .condition = row.amount(),
            .award = {static_cast<AwardType>(row.integer()), readConfigId(tables.treasure, row.next()), row.amount()}};
    };
    Offers offers{.exchanges = reply["Exchange"].map(readOffer),
                  .rankAwards = reply["RankAchieveList"].map(readOffer),
                  .maxRank = reply.integer("MaxRank")};
    const std::vector<int> claimed = reply["GotRankAchieve"].integers();
    // Claimed awards come as a separate list of ids: with 2 and 5 claimed, only the awards with
    // those ids are marked.
    for (Offer& award : offers.rankAwards) award.isGet = std::ranges::count(claimed, award.id) > 0;
    return offers;
}

std::vector<Report> readReports(const JsonReader& reply) {
    return reply["Report"].map([](const JsonReader& json) {
        RowReader row{json};
        return Report{.opponent = row.text(),
                      .rankAfterLoss = row.integer(),
                      .time = row.text(),
                      .level = row.text(),
                      .wording = row.integer()};
    });
}

}  // namespace palace::arena
