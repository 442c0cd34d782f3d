#include "screens/harem/detail/detail_actions.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/achievements.h"
#include "core/game.h"
#include "screens/harem/actions.h"

namespace palace::harem {

void starUpBeauty(Game& game, BeautyKey key, Callback then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "4014", {{"BeautyID", key}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            [&game, key](const Reply&) {
                Beauty& beauty = game.rt.data.userBeauty.at(key);
                return std::pair{&beauty, game.gSetting.beautyStar.at(beauty.starLevel).shengxing};
            },
            [](const std::pair<Beauty*, int>& read) {
                Beauty& beauty = *read.first;
                beauty.breakStarLevel += 1;
                beauty.breakThroughLv = std::max(beauty.breakThroughLv - read.second, 0);
            },
            then),
    });
}

void leavePalace(Game& game, int position, Callback then) {
    sendOccupant(game, position, std::nullopt, std::move(then));
}

void serveBeauty(Game& game, BeautyKey key, const ServeChoice& choice, const ServePreview& preview, Then<Amount> then) {
    std::string consumed;
    for (const BeautyKey used : choice.beauties) consumed += fmt::format("{};", used.value);
    game.dataNetMod.networkRequest({
        .data = command(game, "4008",
                        {{"BeautyID", key},
                         {"Level", preview.beautyLv},
                         {"Exp", preview.experience},
                         {"Att", preview.charm},
                         {"Consume", consumed},
                         {"ExpPills", choice.pills},
                         {"Etiquette", choice.etiquette}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps(
            // Everyone that the serving names must still be owned.
            [&game, key, choice](const Reply&) {
                static_cast<void>(game.rt.data.userBeauty.at(key));
                for (const BeautyKey used : choice.beauties) static_cast<void>(game.rt.data.userBeauty.at(used));
                return etiquetteGain(game.gSetting, choice.etiquette);
            },
            [&game, key, choice, preview](Amount gain) {
                applyServe(game.gSetting, game.rt.data, key, preview, choice);
                setCounter(game, Counter::BeautyLevel, preview.beautyLv);
                return gain;
            },
            then),
    });
}

void equipRankSkill(Game& game, BeautyKey key, int skill, Callback then) {
    game.dataNetMod.networkRequest({
        .data = command(game, "4016", {{"BeautyID", key}, {"PPSkill", skill}}),
        .openLoading = Veil::UntilReply,
        .funcCallBack = steps([&game, key](const Reply&) { return &game.rt.data.userBeauty.at(key); },
                              [skill](Beauty* beauty) { beauty->titleSkill = skill; }, then),
    });
}

}  // namespace palace::harem
