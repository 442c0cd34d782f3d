/*
 * Runs a fight in three stages, whose outcome the client reports. startFight takes one of the
 * day's tries, shuffles six rewards, settles which two are to be won and sends all of this at
 * once. reportWin grants those two if the client names exactly them, then moves on a stage. The
 * stored record joins the two commands, and isFighting lets each fight be rewarded once. A new day
 * restores the tries but leaves the stage alone.
 */
#include "rules/events/instance.h"

#include <algorithm>
#include <array>

#include "base/json_reader.h"
#include "realm/features/features.h"
#include "realm/game/grants.h"
#include "rules/battle/battle_tables.h"
#include "rules/tables/tables.h"

namespace palace::realm {
namespace {

struct Stage {
    const char* content;
    int npcLevel;
};

/// The stages in their order; once the last is cleared there is none to fight.
constexpr std::array stages{Stage{"山賊據寨", 5}, Stage{"叛軍壓境", 150}, Stage{"藩王謀逆", 300}};
constexpr std::array stageNpcs{3, 8, 12, 16, 20, 24};
constexpr int triesADay = 3;
constexpr int kingLevelNeeded = instanceDefaultKingLv;
/// The two windows of every day, as the realm writes them.
constexpr std::array<std::array<const char*, 2>, 2> windows{{{"09:00:00", "11:30:00"}, {"19:00:00", "21:00:00"}}};
// Must not exceed the number of cards, or the loop in startFight that looks for different
// positions would never end.
constexpr int picksAFight = 2;
/// What the six cards of a fight hold, shuffled.
constexpr std::array<std::array<int, 3>, instanceCardCount> offers{
    {{6, 0, 5000}, {6, 0, 2000}, {5, 0, 20}, {5, 0, 50}, {1, 9, 3}, {1, 10, 1}}};
constexpr std::array feedNames{"蕭慕白", "柳如煙", "趙懷安", "沈青瀾", "顧長風", "蘇錦年"};
constexpr int feedLength = 5;

struct InstanceRecord {
    static constexpr auto storedAs = "instance";
    int stage = 1;  ///< 0 once every stage is cleared
    // Stays 0 until the new-day handler sets it.
    int triesLeft = 0;
    std::vector<std::vector<std::int64_t>> offered;  ///< the rows of the fight started, as sent
    std::vector<int> won;                            ///< positions in `offered`, from 1
    bool isFighting = false;                         ///< a fight started and not yet reported
};
REALM_STORED(InstanceRecord, stage, triesLeft, offered, won, isFighting)

std::string dayText(Context& context, const char* time) {
    const std::string now = context.timeText(context.now);
    // Keeps the part of the current time's text before its first space, the date, and puts the
    // window's time after it.
    return now.substr(0, now.find(' ')) + " " + time;
}

bool isOpenNow(Context& context) {
    const DateTime now = context.calendar.toDateTime(context.now);
    const int timeOfDay = now.hour * 100 + now.min;
    return std::ranges::any_of(windows, [&](const auto& window) {
        // Turns a time into hours times 100 plus minutes: stoi stops at the colon, so 11:30:00
        // gives 11 and 30, hence 1130. Both ends count and seconds are ignored, which keeps the
        // window open through the whole minute of 11:30.
        const auto asNumber = [](const char* time) { return std::stoi(time) * 100 + std::stoi(time + 3); };
        return timeOfDay >= asNumber(window[0]) && timeOfDay <= asNumber(window[1]);
    });
}

// The same six opponents stand on every stage and only their level differs: on stage 2 all have
// 150. The stage must be from 1 to the last, so describeStage passes the last one when all are
// cleared.
Json opponent(int stage) {
    Json lineup = Json::list();
    Json ministers = Json::list();
    for (std::size_t place = 0; place < stageNpcs.size(); ++place) {
        const int key = static_cast<int>(place) + 1;
        lineup.push(key);
        ministers.push(Json::list({key, stageNpcs[place], stages[static_cast<std::size_t>(stage - 1)].npcLevel}));
    }
    return Json::list({lineup, ministers, Json::list()});
}

void describeStage(Context& context) {
    const InstanceRecord& record = context.record<InstanceRecord>();
    Json openTime = Json::list();
    for (const auto& window : windows) {
        openTime.push(Json::list({dayText(context, window[0]), dayText(context, window[1])}));
    }
    const bool hasStage = record.stage > 0;
    context.reply.set("Opponent", opponent(hasStage ? record.stage : static_cast<int>(stages.size())))
        .set("AddAtt", Json::list({0, 0, 0}))
        .set("Level", record.stage)
        .set("KingLv", kingLevelNeeded)
        .set("Content", hasStage ? stages[static_cast<std::size_t>(record.stage - 1)].content : "天下太平")
        .set("Times", record.triesLeft)
        .set("OpenTime", openTime);
}

void listFeed(Context& context) {
    Json rows = Json::list();
    for (int line = 0; line < feedLength; ++line) {
        // Each line is drawn at random on request and has no link to fights that took place.
        const auto& offer = offers[static_cast<std::size_t>(context.random.between(0, instanceCardCount - 1))];
        rows.push(
            Json::list({context.random.pick(std::vector<std::string>(feedNames.begin(), feedNames.end())),
                        context.random.between(1, static_cast<int>(stages.size())), offer[0], offer[1], offer[2]}));
    }
    context.reply.set("Report", rows);
}

void startFight(Context& context) {
    InstanceRecord& record = context.record<InstanceRecord>();
    require(record.stage > 0, "副本已全部攻克");
    require(isOpenNow(context), "副本尚未開放");
    require(context.player.king.level >= kingLevelNeeded, "皇帝等級不足");
    require(record.triesLeft > 0, "今日挑戰次數已用完");
    // The try is spent at the start, so a fight that is never reported still costs one.
    --record.triesLeft;
    // A new start replaces the rewards of an earlier fight that was left unreported.
    record.offered.clear();
    for (const auto& offer : offers) record.offered.push_back({offer[0], offer[1], offer[2]});
    // Goes from the last row to the second, swapping each with a random row at or before it,
    // possibly itself, so that every order is equally likely.
    for (std::size_t i = record.offered.size() - 1; i > 0; --i) {
        std::swap(record.offered[i],
                  record.offered[static_cast<std::size_t>(context.random.between(0, static_cast<int>(i)))]);
    }
    record.won.clear();
    while (std::ssize(record.won) < picksAFight) {
        const int position = context.random.between(1, instanceCardCount);
        // A position already drawn is dropped and drawn again, so the two differ.
        if (std::ranges::count(record.won, position) == 0) record.won.push_back(position);
    }
    record.isFighting = true;
    Json awards = Json::list();
    for (const auto& row : record.offered) awards.push(Json::list({row[0], row[1], row[2]}));
    context.reply.set("Award", awards).set("GetID", Json::listOf(record.won)).set("IsNotice", 0);
}

/// The client says that it won; it must name the rows that this fight put up to be won, in their order.
void reportWin(Context& context) {
    InstanceRecord& record = context.record<InstanceRecord>();
    require(record.isFighting, "沒有待領取的戰利品");
    require(context.request.integer("IsNotice") == 0);
    const JsonReader sent = context.request.json("GoodsData");
    require(sent.size() == record.won.size(), "戰利品不符");
    for (std::size_t pick = 0; pick < record.won.size(); ++pick) {
        // Positions count from 1: with 4 and 1 won, the client must send the rows at indexes 3 and
        // 0, in that order.
        const auto& row = record.offered[static_cast<std::size_t>(record.won[pick] - 1)];
        const JsonReader got = sent.at(pick);
        require(got.size() == row.size(), "戰利品不符");
        for (std::size_t field = 0; field < row.size(); ++field)
            require(got.at(field).amount() == row[field], "戰利品不符");
    }
    // Grants begin only after every field has matched, and they are read from the stored rows, not
    // from the request.
    for (const int position : record.won) {
        const auto& row = record.offered[static_cast<std::size_t>(position - 1)];
        grant(context, {.type = static_cast<AwardType>(row[0]), .id = static_cast<int>(row[1]), .count = row[2]});
    }
    // A second report of the same fight is refused from here on.
    record.isFighting = false;
    // Stage 1 leads to 2 and 2 to 3; after 3 comes 0, which startFight refuses.
    record.stage = record.stage < static_cast<int>(stages.size()) ? record.stage + 1 : 0;
}

}  // namespace

void addInstance(Registry& registry) {
    registry.command("28001", describeStage);
    registry.command("28004", listFeed);
    registry.command("28006", startFight);
    registry.command("28007", reportWin);
    // Sets the number instead of adding to it, so unused tries do not carry over.
    registry.onNewDay.add([](Context& context) { context.record<InstanceRecord>().triesLeft = triesADay; });
}

}  // namespace palace::realm
