#include "screens/promotion/draw_actions.h"

#include "base/json.h"
#include "core/achievements.h"
#include "core/game.h"
#include "help/guide.h"
#include "rules/acquisition.h"
#include "rules/promotion/draws.h"
#include "screens/promotion/draw_texts.h"
#include "ui/boxes/alert_view.h"
#include "ui/hub/world_notice.h"
#include "ui/router/loader.h"
#include "ui/scenes/shop_scenes.h"
#include "ui/view.h"

namespace palace::promotion {

namespace {

constexpr int guideChapter = 2;

void announceRare(Game& game, int star, const std::string& name, TextId lead, TextId middle) {
    if (star == rareStar) upLoadingNotice(game, gainNotice(game, game.gString[lead], game.gString[middle], name));
}

/// Reads what a duplicate has brought to the owned minister, and credits the items that came with it.
MinisterDuplicate takeDuplicate(Game& game, MinisterKey key, const Reply& reply) {
    PlayerState& player = game.rt.data;
    Minister& minister = player.userMinister.at(key);
    MinisterDuplicate duplicate{.key = key, .before = minister};

    minister.lv = reply.integer("Level");
    minister.experience = reply.amount("Exp");
    minister.breakThroughLv = reply.integer("ExLevel");
    const MinisterRow& row = game.gSetting.minister.at(minister.id);
    for (const Attribute each : allAttributes) {
        minister.att[each] = row.att[each] + row.attadd[each] * (minister.lv - 1 + minister.breakThroughLv);
    }
    duplicate.after = minister;

    for (const JsonReader& goods : reply.elementsOr("Goods")) {
        const int id = goods.at(0).integer();
        const int count = goods.at(1).integer();
        if (id == item::exploit || id == item::ministerPill) player.treasure.add(id, count);
        if (id == item::ministerPill) duplicate.addExpPillNum = count;
    }
    return duplicate;
}

Draw takeDraw(Game& game, int tier, const Reply& reply) {
    PlayerState& player = game.rt.data;
    const MinisterKey key{reply.amount("MinisterID")};
    Draw draw{.tier = tier, .ministerId = reply.integer("CfgID")};
    player.cost.gold = reply.amount("Gold");
    if (tier == topTier) player.chance = reply.integer("HighTimes");

    if (draw.ministerId == 0) {
        draw.duplicate = takeDuplicate(game, key, reply);
        draw.ministerId = draw.duplicate->after.id;
        setCounter(game, Counter::MinisterLevel, draw.duplicate->after.lv);
    } else {
        announce(game, addUserMinister(game.gSetting, player, draw.ministerId, key));
    }
    return draw;
}

void useFreeDraw(Game& game, int tier) {
    DrawTier& state = game.rt.data.mall.examination.at(static_cast<std::size_t>(tier - firstTier));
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

void takeRolledCard(Game& game, const RolledCard& card, const Reply& reply) {
    const Tables& tables = game.gSetting;
    PlayerState& player = game.rt.data;
    const auto announceCard = [&](const auto& row) {
        announceRare(game, row.starLevel, row.name, draw_texts::claimLead, draw_texts::claimMiddle);
    };
    player.cost.gold = reply.amount("Gold");
    if (card.kind == CardKind::Beauty) {
        announce(game, addUserBeauty(tables, player, card.configId, BeautyKey{reply.amount("BeautyID")}));
        announceCard(tables.beauty.at(card.configId));
    } else {
        announce(game, addUserMinister(tables, player, card.configId, MinisterKey{reply.amount("MinisterID")}));
        announceCard(tables.minister.at(card.configId));
    }
}

}  // namespace

void drawMinister(Game& game, int tier, bool isFree, Then<Draw> then) {
    const auto onDrawn = [&game, tier, isFree, then](const Reply& reply) {
        // In a countdown's last second the server already draws for free, which only the untouched gold tells.
        const bool wasFree = isFree || reply.amount("Gold") == game.rt.data.cost.gold;
        const Draw draw = takeDraw(game, tier, reply);
        const MinisterRow& row = game.gSetting.minister.at(draw.ministerId);
        help::closeChapter(game, guideChapter);
        if (wasFree) useFreeDraw(game, tier);
        then(draw);
        announceRare(game, row.starLevel, row.name, draw_texts::noticeLead, draw_texts::noticeMiddle);
    };
    const auto send = [&game, tier, onDrawn](const Reply&) {
        game.dataNetMod.networkRequest({
            .data = help::withGuide(game, guideChapter, command(game, "8005", {{"Type", drawTypeBase + tier}})),
            .openLoading = Veil::UntilReply,
            .funcCallBack = onDrawn,
        });
    };
    setData(game, load::ministers, send, Veil::UntilReply);
}

void claimRolledCard(Game& game, const RolledCard& card, Then<> then) {
    if (!card.isFree && game.rt.data.cost.gold < card.price) {
        alertView(game, {.text = {game.gString[draw_texts::tooLittleGold], game.gString[draw_texts::askRecharge]},
                         .okListener = [&game] { gotoScene(game, scene::recharge); }});
        return;
    }
    game.dataNetMod.networkRequest({
        .data = command(game, card.code, claimFields(game.gSetting, card)),
        .openLoading = Veil::UntilReply,
        .funcCallBack =
            [&game, card, then](const Reply& reply) {
                takeRolledCard(game, card, reply);
                then();
            },
    });
}

}  // namespace palace::promotion
