/*
 * Rolls a card board draw on the client, sends it, and writes its award into the player's data
 * once the server confirms it. One BoardDraw travels the whole way: rollBoardDraw fills it while
 * only reading the player, boardDrawFields turns it into a form, and storeDraw applies it and adds
 * what is known after the reply. The award that is stored is therefore the one that was sent. The
 * refill follows the same order, with the request first and the change after it.
 */
#include "screens/harem/hall/board_actions.h"

#include "core/game.h"
#include "rules/achievement.h"
#include "rules/birth.h"
#include "rules/harem/favour.h"
#include "rules/levelling.h"
#include "rules/state/wire_rows.h"

namespace palace::harem {

namespace {

/// The item that restores the day's draws.
constexpr int refillItem = 25;

const ConsortTables& boardTables(const Game& game) {
    return game.gSetting.get<ConsortTables>();
}

// What the reply adds to the rolled draw: the newborn's key, and diplomacy as a new total rather
// than a gain.
struct DrawReply {
    std::optional<ChildKey> child;
    int diplomacy = 0;
};

void addReached(Reached& into, Reached more) {
    into.insert(into.end(), more.begin(), more.end());
}

// Changes the draw as well as the player: the diplomacy gained and the achievement stages reached
// are collected in it for the board to show.
void storeDraw(Game& game, BoardDraw& draw, const DrawReply& reply) {
    const Tables& tables = game.gSetting;
    PlayerState& player = game.rt.data;
    if (draw.face.kind == BoardAward::Child && draw.child && draw.seat && reply.child) {
        Beauty& mother = player.userBeauty.at(draw.beauty);
        player.children[*reply.child] = *draw.child;
        NurserySeat& seat = player.seat.at(*draw.seat);
        seat.childrenIndex = *reply.child;
        // The seat's time starts from the birth time set at the roll, not from the arrival of the
        // reply.
        seat.seatTime = draw.child->birthTime;
        ++(draw.child->sex == Sex::Son ? mother.SonCounter : mother.DaughterCounter);
        mother.baby.push_back(*reply.child);
        // The gain is taken before the total is overwritten: 130 in the reply against 120 held
        // gives 10. In the other order it would come out as 0.
        draw.diplomacyGained = reply.diplomacy - player.king.diplomacy;
        player.king.diplomacy = reply.diplomacy;
        addReached(draw.reached, raiseCounter(tables, player, Counter::Children));
    }
    if (draw.face.kind == BoardAward::Experience && draw.levelled) {
        // She is replaced whole by the copy worked out at the roll, the one whose level and
        // experience were sent.
        player.userBeauty[draw.beauty] = *draw.levelled;
        addReached(draw.reached, setCounter(tables, player, Counter::BeautyLevel, draw.levelled->lv));
    }
    if (draw.face.kind == BoardAward::Silver) player.king.silver += draw.face.amount;
    // Every face uses up a draw, Nothing included. The floor keeps a count that is already 0 from
    // going negative.
    player.turnBoradNum = std::max(0, player.turnBoradNum - 1);
    addReached(draw.reached, raiseCounter(tables, player, Counter::BeautyDraws));
}

}  // namespace

BoardDraw rollBoardDraw(Game& game, BeautyKey key) {
    const Tables& tables = game.gSetting;
    const PlayerState& player = game.rt.data;
    Random& random = game.platform.random();
    BoardDraw draw{.beauty = key, .seat = firstFreeSeat(player)};
    // Seeding comes before the row is picked, so the face and a newborn's traits are both drawn
    // from this seed. The fraction is taken from the generator before it is reseeded.
    random.seed(boardSeed(static_cast<double>(game.platform.wallClock()), random.fraction()));
    // The pick is told whether a seat is free, because storeDraw can keep a child only with a seat
    // to put it in.
    draw.face = boardFace(boardTables(game), drawBoardRow(boardTables(game), draw.seat.has_value(), random));
    if (draw.face.kind == BoardAward::Child) {
        // For a child the face's amount is its star level, not a quantity.
        draw.child = birthChildren(tables, random,
                                   {.star = draw.face.amount,
                                    .mother = key,
                                    .serverNow = game.serverNow(),
                                    .deviceClock = game.platform.wallClock()});
    }
    if (draw.face.kind == BoardAward::Experience) {
        draw.levelled = getNewBeautyInfo(tables, player, key, draw.face.amount);
    }
    return draw;
}

Form boardDrawFields(const BoardDraw& draw) {
    Form fields{{"Type", static_cast<int>(draw.face.kind)}, {"BeautyID", draw.beauty}};
    // Seats count from 0 here and from 1 in the form, so seat 0 is sent as 1. The field goes with
    // any award while a seat is free, not just with a child.
    if (draw.seat) fields.set("SeatID", static_cast<int>(*draw.seat) + 1);
    if (const auto& child = draw.child) {
        fields.set("ImageID", child->imgNum);
        fields.set("Star", child->starLv);
        fields.set("Sex", static_cast<int>(child->sex));
        fields.set("Att", child->att);
        fields.set("Aptitude", child->aptitude);
    }
    // Num has two meanings: for experience it is where she stands after the award, for other
    // awards the amount on the face. A draw of Nothing sends no Num.
    if (draw.levelled) {
        fields.set("Level", draw.levelled->lv);
        fields.set("Num", draw.levelled->experience);
    } else if (draw.face.kind != BoardAward::Nothing) {
        fields.set("Num", draw.face.amount);
    }
    return fields;
}

void drawCard(Game& game, const BoardDraw& draw, Then<BoardDraw> then, std::function<void()> onFailed) {
    // Shared by the storing step and onEnded, which both run after this function has returned.
    auto succeeded = std::make_shared<bool>(false);
    game.dataNetMod.networkRequest({
        .data = command(game, "4007", boardDrawFields(draw)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, draw](const Reply& reply) {
                // Looked up for the check alone: at() fails here, before the storing step, if she
                // is no longer owned.
                static_cast<void>(game.rt.data.userBeauty.at(draw.beauty));
                // Starting from the current total means that a reply without the diplomacy field
                // counts as a gain of 0.
                DrawReply read{.diplomacy = game.rt.data.king.diplomacy};
                if (draw.face.kind != BoardAward::Child) return read;
                // The newborn's key is what a child award is confirmed by: a reply without one is refused.
                read.child = readKey<ChildKey>(reply["PrinceID"]);
                read.diplomacy = static_cast<int>(reply.amountOr("Diplomacy", read.diplomacy));
                return read;
            },
            [&game, draw, succeeded](const DrawReply& read) {
                *succeeded = true;
                // The captured draw is const inside the lambda, so storeDraw fills a copy, and
                // that copy is what `then` receives.
                BoardDraw stored = draw;
                storeDraw(game, stored, read);
                return stored;
            },
            then),
        .onEnded =
            [succeeded, onFailed] {
                if (!*succeeded && onFailed) onFailed();
            },
    });
}

void refillDraws(Game& game, Then<> then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "4009", {{"GoodsType", refillItem}, {"GoodsNum", 1}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            nothingToRead,
            [&game] {
                game.rt.data.treasure.take(refillItem, 1);
                // The count is set, not added to: 3 draws left become energyMax, not energyMax
                // plus 3.
                game.rt.data.turnBoradNum = game.gSetting.energy.energyMax;
            },
            then),
    });
}

}  // namespace palace::harem
