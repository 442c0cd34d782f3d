/*
 * Reads the login reply in two phases. The first parses everything into a copied PlayerState and a
 * few locals, and may throw; the second is the returned step, which sets the clock, the state, the
 * role id, the backdrops and the guide together. The time is parsed first, because cooldowns
 * arrive as seconds left and are stored as start times relative to it. The readers for the mall,
 * the blessings and the levy are open to other handlers as well.
 */
#include "core/handlers/login_snapshot.h"

#include <memory>

#include "base/row_reader.h"
#include "base/string_util.h"
#include "core/game.h"
#include "rules/awards/award_rows.h"
#include "rules/state/wire_rows.h"

namespace palace {
namespace {

constexpr int firstLevelWithMultipliers = 5;
/// Far above any table's; it keeps a wild reply from filling the memory.
constexpr int mostAchievementStages = 1000;

/// The fields of a record whose keys are numbers.
std::map<int, JsonReader> numberedFields(const JsonReader& record) {
    // An ordered map, so the entries come out by number, with 2 before 10, and not in the order of
    // their texts.
    std::map<int, JsonReader> fields;
    for (const auto& [key, value] : record.fields()) {
        const auto number = parseInteger(key);
        // The range check keeps the cast below from silently turning a huge key into another
        // number.
        if (!number || !std::in_range<int>(*number)) value.fail("expected a number as its key");
        fields.emplace(static_cast<int>(*number), value);
    }
    return fields;
}

void loadAchievements(const JsonReader& info, PlayerState& state) {
    state.achieveJudgeValue.clear();
    state.achieve1.clear();
    for (const auto& [key, json] : numberedFields(info)) {
        RowReader row{json};
        if (const auto value = row.nextIfAny()) state.achieveJudgeValue[static_cast<Counter>(key)] = value->amount();
        const int reached = row.integerOr(0);
        const auto claimed = row.nextIfAny();
        // Checked before the loop, which adds one mark per stage.
        if (reached > mostAchievementStages) json.fail("too many stages");
        for (int stage = 1; claimed && stage <= reached; ++stage) {
            // With 3 stages reached and 1 claimed, the marks are Claimed, Claimable, Claimable. A
            // row without the claimed column gets no marks at all.
            state.achieve1[key].push_back(stage <= claimed->integer() ? StageMark::Claimed : StageMark::Claimable);
        }
    }
}

void loadRole(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    const JsonReader role = reply["RoleInfo"];
    // Has to be set before the cost, whose isDouble copies it.
    state.isFirstPay = reply.integer("IsFirstPay") == 1;
    state.cost = {
        .gold = role.amount("Gold"),
        .VIPlv = role.integer("VipLv"),
        .isDouble = state.isFirstPay,
        .rechargeRMB = role.number("RechargeRMB"),
        .buyGoldCount = role.amount("BuyGoldCount"),
    };
    state.king = {
        .level = role.integer("KingLv"),
        .stamina = role.integer("KingTiLi"),
        .experience = role.amount("KingExp"),
        .silver = role.amount("Silver"),
        .prosperity = reply.amount("Prosperity"),
        .diplomacy = reply.integer("Diplomacy"),
        .exploit = role.numberOr("Exploit", 0),
    };
    // The reply gives the seconds left, the state keeps the start. At second 10000, with a period
    // of 300 and 100 left, the start is 9800.
    state.kingTiliTime = context.periodStart(context.tables.tiliCoolingTime, role.integer("KingTiLiTime"));
    state.buyTiliCount = role.integer("TiLiRestoreTimes");

    RowReader rank{reply["RankData"]};
    state.rank = {.nationalStrength = rank.amount(), .reserved = rank.amount(), .arenaPoints = rank.amount()};
}

Treasure readTreasure(const JsonReader& counts) {
    Treasure treasure;
    int itemId = 1;
    // The position gives the item id, counted from 1, and null stands for none: [5, null, 2] sets
    // item 1 to 5, item 2 to 0 and item 3 to 2. Null entries still advance the id.
    for (const JsonReader& count : counts.elements()) treasure.set(itemId++, count.isNull() ? 0 : count.amount());
    return treasure;
}

void loadPrices(const JsonReader& list, PlayerState& state) {
    // The values are the numbers in the row, from 0 to 3, so the order of the names must not
    // change.
    enum Kind { PricedOnly, Listed, MinisterDraw, BeautyDraw };

    state.prop.clear();
    state.mDraft.clear();
    state.bDraft.clear();
    for (const JsonReader& json : list.elements()) {
        RowReader row{json};
        ShopPrice price{.id = row.integer(), .gold = row.amount()};
        const int kind = row.integer();
        price.listed = kind == Listed;
        // Both shop kinds land in the same list and differ only in the listed flag. A kind outside
        // the four is read and dropped.
        if (kind == PricedOnly || kind == Listed) state.prop.push_back(price);
        if (kind == MinisterDraw) state.mDraft.push_back(price);
        if (kind == BeautyDraw) state.bDraft.push_back(price);
    }
}

NurserySeat readSeat(const Calendar& calendar, const JsonReader& json) {
    RowReader row{json};
    return {
        .childrenIndex = readSlot<ChildKey>(row.next()),
        .seatTime = readTimeOrNever(calendar, row.next()),
        .playNum = row.integer(),
        .playTime = readTimeOrNever(calendar, row.next()),
        .playType = row.integer(),
    };
}

std::array<double, 3> readMultipliers(const JsonReader& reply, int kingLevel) {
    const auto multipliers = reply.find("MultPower");
    // Below the level the multipliers are 1 even if the reply carries others.
    if (!multipliers || kingLevel < firstLevelWithMultipliers) return {1, 1, 1};
    RowReader row{*multipliers};
    return {row.number(), row.number(), row.number()};
}

// A missing field gives an empty list, so the old values are cleared and not kept.
std::vector<int> integersOrNone(const JsonReader& reply, std::string_view key) {
    return listOrEmpty(reply.find(key)).integers();
}

void loadSignIn(const JsonReader& reply, PlayerState& state) {
    state.isSigned = reply.booleanOr("IsSigned", false);
    state.signedDays = integersOrNone(reply, "Signed");
    state.gotSignStat = integersOrNone(reply, "GotSignStat");
    state.reachCdt = integersOrNone(reply, "ReachCdt");
    state.award = listOrEmpty(reply.find("Award")).map(readAwardCards);
}

void loadFlags(const JsonReader& reply, PlayerState& state) {
    state.VIPGift = reply["VipGiftStatus"].map([](const JsonReader& status) { return status.integer() == 1; });
    state.HasPresent = reply.integer("HasPresent");
    state.isGotFirstPayGift = reply.booleanOr("IsGotFirstPayGift", false);
    state.hasConquerWorld = reply.integerOr("HasExpedtion", 0);
    state.hasEmail = reply.booleanOr("HasEmail", false);
}

void loadStandingState(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    loadLevy(context, reply["JinLuanDianInfo"], state);
    loadAchievements(reply["AchieveInfo"], state);
    loadRole(context, reply, state);
    loadPrices(reply["GoodsConfigInfo"], state);
    loadSignIn(reply, state);
    loadFlags(reply, state);
    state.treasure = readTreasure(reply["GoodsInfo"]);
    state.mall = readMall(context, reply["CardShoppingData"]);
    state.blessingBuff = readBlessings(context.calendar, reply["Buff"]);
    state.galleryDetail = {integersOrNone(reply, "BeautyCards"), integersOrNone(reply, "MinisterCards")};
    state.seat = reply["ChildrenSeats"].map([&](const JsonReader& row) { return readSeat(context.calendar, row); });
    // Needs loadRole to have run, because it depends on the king's new level; earlier it would see
    // the level from before this login.
    state.expMultiple = readMultipliers(reply, state.king.level);
    state.MaxDiplomacy = reply.integerOr("MaxDiplomacy", 0);
    state.scienceLv = integersOrNone(reply, "Science");
}

GuideMarks readGuide(const JsonReader& reply) {
    GuideMarks marks;
    for (const auto& [chapter, mark] : numberedFields(listOrEmpty(reply.find("Guide"))))
        marks[chapter] = mark.integer();
    return marks;
}

std::vector<int> readBackdrops(const JsonReader& reply) {
    constexpr std::size_t fightModes = 5;
    std::vector<int> backdrops = integersOrNone(reply, "FightBg");
    // Pads with 1 up to five entries and leaves longer lists whole: [3, 2] becomes [3, 2, 1, 1,
    // 1].
    backdrops.resize(std::max(backdrops.size(), fightModes), 1);
    return backdrops;
}

}  // namespace

std::function<void()> readLoginSnapshot(Game& game, const JsonReader& reply) {
    const Calendar& calendar = game.platform.calendar();
    const DateTime date = readDateTime(reply["SystemTime"]);
    // Taken from the reply, because the game's own clock is only set when the returned step runs.
    const Seconds now = calendar.toSeconds(date);
    auto state = std::make_shared<PlayerState>(game.rt.data);
    std::string roleId = reply["RoleInfo"].text("RoleID");
    GuideMarks guide = readGuide(reply);
    std::vector<int> backdrops = readBackdrops(reply);
    loadStandingState({game.gSetting, calendar, now}, reply, *state);
    state->sysDate = date;

    // Captures the game by reference, so it must outlive the step. The state is moved out on the
    // first run, which makes this a step to run once.
    return [&game, now, state, roleId = std::move(roleId), guide = std::move(guide), backdrops = std::move(backdrops)] {
        game.setServerNow(now);
        game.rt.loginTime_seconds = now;
        game.rt.data = std::move(*state);
        game.rt.RoleID = roleId;
        game.rt.fightBg = backdrops;
        // Once the help is initialised, a further login leaves its guide marks alone.
        if (!game.help.isInit) game.help.guide = game.help.tempGuide = guide;
    };
}

Mall readMall(const LoadContext& context, const JsonReader& cardShoppingData) {
    const auto& tiers = context.tables.mall.examDraft;
    RowReader row{cardShoppingData};
    Mall mall;
    // The first column is subtracted from the free draws: 5 free and a column of 2 leave 3.
    mall.examination.front().timesDay = tiers.front().freeTimes - row.integer();
    int number = 1;
    for (DrawTier& tier : mall.examination) {
        const Seconds left = row.integer();
        const bool isTopTier = &tier == &mall.examination.back();
        // A tier with no time left keeps its default start, except the top one, which gets a start
        // exactly one period ago, so its cooldown ends now.
        if (left != 0 || isTopTier) tier.time1 = context.periodStart(tiers.at(number).coolingTime, left);
        ++number;
    }
    return mall;
}

BlessingBuff readBlessings(const Calendar& calendar, const JsonReader& list) {
    enum Kind { Small = 1, Big };

    BlessingBuff blessings;
    for (const JsonReader& json : list.elements()) {
        RowReader row{json};
        const int kind = row.integer();
        // Unknown kinds are skipped before their other columns are read, so those may have any
        // shape.
        if (kind != Small && kind != Big) continue;
        Blessing& blessing = kind == Small ? blessings.buff_small : blessings.buff_big;
        blessing.bought = row.integer() == 1;
        // The end time is only parsed for a bought blessing; otherwise that column is ignored and
        // 0 stored.
        blessing.endTime = blessing.bought ? readTimeOrNever(calendar, row.next()) : 0;
    }
    return blessings;
}

void loadLevy(const LoadContext& context, const JsonReader& reply, PlayerState& state) {
    // Replaces the whole levy block; LevyTime is a countdown in seconds, turned into the start of
    // the cooldown.
    state.levy = {
        .times = reply.integer("Levy"),
        .time1 = context.periodStart(context.tables.coolingTime.levy, reply.integer("LevyTime")),
        .compelLevyTimes = reply.integer("CompelLevyCount"),
    };
}

}  // namespace palace
