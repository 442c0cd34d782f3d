/*
 * Turns the server's stage reply and award reply into checked values, then works out what the
 * player sees from them. The stage comes from readInstanceStage and is only read afterwards, by
 * the opening text, the state check and the enemy lineup. The awards come from readInstanceAwards,
 * which makes sure that the won positions are distinct and in range; wonRowsText and InstanceDeal
 * build on that. A deal copies the won positions and keeps its own record of the cards, so the
 * awards stay unchanged while cards are turned.
 */
#include "rules/events/instance.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/row_reader.h"
#include "rules/battle/battle_tables.h"
#include "rules/tables/tables.h"

namespace palace {

namespace {

/// Hour and minute of "2026-12-29 09:00" or "2026-12-29 09:00:00"; the date does not count.
InstanceTime readTime(const JsonReader& value) {
    const std::string text = value.text();
    const std::size_t blank = text.find(' ');
    // Without a blank the whole text is kept here, only so that the check below can refuse it.
    const std::string day = blank == std::string::npos ? text : text.substr(blank + 1);
    const std::size_t colon = day.find(':');
    if (blank == std::string::npos || colon == std::string::npos) value.fail("not a time of day");
    const std::size_t second = day.find(':', colon + 1);
    // For "09:00:00" the colons are at 2 and 5, so the minute text is 5 - 2 - 1 = 2 characters,
    // "00". With no second colon the length is npos, which takes everything to the end.
    InstanceTime time{.hourText = day.substr(0, colon),
                      .minuteText = day.substr(colon + 1, second == std::string::npos ? second : second - colon - 1)};
    try {
        // stoi stops at the first character that is no digit and would read "09x" as 9; comparing
        // the used length with the text refuses such input.
        std::size_t used = 0;
        time.hour = std::stoi(time.hourText, &used);
        if (used != time.hourText.size()) throw std::invalid_argument{"hour"};
        time.minute = std::stoi(time.minuteText, &used);
        if (used != time.minuteText.size()) throw std::invalid_argument{"minute"};
    } catch (const std::logic_error&) {
        // stoi's invalid_argument and out_of_range are both logic errors, like the two thrown
        // above, so each bad number ends in the same reading failure.
        value.fail("not a time of day");
    }
    return time;
}

// Fields are taken by position, so the order of the reads is the row's format. The braced
// initialisers run from left to right, which gives beautyid the first field and lv the second.
battle::Consort readConsort(const Tables& tables, const JsonReader& row) {
    RowReader fields{row};
    battle::Consort consort{.beautyid = fields.integer(), .lv = fields.integer()};
    const PalaceLevelRow* palace = tables.palaceAtt.find(fields.integer());
    // When find gives no row, the consort counts with 0 here and the reading goes on.
    consort.addAtt = palace ? palace->charm : 0;
    consort.breakThroughLv = fields.integer();
    // The last two fields may be absent from the end of the row; an absent title and a title of 0
    // both read as 1.
    const auto title = fields.nextIfAny();
    consort.titleId = title && title->integer() != 0 ? title->integer() : 1;
    const auto skill = fields.nextIfAny();
    consort.titleSkill = skill ? skill->integer() : 0;
    return consort;
}

// The opponent holds the lineup's keys at 0, the minister rows at 1 and the consorts at 2. The
// rows are read first because the lineup refers to them by key.
void readOpponent(const Tables& tables, const JsonReader& opponent, InstanceStage& stage) {
    std::vector<InstanceNpc> rows = opponent.at(1).map([](const JsonReader& row) {
        return InstanceNpc{row.at(0).text(), row.at(1).integer(), row.at(2).integer()};
    });
    const JsonReader lineup = opponent.at(0);
    if (lineup.size() != instanceLineupSize) lineup.fail("not six places");
    for (std::size_t place = 0; place < stage.lineup.size(); ++place) {
        const std::string key = lineup.at(place).text();
        const auto row = std::ranges::find(rows, key, &InstanceNpc::key);
        // If rows share a key, the first one is taken; one row may also fill several places.
        if (row != rows.end()) stage.lineup[place] = *row;
    }
    stage.consorts = opponent.at(2).map([&](const JsonReader& row) { return readConsort(tables, row); });
    stage.hasOpponent = true;
}

std::string windowText(const InstanceWindow& window) {
    return fmt::format("{}:{}--{}:{}", window.start.hourText, window.start.minuteText, window.end.hourText,
                       window.end.minuteText);
}

}  // namespace

InstanceStage readInstanceStage(const Tables& tables, const JsonReader& reply) {
    InstanceStage stage;
    // A missing or null opponent is no error: hasOpponent stays false, and instanceState then
    // reports Closed whatever the other fields say.
    if (const auto opponent = reply.find("Opponent"); opponent && !opponent->isNull()) {
        readOpponent(tables, *opponent, stage);
    }
    if (const auto bonus = reply.find("AddAtt")) {
        const std::vector<double> percents = bonus->numbers();
        // Both sizes bound the loop: a short list leaves the remaining bonuses at 0, and extra
        // numbers are ignored. A value of 15 is stored as 0.15.
        for (std::size_t i = 0; i < stage.titleBonus.size() && i < percents.size(); ++i) {
            stage.titleBonus[i] = percents[i] / 100;
        }
    }
    stage.level = reply.integerOr("Level", 0);
    stage.kingLv = reply.integerOr("KingLv", instanceDefaultKingLv);
    stage.content = reply.textOr("Content", "");
    if (const auto times = reply.find("Times"); times && !times->isNull()) stage.times = times->integer();
    const JsonReader windows = reply["OpenTime"];
    // Unlike most fields here, the opening time has no default: other than two windows fails the
    // whole reply.
    if (windows.size() != stage.windows.size()) windows.fail("not two windows");
    for (std::size_t i = 0; i < stage.windows.size(); ++i) {
        const JsonReader window = windows.at(i);
        stage.windows[i] = {readTime(window.at(0)), readTime(window.at(1))};
    }
    return stage;
}

std::string openingTimeText(const InstanceStage& stage) {
    return windowText(stage.windows[0]) + "  " + windowText(stage.windows[1]);
}

// The order of the checks decides which reason is shown. A player of too low a level sees Closed
// outside the windows, and NoTries appears only when nothing else stands in the way.
InstanceState instanceState(const InstanceStage& stage, int kingLevel, int timeOfDay) {
    if (!stage.hasOpponent) return InstanceState::Closed;
    if (stage.level == 0) return InstanceState::NoStage;
    const bool isOpen = std::ranges::any_of(stage.windows, [&](const InstanceWindow& window) {
        // 09:30 compares as 930, which lies between 900 and 1130 for a window from 09:00 to 11:30.
        return timeOfDay >= window.start.asNumber() && timeOfDay <= window.end.asNumber();
    });
    if (!isOpen) return InstanceState::Closed;
    if (kingLevel < stage.kingLv) return InstanceState::LevelTooLow;
    // An absent number of tries counts as none left.
    return stage.times.value_or(0) > 0 ? InstanceState::Ready : InstanceState::NoTries;
}

battle::NpcLineup getEnemyFightInfo(const InstanceStage& stage) {
    battle::NpcLineup enemies{};
    for (std::size_t place = 0; place < enemies.size(); ++place) {
        if (const auto& npc = stage.lineup[place]) enemies[place] = {npc->npcId, npc->level};
    }
    return enemies;
}

InstanceAwards readInstanceAwards(const JsonReader& reply) {
    InstanceAwards awards;
    const JsonReader rows = reply["Award"];
    if (rows.size() != instanceCardCount) rows.fail("not six awards");
    for (const JsonReader& row : rows.elements()) {
        if (row.size() < 3) row.fail("not an award");
        // Fields past the third are checked too, because the whole row is kept as text and
        // wonRowsText later joins it into the report unaltered.
        for (const JsonReader& field : row.elements()) {
            if (!field.isNumber()) field.fail("not a plain number");
        }
        const AwardCard card{.type = static_cast<AwardType>(row.at(0).integer()),
                             .id = row.at(1).integer(),
                             .count = row.at(2).amount()};
        awards.Award.push_back({card, row.dump()});
    }
    const JsonReader picks = reply["GetID"];
    // At least one win is required; a deal without any would be done before the first pick.
    if (picks.size() == 0) picks.fail("no award won");
    for (const JsonReader& pick : picks.elements()) {
        // The server counts awards from 1, so 6 becomes position 5, and 0 becomes -1 and is
        // refused.
        const int position = pick.integer() - 1;
        if (position < 0 || position >= instanceCardCount) pick.fail("no such award");
        // Each row lies under just one card. A repeated win would make InstanceDeal::pick move a
        // row away from a card that is already turned up.
        if (std::ranges::count(awards.GetID, position) > 0) pick.fail("an award won twice");
        awards.GetID.push_back(position);
    }
    awards.IsNotice = reply.textOr("IsNotice", "0");
    return awards;
}

std::string wonRowsText(const InstanceAwards& awards) {
    std::string text = "[";
    for (const int position : awards.GetID) {
        // A length above 1 means that a row already follows the bracket. Wins at 2 and 0 give "[",
        // row 2, a comma, row 0 and "]".
        if (text.size() > 1) text += ",";
        text += awards.Award.at(static_cast<std::size_t>(position)).asReceived;
    }
    return text + "]";
}

InstanceDeal::InstanceDeal(const InstanceAwards& awards) : won_(awards.GetID) {
    // Row i starts under card i. Later changes are swaps only, so each row stays under exactly one
    // card and pick always finds the one it looks for.
    for (int position = 0; position < instanceCardCount; ++position)
        under_[static_cast<std::size_t>(position)] = position;
}

std::optional<int> InstanceDeal::pick(int position) {
    // The range is tested before isPicked, whose at() would throw for a position outside the
    // array. A refused pick uses up no win.
    if (isDone() || position < 0 || position >= instanceCardCount || isPicked(position)) return std::nullopt;
    const int row = won_[static_cast<std::size_t>(picks_++)];
    const auto lies = std::ranges::find(under_, row);
    // With wins 4 and 1, picking card 0 swaps rows 0 and 4, so the cards hold 4, 1, 2, 3, 0, 5.
    // Picking card 4 next swaps rows 1 and 0 and gives 4, 0, 2, 3, 1, 5. Turned cards keep their
    // rows, since they hold earlier wins and the wins are distinct.
    std::iter_swap(lies, under_.begin() + position);
    picked_[static_cast<std::size_t>(position)] = true;
    return row;
}

}  // namespace palace
