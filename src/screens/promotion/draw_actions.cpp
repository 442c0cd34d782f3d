/*
 * Sends the two requests that can bring a player a card and turns their replies into game state.
 * Each reply is first read onto a copy of the player state, then a second step puts the copy in
 * place and announces what was reached, and a last step calls the caller back and posts the
 * rare-card notice. A reply that throws while being read therefore leaves the live state as it
 * was. A minister draw learns from the reply what was drawn; a claim tells the server which card
 * the client rolled.
 */
#include "screens/promotion/draw_actions.h"

#include "base/json.h"
#include "core/achievements.h"
#include "core/game.h"
#include "help/guide.h"
#include "rules/acquisition.h"
#include "rules/promotion/draws.h"
#include "screens/promotion/draw_texts.h"
#include "ui/hub/world_notice.h"
#include "ui/router/loader.h"

namespace palace::promotion {

namespace {

constexpr int guideChapter = 2;

void announceRare(Game& game, int star, const std::string& name, TextId lead, TextId middle) {
    if (star == rareStar) upLoadingNotice(game, gainNotice(game, game.gString[lead], game.gString[middle], name));
}

/// Reads what a duplicate has brought to the owned minister, and credits the items that came with it.
MinisterDuplicate takeDuplicate(const Tables& tables, PlayerState& player, MinisterKey key, const Reply& reply) {
    Minister& minister = player.userMinister.at(key);
    // The copy has to be taken before the fields below are overwritten, as the reveal animates
    // from before to after.
    MinisterDuplicate duplicate{.key = key, .before = minister};

    minister.lv = reply.integer("Level");
    minister.experience = reply.amount("Exp");
    minister.breakThroughLv = reply.integer("ExLevel");
    const MinisterRow& row = tables.minister.at(minister.id);
    for (const Attribute each : allAttributes) {
        // Level 1 without breakthroughs is the table's base, and each further level or
        // breakthrough adds one attadd: base 100, attadd 10, level 5 and breakthrough 2 give 100 +
        // 10 * 6 = 160.
        minister.att[each] = row.att[each] + row.attadd[each] * (minister.lv - 1 + minister.breakThroughLv);
    }
    duplicate.after = minister;

    for (const JsonReader& goods : reply.elementsOr("Goods")) {
        const int id = goods.at(0).integer();
        const int count = goods.at(1).integer();
        // Each entry is an id and a count. Other ids are passed over without being credited. For
        // pills the count is also kept for the reveal, which shows pills instead of experience
        // when it is above 0.
        if (id == item::exploit || id == item::ministerPill) player.treasure.add(id, count);
        if (id == item::ministerPill) duplicate.addExpPillNum = count;
    }
    return duplicate;
}

/// A draw, read onto a copy of the player state.
struct Drawn {
    PlayerState player;
    Draw draw;
    Reached reached;
    bool wasFree = false;
    const MinisterRow* row = nullptr;
};

Draw takeDraw(const Tables& tables, PlayerState& player, int tier, const Reply& reply, Reached& reached) {
    const MinisterKey key{reply.amount("MinisterID")};
    Draw draw{.tier = tier, .ministerId = reply.integer("CfgID")};
    player.cost.gold = reply.amount("Gold");
    if (tier == topTier) player.chance = reply.integer("HighTimes");

    // A CfgID of 0 marks a duplicate: MinisterID is then the key of an owned minister, and his
    // configuration id comes from the player state. Otherwise MinisterID becomes the key of the
    // new minister.
    if (draw.ministerId == 0) {
        draw.duplicate = takeDuplicate(tables, player, key, reply);
        draw.ministerId = draw.duplicate->after.id;
    } else {
        reached = addUserMinister(tables, player, draw.ministerId, key);
    }
    return draw;
}

Drawn readDraw(const Game& game, int tier, bool isFree, const Reply& reply) {
    Drawn drawn{.player = game.rt.data};
    // In a countdown's last second the server already draws for free, which only the untouched gold tells.
    drawn.wasFree = isFree || reply.amount("Gold") == game.rt.data.cost.gold;
    drawn.draw = takeDraw(game.gSetting, drawn.player, tier, reply, drawn.reached);
    // Points into the game's tables and not into the copied player, so it stays good when drawn is
    // moved.
    drawn.row = &game.gSetting.minister.at(drawn.draw.ministerId);
    return drawn;
}

void useFreeDraw(Game& game, int tier) {
    DrawTier& state = game.rt.data.mall.examination.at(static_cast<std::size_t>(tier - firstTier));
    // Writes to the live state, so drawMinister calls this only after the copy has replaced it;
    // earlier, the copy would wipe the new time out.
    state.time1 = game.serverNow();
    if (tier == firstTier) ++state.timesDay;
}

Form claimFields(const Tables& tables, const RolledCard& card) {
    if (card.kind == CardKind::Beauty) {
        const BeautyRow& row = tables.beauty.at(card.configId);
        return {{"Type", card.type},
                {"ConfigID", row.id},
                {"Att", row.att},
                {"SkillID", row.skill},
                {"Star", row.starLevel}};
    }
    // A minister's skill comes from the table of his office, where a beauty's is in her own row.
    // The office goes out twice, as a one-item list and as a plain value.
    const MinisterRow& row = tables.minister.at(card.configId);
    return {{"Type", card.type},
            {"ConfigID", row.id},
            {"Defend", row.att[Attribute::Defence]},
            {"Armies", row.att[Attribute::Troops]},
            {"Attack", row.att[Attribute::Attack]},
            {"Position", Json::list({row.office})},
            {"PositionID", row.office},
            {"SkillID", tables.ministerOfficer.at(row.office).skill},
            {"Star", row.starLevel}};
}

/// A claimed card, read onto a copy of the player state, and the star and the name to announce.
struct Claimed {
    PlayerState player;
    Reached reached;
    int star = 0;
    std::string name;
};

Claimed readRolledCard(const Game& game, const RolledCard& card, const Reply& reply) {
    const Tables& tables = game.gSetting;
    Claimed claimed{.player = game.rt.data};
    PlayerState& player = claimed.player;
    player.cost.gold = reply.amount("Gold");
    if (card.kind == CardKind::Beauty) {
        const BeautyRow& row = tables.beauty.at(card.configId);
        claimed.reached = addUserBeauty(tables, player, card.configId, BeautyKey{reply.amount("BeautyID")});
        claimed.star = row.starLevel;
        claimed.name = row.name;
    } else {
        const MinisterRow& row = tables.minister.at(card.configId);
        claimed.reached = addUserMinister(tables, player, card.configId, MinisterKey{reply.amount("MinisterID")});
        claimed.star = row.starLevel;
        claimed.name = row.name;
    }
    return claimed;
}

}  // namespace

void drawMinister(Game& game, int tier, bool isFree, Then<Draw> then) {
    const auto onDrawn =
        steps([&game, tier, isFree](const Reply& reply) { return readDraw(game, tier, isFree, reply); },
              [&game, tier](Drawn drawn) {
                  // The copy dates from readDraw, so whatever below reads or changes the player
                  // must follow this line.
                  game.rt.data = std::move(drawn.player);
                  announce(game, drawn.reached);
                  if (drawn.draw.duplicate) {
                      setCounter(game, Counter::MinisterLevel, drawn.draw.duplicate->after.lv);
                  }
                  help::closeChapter(game, guideChapter);
                  if (drawn.wasFree) useFreeDraw(game, tier);
                  return std::pair{drawn.draw, drawn.row};
              },
              [&game, then](const std::pair<Draw, const MinisterRow*>& drawn) {
                  then(drawn.first);
                  announceRare(game, drawn.second->starLevel, drawn.second->name, draw_texts::noticeLead,
                               draw_texts::noticeMiddle);
              });
    const auto send = [&game, tier, onDrawn] {
        game.dataNetMod.networkRequest({
            .data = help::withGuide(game, guideChapter, command(game, "8005", {{"Type", drawTypeBase + tier}})),
            .openLoading = Veil::UntilReply,
            .funcCallBack = onDrawn,
        });
    };
    // The request is handed over as what follows the ministers load, since a duplicate is looked
    // up among the owned ministers with at().
    setData(game, load::ministers, send, Veil::UntilReply);
}

void claimRolledCard(Game& game, const RolledCard& card, Then<> then, Then<> onShortOfGold) {
    // Gold equal to the price is enough, and a free card skips the test.
    if (!card.isFree && game.rt.data.cost.gold < card.price) return onShortOfGold();
    // The handler captures the card by value, because the caller's reference may be gone when the
    // reply arrives.
    game.dataNetMod.networkRequest({
        .data = command(game, card.code, claimFields(game.gSetting, card)),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game, card](const Reply& reply) { return readRolledCard(game, card, reply); },
                              [&game](Claimed claimed) {
                                  game.rt.data = std::move(claimed.player);
                                  announce(game, claimed.reached);
                                  return std::pair{claimed.star, claimed.name};
                              },
                              [&game, then](const std::pair<int, std::string>& announced) {
                                  announceRare(game, announced.first, announced.second, draw_texts::claimLead,
                                               draw_texts::claimMiddle);
                                  then();
                              }),
    });
}

}  // namespace palace::promotion
