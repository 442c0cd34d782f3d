/*
 * Sends the requests of the instance battles and keeps their replies in one InstanceStore per
 * game. The expected order is loadStage, then startStage, then reportWin: the stage feeds the
 * fight, and the awards kept at the start are the ones reported after a win. The feed stands apart
 * and goes only to its caller.
 */
#include "screens/activity/instance/instance_actions.h"

#include <memory>

#include "base/row_reader.h"
#include "core/game.h"
#include "core/net/steps.h"
#include "core/save_award.h"
#include "screens/activity/instance/texts.h"
#include "screens/fightScene/battle/retry_box.h"
#include "ui/boxes/toast.h"

namespace palace::activity {

namespace {

// The fields have no names and are read by position: who, stage, award type, award id, count.
// Braced initialisers are evaluated left to right, so who is read before stage.
FeedRow readFeedRow(const JsonReader& row) {
    RowReader fields{row};
    FeedRow feed{.who = fields.next().text(), .stage = fields.next().text()};
    feed.award.type = static_cast<AwardType>(fields.integer());
    feed.award.id = fields.integer();
    feed.award.count = fields.amount();
    return feed;
}

}  // namespace

InstanceStore& instanceStore(Game& game) {
    return game.rt.features.get<InstanceStore>();
}

// The stage is in the store by the time `then` runs, and InstanceView relies on this when it draws
// from there.
void loadStage(Game& game, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "28001"),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            steps([&game](const Reply& reply) { return readInstanceStage(game.gSetting, reply); },
                  [&game](InstanceStage stage) { instanceStore(game).stage = std::move(stage); }, std::move(then)),
    });
}

void loadFeed(Game& game, Then<std::vector<FeedRow>> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "28004"),
        .openLoading = Veil::Keep,
        .funcCallBack =
            steps([](const Reply& reply) { return reply["Report"].map(readFeedRow); }, nothingToApply, std::move(then)),
        .failureListener = [](const Reply&) {},
        .aloneAlert = true,
    });
}

// Replaces the awards of the previous fight, so anything that still needs those must have its own
// copy.
void startStage(Game& game, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "28006"),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            readInstanceAwards, [&game](InstanceAwards awards) { instanceStore(game).awards = std::move(awards); },
            std::move(then)),
    });
}

// Three outcomes are told apart: booked, refused, and no answer. The first two set a shared flag,
// and the end of the request offers the retry box only if neither has.
void reportWin(Game& game, Group& view, const WinReport& report) {
    const InstanceAwards& awards = instanceStore(game).awards;
    const Form fields{{"GoodsData", wonRowsText(awards)}, {"IsNotice", awards.IsNotice}};
    // Shared by callbacks that run after this function has returned, so it cannot be a local
    // variable. Each retry calls reportWin again and gets a fresh flag.
    const auto isAnswered = std::make_shared<bool>(false);
    game.dataNetMod.networkRequest({
        .data = command(game, "28007", fields),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game](const Reply& reply) { return readAwardData(game, reply.find("GameObject")); },
                              [isAnswered](std::vector<AwardRow> rows) {
                                  *isAnswered = true;
                                  return rows;
                              },
                              report.onBooked),
        .failureListener =
            [&game, isAnswered, onRefused = report.onRefused](const Reply& reply) {
                *isAnswered = true;
                // The server's message is shown before the caller's handler runs; a reply without
                // one gives an empty text.
                prompt(game, reply.textOr("Message", ""));
                if (onRefused) onRefused();
            },
        .aloneAlert = true,
        .onEnded = view.whileShown([&game, &view, isAnswered, report] {
            // Without this check a booked or refused report would also bring up the retry box.
            if (*isAnswered) return;
            fightScene::showRetryBox(
                game, view,
                {.retry = [&game, &view, report] { reportWin(game, view, report); },
                 .giveUp = report.onGivenUp,
                 .texts = {instance_texts::retryTitle, instance_texts::reportLost, instance_texts::sendAgain}});
        }),
    });
}

}  // namespace palace::activity
