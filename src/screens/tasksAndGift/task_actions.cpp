/*
 * Requests the task board and the claims, turns the server's positional rows into typed ones and
 * writes them to the TaskBoard in the game's state. Each request first reads the reply into plain
 * values, then applies them, then calls the caller's `then`. A stage claim updates its row in
 * place, so the indexes of the other rows still hold.
 */
#include "screens/tasksAndGift/task_actions.h"

#include <algorithm>

#include "core/game.h"
#include "core/save_award.h"
#include "help/guide.h"
#include "rules/awards/award_rows.h"
#include "ui/router/loader.h"

namespace palace::tasks {

namespace {

std::vector<AwardCard> readRewards(const std::optional<JsonReader>& list) {
    return list ? readAwardCards(*list) : std::vector<AwardCard>{};
}

TaskRow readTaskRow(const JsonReader& row) {
    return {.type = row.at(0).integer(),
            .stage = row.at(1).integer(),
            .progress = row.at(2).amount(),
            .target = row.at(3).amount(),
            .rewards = readRewards(row.findAt(4))};
}

// Position 0 is not read here. A missing goal becomes 1, and the quest counts as reached only when
// its flag is exactly 1.
MainQuest readMainQuest(const JsonReader& row) {
    const auto goal = row.findAt(2);
    return {.kind = static_cast<QuestKind>(row.at(1).integer()),
            .goal = goal ? goal->integer() : 1,
            .isReached = row.at(3).integer() == 1,
            .etiquette = row.at(4).amount(),
            .rewards = readRewards(row.findAt(5))};
}

/// Nothing when the field is absent or empty.
template <class Row>
std::optional<Row> findRow(const Reply& reply, std::string_view key, Row (*read)(const JsonReader&)) {
    const auto row = reply.find(key);
    return row && row->size() > 0 ? std::optional{read(*row)} : std::nullopt;
}

TaskBoard readBoard(const Reply& reply) {
    TaskBoard board{.mainQuest = findRow(reply, "MainQuest", readMainQuest)};
    for (const JsonReader& row : reply.elementsOr("EveryDay")) board.daily.push_back(readTaskRow(row));
    for (const JsonReader& row : reply.elementsOr("GrowthGift")) board.growth.push_back(readTaskRow(row));
    // A reply that lists no main quest means there is none left to do.
    board.mainQuestFinished = !board.mainQuest;
    return board;
}

// A target of 0 or less counts as fully done, which also avoids a division by zero. The share
// isn't capped: 6 of 4 gives 1.5 and sorts ahead of 4 of 4.
double shareDone(const TaskRow& row) {
    return row.target > 0 ? static_cast<double>(row.progress) / static_cast<double>(row.target) : 1;
}

struct QuestAwards {
    std::vector<AwardRow> rows;
    Amount etiquette = 0;
};

// Without a "GameObject" there are no awards at all, which differs from awards with an etiquette
// of 0.
std::optional<QuestAwards> readQuestAwards(const Game& game, const Reply& reply) {
    if (!reply.has("GameObject")) return std::nullopt;
    return QuestAwards{readAwardData(game, reply.find("GameObject")), reply.amountOr("Etiquette", 0)};
}

QuestClaim takeQuestAwards(Game& game, const std::optional<QuestAwards>& awards) {
    if (!awards) return {};
    // Whether the chapter is open must be read before closeChapter below, or the claim could not
    // report that it closed it. A reply without awards returns earlier and leaves the chapter as
    // it is.
    QuestClaim claim{saveAwardData(game, awards->rows), awards->etiquette, game.help.isOpen(guideChapter)};
    help::closeChapter(game, guideChapter);
    // The main beauty may not be among the player's; then no experience is added, though the claim
    // still reports the amount.
    if (Beauty* heroine = findIn(game.rt.data.userBeauty, game.rt.data.mainBeautyId))
        heroine->etiquetteExp += awards->etiquette;
    return claim;
}

void claimStage(Game& game, TaskList list, std::size_t index, Then<std::vector<AwardCard>> then) {
    const TaskRow& row = game.state<TaskBoard>().rows(list).at(index);
    struct Claimed {
        TaskRow* row;
        std::optional<TaskRow> next;
        std::vector<AwardRow> awards;
    };
    game.dataNetMod.networkRequest({
        .data = command(game, list == TaskList::Daily ? "31002" : "31004", {{"Type", row.type}, {"Level", row.stage}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, list, index](const Reply& reply) {
                // The row is looked up again by index when the reply comes, because a reload of
                // the board would leave a reference taken at the request dangling. The pointer is
                // kept only until the next step.
                return Claimed{&game.state<TaskBoard>().rows(list).at(index), findRow(reply, "Next", readTaskRow),
                               readAwardData(game, reply.find("GameObject"))};
            },
            [&game](const Claimed& claimed) {
                auto awards = saveAwardData(game, claimed.awards);
                claimed.row->haveGet = true;
                // The next stage overwrites the whole row, including `haveGet`, which goes back to
                // false. Without a next stage the row stays marked as claimed.
                if (claimed.next) *claimed.row = *claimed.next;
                return awards;
            },
            then),
    });
}

}  // namespace

// The loads are chained from the last to the first, so they run as ministers, beauties, goods and
// then the board. The first is given Veil::Open and the board's request Veil::Close, so a change
// of order must keep those two at the ends.
void getData(Game& game, Then<> then) {
    const auto fetchBoard = [&game, then] {
        game.dataNetMod.networkRequest({
            .data = command(game, "31001"),
            .openLoading = Veil::Close,
            .funcCallBack = steps(
                [](const Reply& reply) {
                    return std::pair{readRewards(reply.find("FirstPayGift")), readBoard(reply)};
                },
                [&game](std::pair<std::vector<AwardCard>, TaskBoard> read) {
                    game.rt.data.firstPayGift = std::move(read.first);
                    game.state<TaskBoard>() = std::move(read.second);
                },
                then),
        });
    };
    const auto loadGoods = [&game, fetchBoard] { setData(game, load::goods, fetchBoard); };
    const auto loadBeauties = [&game, loadGoods] { setData(game, load::beauties, loadGoods); };
    setData(game, load::ministers, loadBeauties, Veil::Open);
}

void sortDailyTasks(Game& game) {
    // Reorders the board itself, so indexes taken before the sort no longer fit. With 1 of 2 and 1
    // of 4, the first leads at 0.5 against 0.25; equal shares keep their order.
    std::ranges::stable_sort(game.state<TaskBoard>().daily, std::greater{}, shareDone);
}

void claimDailyTask(Game& game, std::size_t index, Then<std::vector<AwardCard>> then) {
    claimStage(game, TaskList::Daily, index, std::move(then));
}

void claimGrowthGift(Game& game, std::size_t index, Then<std::vector<AwardCard>> then) {
    claimStage(game, TaskList::Growth, index, std::move(then));
}

void claimMainQuest(Game& game, Then<QuestClaim> then) {
    game.dataNetMod.networkRequest({
        .data = help::withGuide(game, guideChapter, command(game, "31005")),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game](const Reply& reply) {
                return std::pair{findRow(reply, "Next", readMainQuest), readQuestAwards(game, reply)};
            },
            [&game](const std::pair<std::optional<MainQuest>, std::optional<QuestAwards>>& read) {
                const auto& [next, awards] = read;
                const QuestClaim claim = takeQuestAwards(game, awards);
                auto& board = game.state<TaskBoard>();
                board.mainQuestFinished = !next;
                // With no next quest the old one stays on the board, so that the screen can still
                // draw it as finished.
                if (next) board.mainQuest = next;
                return claim;
            },
            then),
    });
}

}  // namespace palace::tasks
