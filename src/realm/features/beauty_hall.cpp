/*
 * Hands out beauties for conditions met and for fragments, and plays the daily card board. The
 * client works out a result and sends it; the realm works out its own and refuses the request
 * where the two differ. Claims and synthesis end alike, in welcome for a beauty new to the role
 * and in feed for a duplicate. A draw passes through drawBoard, which books one kind of award and
 * then uses up one turn.
 */
#include "rules/harem/beauty_hall.h"

#include <algorithm>
#include <map>

#include "base/string_util.h"
#include "realm/features/features.h"
#include "realm/game/counters.h"
#include "realm/game/grants.h"
#include "realm/game/newborn.h"
#include "rules/acquisition.h"
#include "rules/birth.h"
#include "rules/duplicates.h"
#include "rules/harem/card_board.h"
#include "rules/harem/favour.h"
#include "rules/levelling.h"

namespace palace::realm {
namespace {

/// The unlock rows that this role has claimed. A row is granted once.
struct BeautyClaimsRecord {
    static constexpr auto storedAs = "beautyClaims";
    std::vector<int> claimed;
};
REALM_STORED(BeautyClaimsRecord, claimed)

const Table<harem::ClaimRow>& claimRows(const Context& context) {
    return context.tables.get<harem::BeautyHallTables>().achieveBeauty;
}

bool isClaimed(Context& context, int id) {
    const std::vector<int>& claimed = context.record<BeautyClaimsRecord>().claimed;
    return std::ranges::find(claimed, id) != claimed.end();
}

/// Only the rows still to be claimed.
void loadClaims(Context& context) {
    Json rows = Json::list();
    for (int id = 1; const harem::ClaimRow& row : claimRows(context)) {
        if (!isClaimed(context, id))
            rows.push(Json::list({id, static_cast<int>(row.counter), row.needed, row.beautyid, 0}));
        // Stands outside the condition so that claimed rows are counted too. The id sent must be
        // the one under which claimableRow later finds the row.
        ++id;
    }
    context.reply.set("AchieveBeauty", rows);
}

/// Whether a field carries the value that the realm works out, as it travels.
bool carries(const Context& context, std::string_view field, double value) {
    return formatNumber(context.request.number(field)) == formatNumber(value);
}

void requireAsTables(const Context& context, const BeautyRow& row) {
    // A new beauty starts with the values of her table row, so the client's figures must equal
    // them.
    require(carries(context, "Att", row.att) && context.request.integer("SkillID") == row.skill &&
                context.request.integer("Star") == row.starLevel,
            "佳麗資料有誤");
}

/// The duplicate that the client reports, held to the one that the realm works out for her.
BeautyDuplicate reportedDuplicate(Context& context, int beautyId) {
    const BeautyKey key = context.request.key<BeautyKey>("BeautyID");
    // The key must belong to the role and name the same kind of beauty as the one being granted.
    require(owned(context.player.userBeauty, key).beautyid == beautyId, "佳麗資料有誤");
    const std::optional<BeautyDuplicate> duplicate = getBeautyCards(context.tables, context.player, beautyId);
    // The duplicate must fall to the very beauty whom the client named.
    require(duplicate && duplicate->key == key, "佳麗資料有誤");
    const Beauty& after = duplicate->after;
    // Star is compared with her state before the duplicate; level, experience and charm are
    // compared with her state after it.
    require(context.request.integer("Star") == duplicate->before.starLevel &&
                context.request.integer("Level") == after.lv && context.request.amount("Exp") == after.experience &&
                carries(context, "Att", after.att) && context.request.integer("ExpPills") == duplicate->addExpPillNum,
            "佳麗資料有誤");
    return *duplicate;
}

void feed(Context& context, const BeautyDuplicate& duplicate) {
    storeDuplicate(context.tables, context.player, duplicate);
}

BeautyKey welcome(Context& context, int beautyId) {
    const auto key = newKey<BeautyKey>(context);
    addUserBeauty(context.tables, context.player, beautyId, key);
    // The key is made by the realm, so the client learns it from the reply and names her by it
    // from then on.
    context.reply.set("BeautyID", key.value);
    return key;
}

const harem::ClaimRow& claimableRow(Context& context) {
    const int id = context.request.integer("Type", 1, claimRows(context).lastId());
    const harem::ClaimRow& row = claimRows(context).at(id);
    require(!isClaimed(context, id), "已領取過這位佳麗");
    require(context.player.counter(row.counter) >= row.needed, "尚未達成條件");
    // The row is marked as claimed here, within the lookup, so a second call for the same row is
    // refused.
    context.record<BeautyClaimsRecord>().claimed.push_back(id);
    return row;
}

void claimNew(Context& context) {
    const harem::ClaimRow& row = claimableRow(context);
    const BeautyRow& beauty = rowOf(context.tables.beauty, row.beautyid);
    require(context.request.integer("ConfigID") == row.beautyid, "佳麗資料有誤");
    // A beauty already owned goes through claimOwned instead, where she counts as a duplicate.
    require(!isBeautyHave(context.player, row.beautyid), "已擁有這位佳麗");
    requireAsTables(context, beauty);
    welcome(context, row.beautyid);
}

void claimOwned(Context& context) {
    const harem::ClaimRow& row = claimableRow(context);
    feed(context, reportedDuplicate(context, row.beautyid));
}

/// The fragment list that the client sends must be the realm's own after the synthesis, rows of 0 aside, and it
/// takes the client's order.
void replaceFragments(Context& context, int beautyId) {
    const std::vector<BeautyFragment>& held = context.player.bFragment;
    const auto row = context.player.isbFragmentHave(beautyId);
    require(row && harem::canSynthesise(context.tables, held[*row]), "碎片不足");

    std::map<int, int> expected;
    for (const BeautyFragment& left : harem::fragmentsAfterSynthesis(context.tables, held, beautyId)) {
        // Rows of 0 are dropped on both sides, so a missing row and an empty one compare as equal.
        // If 4 of beauty 29 and 0 of beauty 10 remain, the client may send the second row or leave
        // it out.
        if (left.count > 0) expected[left.beautyid] = left.count;
    }
    std::vector<BeautyFragment> sent;
    std::map<int, int> reported;
    for (const JsonReader& json : context.request.json("Fragment").elements()) {
        const BeautyFragment fragment{json.at(0).integer(), json.at(1).integer()};
        // A beauty may appear only once. With rows of 9 and 4 for the same one, the map would keep
        // just the 4 and could match, while the list stored below would hold 13.
        require(fragment.count >= 0 && context.tables.beauty.contains(fragment.beautyid) &&
                    std::ranges::find(sent, fragment.beautyid, &BeautyFragment::beautyid) == sent.end(),
                "碎片資料有誤");
        if (fragment.count > 0) reported[fragment.beautyid] = fragment.count;
        sent.push_back(fragment);
    }
    require(reported == expected, "碎片資料有誤");
    // `held` refers to this same list, so it is replaced only after the last use. The client's
    // rows of 0 are stored as well.
    context.player.bFragment = std::move(sent);
}

void synthesiseNew(Context& context) {
    const BeautyRow& beauty = rowOf(context.tables.beauty, context.request.integer("ConfigID"));
    require(!isBeautyHave(context.player, beauty.id), "已擁有這位佳麗");
    requireAsTables(context, beauty);
    // The fragments are checked and spent before the beauty is added.
    replaceFragments(context, beauty.id);
    welcome(context, beauty.id);
}

void synthesiseOwned(Context& context) {
    const BeautyKey key = context.request.key<BeautyKey>("BeautyID");
    const int beautyId = owned(context.player.userBeauty, key).beautyid;
    // The duplicate is worked out and compared first, but it is stored only after the fragments
    // have matched too.
    const BeautyDuplicate duplicate = reportedDuplicate(context, beautyId);
    replaceFragments(context, beautyId);
    feed(context, duplicate);
}

constexpr int refillItem = 25;

/// The newborn that the client rolled for a child award of `star`, held to what the tables let it be.
Child boardChild(Context& context, int star, BeautyKey mother) {
    // The star that describes the newborn must be the one that the draw itself reported in Num.
    require(context.request.integer("Star") == star, "皇嗣資料有誤");
    return reportedNewborn(context, star, mother);
}

/// The award that a draw reports must be one that a row of the board gives, and the realm books it.
void drawBoard(Context& context) {
    PlayerState& player = context.player;
    const auto& board = context.tables.get<ConsortTables>();
    require(player.turnBoradNum > 0, "今日翻牌次數已用完");
    const BeautyKey key = context.request.key<BeautyKey>("BeautyID");
    // Called only for its refusal when the role does not own her; the result is not needed.
    owned(player.userBeauty, key);
    // Found once for the whole draw, because whether a seat is free has a part in what the board
    // can give.
    const auto seat = harem::firstFreeSeat(player);
    const auto kind = static_cast<harem::BoardAward>(context.request.integer("Type", 0, 3));

    switch (kind) {
        case harem::BoardAward::Nothing:
            // Drawing nothing is checked like any other award, so it too must be possible on this
            // board.
            require(harem::canBoardGive(board, {}, seat.has_value()), "翻牌資料有誤");
            break;
        case harem::BoardAward::Silver: {
            const int silver = context.request.integer("Num");
            require(harem::canBoardGive(board, {kind, silver}, seat.has_value()), "翻牌資料有誤");
            player.king.silver += silver;
            break;
        }
        case harem::BoardAward::Experience: {
            // The realm tries each amount that the board gives, and takes the one that makes her what was sent.
            std::optional<Beauty> levelled;
            // The client sends the level and experience she ends with, not the amount drawn. If
            // faces of 100 and 500 would bring her to level 3 with 40 or level 4 with 10, a report
            // of 4 and 10 picks the 500. The search stops at the first match, and another row with
            // the same outcome would change nothing.
            for (int row = 1; row <= board.turnBand.lastId() && !levelled; ++row) {
                const harem::BoardFace face = harem::boardFace(board, row);
                if (face.kind != kind) continue;
                Beauty after = getNewBeautyInfo(context.tables, player, key, face.amount);
                // Num means something else for each kind: here it is her experience afterwards,
                // for silver the amount, and for a child the star.
                if (after.lv == context.request.integer("Level") && after.experience == context.request.amount("Num")) {
                    levelled = std::move(after);
                }
            }
            require(levelled.has_value(), "翻牌資料有誤");
            player.userBeauty[key] = *levelled;
            setCounter(context, Counter::BeautyLevel, levelled->lv);
            break;
        }
        case harem::BoardAward::Child: {
            // The client must name the first free seat. The test for a free one comes first
            // because *seat needs a value.
            require(seat.has_value() && context.request.index("SeatID", player.seat.size()) == *seat, "已無空餘座位");
            const int star = context.request.integer("Num", 1, highestStar);
            // A free seat has been confirmed above, hence the plain true.
            require(harem::canBoardGive(board, {kind, star}, true), "翻牌資料有誤");
            const Child child = boardChild(context, star, key);
            // The key is made only after all checks of this award have passed. It then ties the
            // child to the seat and to the mother, and goes back to the client.
            const auto childKey = newKey<ChildKey>(context);
            Beauty& mother = player.userBeauty.at(key);
            player.children[childKey] = child;
            player.seat.at(*seat).childrenIndex = childKey;
            player.seat.at(*seat).seatTime = child.birthTime;
            // The conditional yields the counter itself, not a copy, so the increment reaches the
            // mother's record.
            ++(child.sex == Sex::Son ? mother.SonCounter : mother.DaughterCounter);
            mother.baby.push_back(childKey);
            // Diplomacy grows with the star: a child of three stars brings three times as much as
            // one of a single star.
            player.king.diplomacy += birthDiplomacyPerStar * star;
            raiseCounter(context, Counter::Children);
            context.reply.set("PrinceID", childKey.value).set("Diplomacy", player.king.diplomacy);
            break;
        }
    }
    // Reached only when an award has been booked, since a failed check leaves the function before
    // this point.
    --player.turnBoradNum;
    raiseCounter(context, Counter::BeautyDraws);
}

void refillBoard(Context& context) {
    // The realm accepts one fixed item, one at a time; the fields only confirm that the client
    // means the same.
    require(context.request.integer("GoodsType") == refillItem && context.request.integer("GoodsNum") == 1);
    require(context.player.treasure.count(refillItem) >= 1, "道具不足");
    context.player.treasure.take(refillItem, 1);
    // Sets the turns to the maximum instead of adding to them, so turns still left are not kept on
    // top.
    context.player.turnBoradNum = context.tables.energy.energyMax;
}

/// Enough to synthesise a beauty new to the role, a four-star one, and twice one whom it owns.
void gatherVeteranFragments(Context& context) {
    for (const auto& [beautyId, count] : {std::pair{30, 6}, {10, 40}, {29, 12}})
        grantFragments(context, beautyId, count);
}

}  // namespace

void addBeautyHall(Registry& registry) {
    registry.command("8004", loadClaims);
    registry.command("8003", claimNew);
    registry.command("8103", claimOwned);
    registry.command("4011", synthesiseNew);
    registry.command("4012", synthesiseOwned);
    registry.command("4007", drawBoard);
    registry.command("4009", refillBoard);
    registry.onVeteran.add(gatherVeteranFragments);
}

}  // namespace palace::realm
